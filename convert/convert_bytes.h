// The loop that every byte mode runs: read a block, map it, write it, until the input ends.
#pragma once

#include "byte_map.h"
#include "map_kernel.h"
#include "stream_io.h"

namespace zefta {

// Mapped and written a piece at a time: a piece stays in the first-level cache while it is
// mapped, and a write no larger than a pipe's buffer lets a reader drain it meanwhile.
inline constexpr std::size_t map_piece = 32 * 1024;

// The loop over any source: read(buf, room) gives 0 at the end, write(data, n) takes it all.
template <class Read, class Write>
void convert_stream(const map_kernel& kernel, unsigned char* block, std::size_t cap, Read read, Write write) {
    while (std::size_t got = read(block, cap)) {
        for (std::size_t at = 0; at < got; at += map_piece) {
            const std::size_t n = got - at < map_piece ? got - at : map_piece;
            map_bytes(kernel, block + at, block + at, n);
            write(block + at, n);
        }
    }
}

// Exactly one byte out for every byte in, in order. Does not close the input.
void convert_bytes(const input_file& in, const byte_map& map);

}  // namespace zefta
