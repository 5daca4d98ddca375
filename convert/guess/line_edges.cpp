#include "convert/guess/line_edges.h"

#include <cstddef>

#include "convert/guess/text_lines.h"

namespace zefta {
namespace {

bool closes_sentence(unsigned char c) { return c == '.' || c == '!' || c == '?' || c == ':'; }
bool is_mark(unsigned char c) { return closes_sentence(c) || c == ',' || c == ';'; }
// A letter of any coding: past ASCII, a Hebrew letter or a byte of one.
bool is_letter(unsigned char c) { return c >= 0x80 || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z'); }
bool is_blank(unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

bool edges_show_visual(std::string_view text) {
    std::size_t visual = 0, logical = 0;
    for (std::size_t at = 0; at < text.size();) {
        std::string_view line = line_at(text, at);
        at += line.size();
        while (!line.empty() && is_blank(line.front())) line.remove_prefix(1);
        while (!line.empty() && is_blank(line.back())) line.remove_suffix(1);
        if (line.size() < 2) continue;
        const auto first = static_cast<unsigned char>(line[0]), second = static_cast<unsigned char>(line[1]);
        const auto last = static_cast<unsigned char>(line.back()), before = static_cast<unsigned char>(line[line.size() - 2]);
        visual += closes_sentence(first) && is_letter(second) && !is_mark(last);
        logical += closes_sentence(last) && is_letter(before) && !is_mark(first);
    }
    // Some translators put a full stop first in logical text, so that it shows at the end in a
    // left-to-right view; such lines stand among others.
    return visual > 0 && visual >= 4 * logical;
}

}  // namespace zefta
