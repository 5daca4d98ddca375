// The transfer encodings of a mail's body: quoted-printable and base64 read, and what is written
// back. Text comes out with a line feed ending each line, whatever the mail's line ends.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zefta {

// Whitespace and line ends between the characters are skipped; any other character outside the
// alphabet, or a group cut short to one character, leaves nothing to decode.
std::optional<std::string> decode_base64(std::string_view encoded);

// =XX of either case and soft line breaks are undone, and the blanks that end a line dropped; an
// = followed by anything else stays as it is, as mail readers leave it.
std::string decode_quoted_printable(std::string_view encoded);

// RFC 2047's Q coding of a header's word: =XX, and '_' for a blank.
std::string decode_header_q(std::string_view encoded);

// Carriage returns before line feeds dropped.
std::string with_line_feeds(std::string_view text);

// Lines of text fit for a body as they are: none over 998 bytes, no NUL and no lone carriage return.
bool fits_8bit(std::string_view text);

// Each line feed made eol.
std::string with_line_ends(std::string_view text, std::string_view eol);

// Lines of at most 76 characters; a line that starts "From " or is a lone dot keeps its first
// byte encoded, so that no mailbox or mail server takes it for its own.
std::string encode_quoted_printable(std::string_view text, std::string_view eol);

// RFC 2047's B coding of a header's word: no line breaks.
std::string encode_base64(std::string_view bytes);

}  // namespace zefta
