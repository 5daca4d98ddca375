// A text of one short line of jumble: too few words for the counts that detection trusts, so the
// evidence of each reading is weighed instead.
#pragma once

#include <optional>
#include <string_view>

#include "convert/guess/text_kind.h"

namespace zefta {

// The kind of a text that is one line of one to three words of 7-bit or keyboard jumble, if it is
// that; coding none where it reads as no Hebrew. Nothing where the text is longer.
std::optional<text_kind> find_short_line_kind(std::string_view text);

// Whether the text is one line short enough for find_short_line_kind.
bool is_one_short_line(std::string_view text);

// Whether it is such a line of words past ASCII alone, with blanks and the marks of a sentence
// between them: no Latin letter, digit or placeholder, as in %1$s, which have an order of their own.
bool is_short_line_alone(std::string_view text);

}  // namespace zefta
