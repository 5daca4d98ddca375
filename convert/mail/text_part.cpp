/*
 * Carries one text part through decoding, reading and encoding. The mailbox's marks come off first
 * and the transfer encoding next, so that the charset is judged on the text's own bytes; on the
 * way back the encoding comes first and the marks last. In between, lines end in bare line feeds,
 * and they get the mail's line ends when encoded. A part that cannot be decoded, names an unknown
 * charset or holds no Hebrew returns early with an empty body.
 */
#include "convert/mail/text_part.h"

#include <optional>

#include "convert/logical/visual_to_logical.h"
#include "convert/mail/header_text.h"
#include "convert/mail/html_text.h"
#include "convert/mail/mail_charsets.h"
#include "convert/guess/guess_text.h"
#include "convert/mail/part_kind.h"
#include "convert/mail/transfer_codings.h"

namespace zefta {
namespace {

// Lines that read "From " after one '>' or more: a mailbox quoted them with one more.
bool quoted_from(std::string_view text, std::size_t line_start) {
    std::size_t i = line_start;
    while (i < text.size() && text[i] == '>') ++i;
    return text.substr(i).starts_with("From ");
}

std::string unquoted(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        // quoted_from also holds for a bare "From ", so the '>' is tested for first. One mark
        // goes: ">>From " becomes ">From ".
        if (text[at] == '>' && quoted_from(text, at)) ++at;
        const std::size_t feed = text.find('\n', at);
        const std::size_t end = feed == std::string_view::npos ? text.size() : feed + 1;
        out.append(text.substr(at, end - at));
        at = end;
    }
    return out;
}

std::string quoted(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        // A bare "From " gets its first mark here too, since decoding can bring one to the start
        // of a line.
        if (quoted_from(text, at)) out += '>';
        const std::size_t feed = text.find('\n', at);
        const std::size_t end = feed == std::string_view::npos ? text.size() : feed + 1;
        out.append(text.substr(at, end - at));
        at = end;
    }
    return out;
}

std::optional<std::string> decoded(std::string_view body, std::string_view transfer) {
    if (transfer == "quoted-printable") return with_line_feeds(decode_quoted_printable(body));
    if (transfer == "base64") {
        std::optional<std::string> bytes = decode_base64(body);
        if (bytes) return with_line_feeds(*bytes);
        return std::nullopt;
    }
    if (transfer == "7bit" || transfer == "8bit" || transfer == "binary" || transfer.empty()) return with_line_feeds(body);
    return std::nullopt;
}

bool is_8bit_coding(hebrew_coding coding) {
    return coding == hebrew_coding::utf8 || coding == hebrew_coding::iso || coding == hebrew_coding::windows ||
           coding == hebrew_coding::pc || coding == hebrew_coding::pc_and_iso;
}

}  // namespace

part_reading read_text_part(std::string_view body, const mime_kind& kind, const named_kind& user, std::string_view eol,
                            bool in_mailbox, bool judged) {
    part_reading r;
    const std::string plain_body = in_mailbox ? unquoted(body) : std::string();
    const std::optional<std::string> text = decoded(in_mailbox ? std::string_view(plain_body) : body, kind.transfer);
    if (!text) {
        r.fate = part_fate::not_decodable;
        return r;
    }
    const mail_charset charset = charset_named(kind.charset);
    if (!charset.known) {
        r.fate = part_fate::unknown_charset;
        return r;
    }
    // A declared charset that the text's bytes contradict counts as not named.
    const named_kind named = over(user, contradicts(charset.says, *text) ? named_kind{} : charset.says);
    std::string utf8;
    if (kind.subtype == "html") {
        utf8 = recover_html(*text, named, r.kind);
    } else {
        utf8 = recover_text(*text, named);
        const bool valid = is_utf8(reinterpret_cast<const unsigned char*>(utf8.data()), utf8.size());
        // A result that is not valid UTF-8 needs the kind even when the caller did not ask for it:
        // the second reading below names the coding and order found here.
        if (judged || !valid) r.kind = kind_of_text(*text, named);
        // A stretch before the Hebrew that held other bytes past ASCII would stay in its coding.
        if (!valid && is_8bit_coding(r.kind.coding)) utf8 = recover_text(*text, {r.kind.coding, r.kind.order});
    }
    if (!holds_hebrew(utf8)) {
        r.fate = part_fate::no_hebrew;
        return r;
    }
    r.fate = part_fate::converted;
    const bool eight_bit = fits_8bit(utf8);
    // Both values are literals, so the view in the result stays valid after the return.
    r.transfer = eight_bit ? "8bit" : "quoted-printable";
    r.body = eight_bit ? with_line_ends(utf8, eol) : encode_quoted_printable(utf8, eol);
    // The line end before a boundary is the boundary's.
    if (body.ends_with('\n') && !r.body.ends_with('\n')) r.body += eol;
    // Marks go on the encoded lines, as they came off before decoding. Quoted-printable writes a
    // line's first "From " as "=46rom ", which needs none, but ">From " still becomes ">>From ",
    // and a soft break can bring "From " to the start of a line.
    if (in_mailbox) r.body = quoted(r.body);
    return r;
}

}  // namespace zefta
