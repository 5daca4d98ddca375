#include "convert/logical/logical_lines.h"

namespace zefta {

void logical_line(const unsigned char* in, std::size_t n, unsigned char* out, reorder_scratch& scratch) {
    std::size_t body = n;
    if (body > 0 && in[body - 1] == '\n') --body;
    if (body > 0 && in[body - 1] == '\r') --body;
    visual_to_logical(in, body, coding_of(in, body), out, scratch);
    for (std::size_t i = body; i < n; ++i) out[i] = in[i];  // at most CR LF
}

void logical_lines(const input_file& in) {
    alignas(4096) static unsigned char in_buf[block_size];
    alignas(4096) static unsigned char out_buf[block_size];
    logical_stream(
        in_buf, out_buf, block_size,
        block_reader(in), write_output);
}

}  // namespace zefta
