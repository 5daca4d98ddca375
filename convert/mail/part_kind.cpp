/*
 * Judges a text's kind from a start cut at a line end, and looks for Hebrew in the UTF-8 bytes
 * themselves, without decoding characters.
 */
#include "convert/mail/part_kind.h"

namespace zefta {

text_kind kind_of_text(std::string_view text, const named_kind& named) {
    std::string_view start = text.substr(0, look_ahead_size);
    const std::size_t feed = start.rfind('\n');
    // Only a text longer than the look-ahead can be cut inside a line or character; a start
    // without a line feed is judged as it is.
    if (start.size() < text.size() && feed != std::string_view::npos) start = start.substr(0, feed + 1);
    return named_text_kind(start, named);
}

bool holds_hebrew(std::string_view utf8) {
    // U+0590-U+05FF lead with D6 90-BF or D7; the presentation forms U+FB1D-U+FB4F with EF AC or EF AD.
    for (std::size_t i = 0; i + 1 < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]), next = static_cast<unsigned char>(utf8[i + 1]);
        if ((c == 0xD6 && next >= 0x90 && next <= 0xBF) || (c == 0xD7 && next >= 0x80 && next <= 0xBF)) return true;
        if (c != 0xEF || i + 2 == utf8.size()) continue;
        const auto third = static_cast<unsigned char>(utf8[i + 2]);
        // U+FB1D is EF AC 9D and U+FB4F is EF AD 8F.
        if ((next == 0xAC && third >= 0x9D) || (next == 0xAD && third <= 0x8F)) return true;
    }
    return false;
}

}  // namespace zefta
