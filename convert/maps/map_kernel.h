// Applying a byte map to a block: a plain loop that is the reference, and a
// vector kernel beside it, chosen at run time by what the processor offers.
#pragma once

#include <cstddef>

#include "convert/maps/byte_map.h"

namespace zefta {

// A map in the two forms the vector kernels use. A code-page map moves one or two
// ranges of bytes by a fixed amount, which takes a subtraction and a compare; any
// other map is split by high nibble and looked up 16 bytes at a time, only for the
// high nibbles in which it changes anything.
struct map_kernel {
    const byte_map* map;
    bool vector;      // the processor runs the vector kernel: decided once, when the kernel is made
    int range_count;  // runs of bytes moved by one amount; more than max_ranges: not a range map
    static constexpr int max_ranges = 2;
    unsigned char range_first[max_ranges];
    unsigned char range_span[max_ranges];  // length - 1, so 255 for a shift of every byte
    unsigned char range_shift[max_ranges];
    int active_count;                                // high nibbles that the map changes
    unsigned char active_nibbles[16];
    alignas(16) unsigned char nibble_tables[16][16];  // map of active_nibbles[i] * 16 + low nibble
};

map_kernel prepare_kernel(const byte_map& map);

// dst may be src. Both give the same bytes for every map, length and alignment.
void map_bytes_scalar(const byte_map& map, const unsigned char* src, unsigned char* dst, std::size_t n);
void map_bytes(const map_kernel& kernel, const unsigned char* src, unsigned char* dst, std::size_t n);

// The vector kernel alone, for tests; false where the processor cannot run it.
bool map_bytes_vector(const map_kernel& kernel, const unsigned char* src, unsigned char* dst, std::size_t n);

// One instruction set's kernel, each in a file of its own; the processor must offer it.
void map_bytes_avx2(const map_kernel& kernel, const unsigned char* src, unsigned char* dst, std::size_t n);
void map_bytes_neon(const map_kernel& kernel, const unsigned char* src, unsigned char* dst, std::size_t n);

}  // namespace zefta
