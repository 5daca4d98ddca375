// What a mail's charset says of its Hebrew: the coding, and the order where the name tells it
// (iso-8859-8 is visual in mail, iso-8859-8-i and -e, windows-1255 and utf-8 logical).
#pragma once

#include <string_view>

#include "convert/guess/named_kind.h"

namespace zefta {

struct mail_charset {
    bool known = false;  // a charset of mail's, Hebrew or not; an unknown one is not read
    named_kind says;     // empty for charsets without Hebrew letters, whose text is judged
};

// Any case, with or without quotes taken off; an empty name is known and says nothing.
mail_charset charset_named(std::string_view name);

// Whether the text gives the lie to what the charset says: bytes the coding leaves undefined,
// UTF-8 that is not well-formed, or UTF-8 past ASCII in an 8-bit coding.
bool contradicts(const named_kind& says, std::string_view text);

}  // namespace zefta
