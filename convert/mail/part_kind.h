// What g finds in the text of a mail's part or header, held whole.
#pragma once

#include <string_view>

#include "convert/guess/named_kind.h"
#include "convert/guess/text_kind.h"

namespace zefta {

// Judged from the text's start as g judges it, what was named taken as it is.
text_kind kind_of_text(std::string_view text, const named_kind& named);

// Hebrew letters, points or presentation forms in UTF-8 text.
bool holds_hebrew(std::string_view utf8);

}  // namespace zefta
