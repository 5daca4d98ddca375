#include "convert/maps/reverse_lines.h"

#include <cstdint>

#include "convert/io/block_buffer.h"

namespace zefta {

void reverse_chunk(const unsigned char* in, std::size_t n, unsigned char* out) {
    // Eight bytes at a time: a line is short, so per-byte work is most of the cost.
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, in + n - 8 - i, 8);
        word = __builtin_bswap64(word);
        std::memcpy(out + i, &word, 8);
    }
    for (; i < n; ++i) out[i] = in[n - 1 - i];
}

namespace {

constexpr std::size_t padded_chunk = 80;

// Reverses the chunk in[pos, pos + len) into out[pos, pos + 80): always the same work, so that no
// branch depends on the line length. It reads the bytes before the chunk and writes past it, into
// the places of later chunks, which are filled after it; both must lie inside the block.
inline void reverse_chunk_padded(const unsigned char* in, std::size_t pos, std::size_t len, unsigned char* out) {
    const unsigned char* from = in + pos + len;
    for (std::size_t i = 0; i < padded_chunk; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, from - 8 - i, 8);
        word = __builtin_bswap64(word);
        std::memcpy(out + pos + i, &word, 8);
    }
}

}  // namespace

std::size_t reverse_complete_chunks(const unsigned char* in, std::size_t n, unsigned char* out) {
    auto reverse_at = [&](std::size_t pos, std::size_t len) {
        if (pos + len >= padded_chunk && pos + padded_chunk <= n)
            reverse_chunk_padded(in, pos, len, out);
        else
            reverse_chunk(in + pos, len, out + pos);
    };
    std::size_t pos = 0;
    while (pos < n) {
        // One search a line: a long line is cut into chunks without being searched again.
        const auto* line_feed = static_cast<const unsigned char*>(std::memchr(in + pos, '\n', n - pos));
        const std::size_t line_end = line_feed ? static_cast<std::size_t>(line_feed - in) + 1 : n;
        for (; line_end - pos >= chunk_limit; pos += chunk_limit) reverse_at(pos, chunk_limit);
        if (!line_feed) break;
        reverse_at(pos, line_end - pos);
        pos = line_end;
    }
    return pos;
}

void reverse_lines(text_stream& s) {
    const block_buffer in_buf = make_block_buffer(block_size), out_buf = make_block_buffer(block_size);
    reverse_stream(in_buf.get(), out_buf.get(), block_size, block_reader(s), block_writer(s));
}

}  // namespace zefta
