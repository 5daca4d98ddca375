/*
 * Studies a byte map once, then applies it block by block. prepare_kernel records both the shifted
 * runs and the changed high nibbles; from these and the processor check, a block gets a plain
 * copy, the vector kernel or the scalar loop. The kernel holds a pointer to the map, which must
 * outlive it.
 */
#include "convert/maps/map_kernel.h"

#include <cstring>

#include "convert/io/cpu_features.h"

// The one vector kernel of each processor family.
#if defined(__x86_64__) || defined(__i386__)
#define ZEFTA_VECTOR_KERNEL map_bytes_avx2
#elif defined(__aarch64__)
#define ZEFTA_VECTOR_KERNEL map_bytes_neon
#endif

namespace zefta {

map_kernel prepare_kernel(const byte_map& map) {
    map_kernel k{};
    k.map = &map;
    k.vector = cpu_has_vector_kernels();
    for (int high = 0; high < 16; ++high) {
        bool changes = false;
        for (int low = 0; low < 16; ++low) {
            const int b = high * 16 + low;
            changes |= map.to[static_cast<std::size_t>(b)] != b;
        }
        // dos_to_iso changes only bytes 128-154, so it gets two tables, for nibbles 8 and 9.
        if (!changes) continue;
        auto& table = k.nibble_tables[k.active_count];
        for (int low = 0; low < 16; ++low) table[low] = map.to[static_cast<std::size_t>(high * 16 + low)];
        k.active_nibbles[k.active_count++] = static_cast<unsigned char>(high);
    }
    // Shifts wrap modulo 256: toggle_dos_iso gives 128-154 a shift of 96 and 224-250 a shift of
    // 160, which is -96, hence two ranges.
    for (int b = 0; b < 256;) {
        const auto shift = static_cast<unsigned char>(map.to[static_cast<std::size_t>(b)] - b);
        int end = b + 1;
        while (end < 256 && static_cast<unsigned char>(map.to[static_cast<std::size_t>(end)] - end) == shift) ++end;
        if (shift != 0) {
            if (k.range_count < map_kernel::max_ranges) {
                k.range_first[k.range_count] = static_cast<unsigned char>(b);
                k.range_span[k.range_count] = static_cast<unsigned char>(end - 1 - b);
                k.range_shift[k.range_count] = shift;
            }
            // Counted even when not stored: a count above max_ranges sends the vector kernels to
            // the nibble tables.
            ++k.range_count;
        }
        b = end;
    }
    return k;
}

void map_bytes_scalar(const byte_map& map, const unsigned char* src, unsigned char* dst, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) dst[i] = map.to[src[i]];
}

bool map_bytes_vector(const map_kernel& kernel, const unsigned char* src, unsigned char* dst, std::size_t n) {
#if defined(ZEFTA_VECTOR_KERNEL)
    if (!kernel.vector) return false;
    ZEFTA_VECTOR_KERNEL(kernel, src, dst, n);
    return true;
#else
    (void)kernel, (void)src, (void)dst, (void)n;
    return false;
#endif
}

void map_bytes(const map_kernel& kernel, const unsigned char* src, unsigned char* dst, std::size_t n) {
    if (kernel.active_count == 0) {
        // No nibble changes, so a block mapped in place needs no work at all.
        if (src != dst) std::memmove(dst, src, n);
        return;
    }
    if (!map_bytes_vector(kernel, src, dst, n)) map_bytes_scalar(*kernel.map, src, dst, n);
}

}  // namespace zefta
