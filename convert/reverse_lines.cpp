/*
 * Turns each line's bytes end to end, its line feed included, so "ab\n" comes out as "\nba". A
 * line that runs past chunk_limit is cut into pieces of that length, each reversed by itself.
 */
#include "reverse_lines.h"

#include <algorithm>

namespace zefta {

void reverse_chunk(const unsigned char* in, std::size_t n, unsigned char* out) {
    std::reverse_copy(in, in + n, out);
}

std::size_t reverse_complete_chunks(const unsigned char* in, std::size_t n, unsigned char* out) {
    std::size_t pos = 0;
    while (pos < n) {
        const std::size_t room = std::min(chunk_limit, n - pos);
        const auto* line_feed = static_cast<const unsigned char*>(std::memchr(in + pos, '\n', room));
        std::size_t len;
        // With "ab\ncd" and a larger chunk_limit, 3 bytes are reversed and "cd" is left, as its
        // end may still come.
        if (line_feed)
            len = static_cast<std::size_t>(line_feed - (in + pos)) + 1;
        else if (room == chunk_limit)
            len = chunk_limit;
        else
            break;
        reverse_chunk(in + pos, len, out + pos);
        pos += len;
    }
    return pos;
}

void reverse_lines(const input_file& in) {
    // Being static, the buffers are shared by all calls, so two must not overlap.
    alignas(4096) static unsigned char in_buf[block_size];
    alignas(4096) static unsigned char out_buf[block_size];
    reverse_stream(
        in_buf, out_buf, block_size,
        [&in](unsigned char* buf, std::size_t room) { return read_block(in, buf, room); },
        [](const unsigned char* data, std::size_t n) { write_output(data, n); });
}

}  // namespace zefta
