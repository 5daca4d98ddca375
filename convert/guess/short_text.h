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

// Whether the text is one line short enough for find_short_line_order.
bool is_one_short_line(std::string_view text);

// For the letters of such a line in a coding of Hebrew letters (ISO letters, a Latin letter as 'a',
// all else a blank): the bits by which they read better backwards, nothing where they are more
// than a few words of Hebrew letters alone.
std::optional<double> find_short_line_order(std::string_view iso);

}  // namespace zefta
