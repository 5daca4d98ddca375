// The loop that every byte mode runs: read a block, map it, write it, until the input ends.
#pragma once

#include "convert/maps/byte_map.h"
#include "convert/maps/map_kernel.h"
#include "convert/io/text_stream.h"

namespace zefta {

// Mapped a piece at a time, so that a piece stays in the first-level cache while it is mapped.
inline constexpr std::size_t map_piece = 32 * 1024;

// The loop over any source: read(buf, room) gives 0 at the end, write(data, n) takes it all.
// Writes come every write_size bytes (a multiple of piece) and at the end of each read.
template <std::size_t piece = map_piece, class Read, class Write>
void convert_stream(const map_kernel& kernel, unsigned char* block, std::size_t cap, std::size_t write_size, Read read,
                    Write write) {
    while (std::size_t got = read(block, cap)) {
        std::size_t written = 0;
        for (std::size_t at = 0; at < got; at += piece) {
            const std::size_t n = got - at < piece ? got - at : piece;
            map_bytes(kernel, block + at, block + at, n);
            if (at + n - written >= write_size || at + n == got) {
                write(block + written, at + n - written);
                written = at + n;
            }
        }
    }
}

// Exactly one byte out for every byte in, in order. Does not close the input.
void convert_bytes(text_stream& s, const byte_map& map);

}  // namespace zefta
