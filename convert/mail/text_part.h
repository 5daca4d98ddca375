// One text part of a mail, held whole: decoded from its transfer encoding and charset, read as
// g reads text, and encoded again.
#pragma once

#include <string>
#include <string_view>

#include "convert/guess/named_kind.h"
#include "convert/guess/text_kind.h"
#include "convert/mail/mime_headers.h"

namespace zefta {

enum class part_fate { no_hebrew, converted, not_decodable, unknown_charset, too_long };

struct part_reading {
    part_fate fate = part_fate::no_hebrew;
    text_kind kind;                // what its text was found to be, where judged or HTML
    std::string body;              // converted: the new body, with the mail's line ends
    std::string_view transfer;     // converted: "8bit" or "quoted-printable"
};

// body: as the mail holds it, with the line end before the next boundary; in a mailbox, its
// lines that start ">From " unquoted first and quoted again after. judged: the kind is wanted,
// which a plain text's reading does not need otherwise.
part_reading read_text_part(std::string_view body, const mime_kind& kind, const named_kind& user, std::string_view eol,
                            bool in_mailbox, bool judged);

}  // namespace zefta
