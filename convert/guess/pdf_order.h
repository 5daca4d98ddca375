// The two orders that text taken out of a PDF comes in: the letters of each word reversed with
// the words in logical order, and the words in reverse order with each written right.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "convert/guess/text_kind.h"

namespace zefta {

// The order of text whose letters were judged to read in `found`, weighed again with what shows
// the order of its words: marks at a line's ends, brackets and words that open a clause.
text_order with_pdf_order(hebrew_coding coding, std::string_view from_start, text_order found);

bool is_pdf_order(text_order order);

// What a line's words are read into, its room kept from line to line.
struct pdf_line_room {
    struct token {
        std::size_t start, end, core_start, core_end;  // core: from the first letter or digit to the last
        bool hebrew;
    };
    std::vector<token> tokens;
    std::string normalised;
};

// Writes the UTF-8 line (its line end, if any, included) in logical order to out, which has room
// for as many bytes, and returns how many. A line that shows the order of its letters or of its
// words goes by what it shows, and elsewhere by file_order.
std::size_t put_pdf_line(std::string_view line, text_order file_order, char* out, pdf_line_room& room);

// The same for lines of ASCII and ISO letters alone, each a byte: the whole lines, each with its
// line feed but maybe the last, in logical order to out, which has room for as many bytes.
void put_pdf_iso_lines(std::string_view lines, text_order file_order, char* out);

}  // namespace zefta
