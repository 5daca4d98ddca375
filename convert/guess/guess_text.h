// Modes g and G: Hebrew text in whichever coding and order it came, found from its start.
#pragma once

#include <string>
#include <string_view>

#include "convert/conversion.h"

namespace zefta {

// Writes the text as UTF-8 in logical order; a text with no Hebrew is copied unchanged.
void recover_hebrew(conversion& c);

// Writes one line of what was found, after the text's name.
void report_hebrew(conversion& c);

// The whole of a text held in memory, recovered as recover_hebrew() writes it.
std::string recover_text(std::string_view text, const named_kind& named = {});

}  // namespace zefta
