/*
 * Converts a single line, or a whole stream through two buffers of block_size bytes.
 */
#include "convert/logical/logical_lines.h"

#include "convert/io/block_buffer.h"

namespace zefta {

void logical_line(const unsigned char* in, std::size_t n, unsigned char* out, reorder_scratch& scratch) {
    std::size_t body = n;
    if (body > 0 && in[body - 1] == '\n') --body;
    // A CR that ends the input without an LF is held back too: for "ab\r", body is 2 and the CR
    // stays last.
    if (body > 0 && in[body - 1] == '\r') --body;
    visual_to_logical(in, body, coding_of(in, body), out, scratch);
    for (std::size_t i = body; i < n; ++i) out[i] = in[i];  // at most CR LF
}

void logical_lines(text_stream& s) {
    const block_buffer in_buf = make_block_buffer(block_size), out_buf = make_block_buffer(block_size);
    logical_stream(in_buf.get(), out_buf.get(), block_size, block_reader(s), block_writer(s));
}

}  // namespace zefta
