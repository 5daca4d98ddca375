/*
 * Goes through a header block field by field in its old order, putting what field_in_utf8 rewrites
 * in place of the raw text and passing the rest on as written. When part.transfer is set, the
 * charset and encoding fields are changed on the way, and the MIME fields still missing are
 * appended after the loop.
 */
#include "convert/mail/part_block.h"

#include <optional>

#include "convert/mail/header_text.h"
#include "convert/mail/mime_headers.h"

namespace zefta {

std::string block_in_utf8(std::string_view block, std::string_view eol, const named_kind& named, std::size_t& hebrew_fields,
                          const converted_part& part) {
    const std::string_view transfer = part.transfer;
    bool has_transfer = false, has_version = false;
    std::string out;
    for (const header_field& f : fields_of(block)) {
        std::optional<std::string> hebrew = field_in_utf8(f.raw, eol, named);
        if (hebrew) ++hebrew_fields;
        const std::string_view raw = hebrew ? std::string_view(*hebrew) : f.raw;
        has_version |= same_name(f.name, "MIME-Version");
        if (transfer.empty()) {
            out += raw;
        } else if (same_name(f.name, "Content-Type")) {
            out += with_utf8_charset(raw, eol);
        } else if (same_name(f.name, "Content-Transfer-Encoding")) {
            // Only the name keeps its old spelling; folds or comments in the old value are gone.
            out.append(f.name).append(": ").append(transfer).append(eol);
            has_transfer = true;
        } else {
            out += raw;
        }
    }
    if (transfer.empty()) return out;
    // Without this, the first field added would run on from a last field that has no line end.
    if (!out.empty() && !out.ends_with('\n')) out += eol;
    if (part.message && !has_version) out.append("MIME-Version: 1.0").append(eol);
    if (part.add_type) out.append("Content-Type: text/plain; charset=utf-8").append(eol);
    if (!has_transfer) out.append("Content-Transfer-Encoding: ").append(transfer).append(eol);
    return out;
}

}  // namespace zefta
