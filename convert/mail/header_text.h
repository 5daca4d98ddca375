// The Hebrew of a header field: encoded words in any charset that holds Hebrew, and raw 8-bit
// words, written again as UTF-8 encoded words in logical order.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "convert/guess/named_kind.h"

namespace zefta {

// The field written anew, or nothing where it holds no Hebrew. user: what the user named, over
// what a charset says.
std::optional<std::string> field_in_utf8(std::string_view raw_field, std::string_view eol, const named_kind& user);

// The user's naming first, then what the charset says.
named_kind over(const named_kind& user, const named_kind& says);

}  // namespace zefta
