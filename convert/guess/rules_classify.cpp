/*
 * Tells a Hebrew word with a number against it from part of a name, by looking past the digits
 * before reading the letters.
 */
#include "convert/guess/rules_classify.h"

namespace zefta::jumble {

bool is_numbered_hebrew(const jumble_reading& reading, bool visual, std::string_view line, const word& w) {
    if (w.end - w.begin < 3) return false;
    const bool digit_before = w.begin > 0 && is_digit(line[w.begin - 1]);
    const bool digit_after = w.end < line.size() && is_digit(line[w.end]);
    if (digit_before) {
        std::size_t at = w.begin - 1;
        while (at > 0 && is_digit(line[at - 1])) --at;
        // For vnc in x11vnc, at stops at 1 and the x before it refuses the word.
        if (at > 0 && is_name_byte(line[at - 1])) return false;
    }
    if (digit_after) {
        std::size_t at = w.end + 1;
        while (at < line.size() && is_digit(line[at])) ++at;
        // Digits that run to the line's end pass.
        if (at < line.size() && is_name_byte(line[at])) return false;
    }
    return reads_as_hebrew_word(reading, visual, line.substr(w.begin, w.end - w.begin));
}

}  // namespace zefta::jumble
