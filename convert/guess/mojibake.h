// Mojibake: Hebrew text whose bytes were read in a Latin coding and saved again as UTF-8, once
// or twice over.
#pragma once

#include <string>
#include <string_view>

#include "convert/guess/text_kind.h"

namespace zefta {

// find_text_kind's judgement, or where that finds no Hebrew, Hebrew that was misread. Only a
// text's start is looked at for a misreading: a late stretch needs Hebrew that shows plainly.
text_kind find_any_kind(std::string_view from_start, bool late = false, learned_start* learned = nullptr);

// The line with the kind's misreadings undone: bytes of its coding. False where the line is not
// text so misread: ill-formed UTF-8, a character that the misreading gives for no byte, or bytes
// that the coding does not take.
bool undo_misreadings(const text_kind& kind, std::string_view line, std::string& bytes, std::string& scratch);

}  // namespace zefta
