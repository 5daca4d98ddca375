// A header block written back: the Hebrew of its fields in UTF-8 and, for a text part that was
// converted, its charset made utf-8 and its transfer encoding named, the MIME fields it lacks
// added.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "convert/guess/named_kind.h"

namespace zefta {

struct converted_part {
    std::string_view transfer;  // empty: the part was not converted
    bool add_type = false;      // it had no Content-Type
    bool message = false;       // the block is a message's, which says MIME-Version
};

// hebrew_fields: the fields written anew are added to it.
std::string block_in_utf8(std::string_view block, std::string_view eol, const named_kind& named, std::size_t& hebrew_fields,
                          const converted_part& part = {});

}  // namespace zefta
