// The lines of a block for mode l: a plain loop, line by line, that is the reference, and a
// vector kernel beside it, chosen at run time by what the processor offers.
#pragma once

#include <cstddef>

#include "convert/logical/visual_to_logical.h"

namespace zefta {

// The line in[start, line_feed] into the same places of out, its line end (LF or CR LF) kept.
inline void complete_line_to_logical(const unsigned char* in, std::size_t start, std::size_t line_feed,
                                     unsigned char* out, reorder_scratch& scratch) {
    const std::size_t body = line_feed > start && in[line_feed - 1] == '\r' ? line_feed - 1 : line_feed;
    line_to_logical(in + start, body - start, out + start, scratch);
    out[body] = in[body];
    out[line_feed] = '\n';
}

// Every complete line at the front of in[0, n) into the same places of out; returns the bytes
// they hold. What follows is a line that needs more input. Both give the same bytes.
std::size_t logical_complete_lines_scalar(const unsigned char* in, std::size_t n, unsigned char* out,
                                          reorder_scratch& scratch);
std::size_t logical_complete_lines(const unsigned char* in, std::size_t n, unsigned char* out,
                                   reorder_scratch& scratch);

// The vector kernel alone, for tests; false where the processor cannot run it.
bool logical_complete_lines_vector(const unsigned char* in, std::size_t n, unsigned char* out,
                                   reorder_scratch& scratch, std::size_t& done);

// One instruction set's kernel, in a file of its own; the processor must offer it. It may write
// anywhere in out[0, n) past the lines it returns.
std::size_t logical_complete_lines_avx2(const unsigned char* in, std::size_t n, unsigned char* out,
                                        reorder_scratch& scratch);

}  // namespace zefta
