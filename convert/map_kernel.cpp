#include "map_kernel.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define ZEFTA_HAVE_AVX2_KERNEL 1
#endif

namespace zefta {

map_kernel prepare_kernel(const byte_map& map) {
    map_kernel k{};
    k.map = &map;
    for (int high = 0; high < 16; ++high) {
        bool changes = false;
        for (int low = 0; low < 16; ++low) {
            const int b = high * 16 + low;
            changes |= map.to[static_cast<std::size_t>(b)] != b;
        }
        if (!changes) continue;
        auto& table = k.nibble_tables[k.active_count];
        for (int low = 0; low < 16; ++low) table[low] = map.to[static_cast<std::size_t>(high * 16 + low)];
        k.active_nibbles[k.active_count++] = static_cast<unsigned char>(high);
    }
    return k;
}

void map_bytes_scalar(const byte_map& map, const unsigned char* src, unsigned char* dst, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) dst[i] = map.to[src[i]];
}

#ifdef ZEFTA_HAVE_AVX2_KERNEL

namespace {

__attribute__((target("avx2"))) void map_avx2(const map_kernel& k, const unsigned char* src, unsigned char* dst,
                                              std::size_t n) {
    const __m256i low_bits = _mm256_set1_epi8(0x0F);
    __m256i tables[16];
    __m256i highs[16];
    const int count = k.active_count;
    for (int j = 0; j < count; ++j) {
        tables[j] = _mm256_broadcastsi128_si256(
            _mm_load_si128(reinterpret_cast<const __m128i*>(k.nibble_tables[j])));
        highs[j] = _mm256_set1_epi8(static_cast<char>(k.active_nibbles[j]));
    }
    std::size_t i = 0;
    for (; i + 32 <= n; i += 32) {
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        const __m256i low = _mm256_and_si256(b, low_bits);
        const __m256i high = _mm256_and_si256(_mm256_srli_epi16(b, 4), low_bits);
        __m256i r = b;
        for (int j = 0; j < count; ++j) {
            const __m256i looked_up = _mm256_shuffle_epi8(tables[j], low);
            r = _mm256_blendv_epi8(r, looked_up, _mm256_cmpeq_epi8(high, highs[j]));
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), r);
    }
    map_bytes_scalar(*k.map, src + i, dst + i, n - i);
}

const bool have_avx2 = __builtin_cpu_supports("avx2");

}  // namespace

bool map_bytes_vector(const map_kernel& kernel, const unsigned char* src, unsigned char* dst, std::size_t n) {
    if (!have_avx2) return false;
    map_avx2(kernel, src, dst, n);
    return true;
}

#else

bool map_bytes_vector(const map_kernel&, const unsigned char*, unsigned char*, std::size_t) { return false; }

#endif

void map_bytes(const map_kernel& kernel, const unsigned char* src, unsigned char* dst, std::size_t n) {
    if (kernel.active_count == 0) {
        if (src != dst)
            for (std::size_t i = 0; i < n; ++i) dst[i] = src[i];
        return;
    }
    if (!map_bytes_vector(kernel, src, dst, n)) map_bytes_scalar(*kernel.map, src, dst, n);
}

}  // namespace zefta
