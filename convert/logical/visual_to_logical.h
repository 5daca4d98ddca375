// Mode l's reordering of one line: from visual order, as a screen shows it from left to right,
// into logical order, the order in which it is read.
#pragma once

#include <cstddef>
#include <vector>

namespace zefta {

enum class line_coding { eight_bit, utf8 };

// Shortest forms only, no surrogates, nothing past U+10FFFF.
bool is_utf8(const unsigned char* p, std::size_t n);

// A line that is valid UTF-8 is read by characters; any other as PC or ISO Hebrew.
inline line_coding coding_of(const unsigned char* p, std::size_t n) {
    return is_utf8(p, n) ? line_coding::utf8 : line_coding::eight_bit;
}

// A letter of PC or ISO Hebrew, or in UTF-8 one of U+05D0-U+05EA.
bool has_hebrew_letter(const unsigned char* p, std::size_t n, line_coding coding);

// One byte a character, kept from line to line so that it grows only with the longest line.
using reorder_scratch = std::vector<unsigned char>;

// Writes into out[0, n) the logical order of the visual line in[0, n), which holds no line end;
// the two must not overlap. A line with a Hebrew letter is read as a right-to-left paragraph; any
// other line is copied.
void visual_to_logical(const unsigned char* in, std::size_t n, line_coding coding, unsigned char* out,
                       reorder_scratch& scratch);

// The same with the line's coding found as coding_of finds it, in the same pass that sorts its
// bytes, and short lines taken a faster way; visual_to_logical after coding_of is its reference.
void line_to_logical(const unsigned char* in, std::size_t n, unsigned char* out, reorder_scratch& scratch);

}  // namespace zefta
