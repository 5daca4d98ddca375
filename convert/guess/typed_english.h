// English typed with the keyboard set to Hebrew: "ישךךם בםרךג" for "hello world", in Hebrew text
// of an 8-bit coding or UTF-8, in logical order.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "convert/guess/named_kind.h"
#include "convert/guess/text_kind.h"

namespace zefta {

// Whether the text that starts so holds it. Typed English alone reads better backwards, as
// Hebrew in visual order, than as it is: where most of the words that show a sign read as listed
// English words, an order judged visual is made logical.
bool find_typed_english(text_kind& kind, std::string_view start, const named_kind& named);

// Whether text (whole lines) shows a word of it plainly, by a sign that Hebrew words lack.
bool holds_typed_english(std::string_view text, hebrew_coding coding);

// What a run of ISO letters costs read as English typed on the Hebrew layout, as "איק" reads as
// "the", where that reading is a listed word; none where it is not.
std::optional<double> typed_english_bits(std::string_view iso);

// Each word and run of it in text (whole lines) made the English it was, in place.
void undo_typed_english(std::string& text, hebrew_coding coding);

}  // namespace zefta
