// The AVX2 form of the map kernel: 32 bytes a step.
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

#include <array>
#include <utility>

#include "convert/maps/map_kernel.h"

namespace zefta {
namespace {

#define ZEFTA_AVX2 __attribute__((target("avx2")))

// Every 32 bytes through step, two vectors a turn, and the tail through the plain loop.
template <class Step>
ZEFTA_AVX2 inline void map_vectors(const map_kernel& k, const unsigned char* src, unsigned char* dst, std::size_t n,
                                   const Step& step) {
    std::size_t i = 0;
    for (; i + 64 <= n; i += 64) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i + 32));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), step(a));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i + 32), step(b));
    }
    for (; i + 32 <= n; i += 32) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), step(a));
    }
    map_bytes_scalar(*k.map, src + i, dst + i, n - i);
}

// A byte is looked up in the table of its high nibble. The count of active nibbles is a
// template argument so that every table stays in a register.
template <int count>
struct nibble_step {
    __m256i tables[count > 0 ? count : 1];
    __m256i highs[count > 0 ? count : 1];
    __m256i low_bits;

    ZEFTA_AVX2 explicit nibble_step(const map_kernel& k) : low_bits(_mm256_set1_epi8(0x0F)) {
        for (int j = 0; j < count; ++j) {
            tables[j] = _mm256_broadcastsi128_si256(
                _mm_load_si128(reinterpret_cast<const __m128i*>(k.nibble_tables[j])));
            highs[j] = _mm256_set1_epi8(static_cast<char>(k.active_nibbles[j]));
        }
    }
    ZEFTA_AVX2 __m256i operator()(__m256i b) const {
        const __m256i low = _mm256_and_si256(b, low_bits);
        const __m256i high = _mm256_and_si256(_mm256_srli_epi16(b, 4), low_bits);
        __m256i r = b;
#pragma GCC unroll 16
        for (int j = 0; j < count; ++j) {
            const __m256i looked_up = _mm256_shuffle_epi8(tables[j], low);
            r = _mm256_blendv_epi8(r, looked_up, _mm256_cmpeq_epi8(high, highs[j]));
        }
        return r;
    }
};

// Each range is moved so that it starts at -128: one signed compare with its last byte then
// tells whether a byte is outside it. The last byte, unlike the one after it, is never past 127.
template <int count>
struct range_step {
    __m256i bias[count], last[count], shift[count];

    ZEFTA_AVX2 explicit range_step(const map_kernel& k) {
        for (int j = 0; j < count; ++j) {
            bias[j] = _mm256_set1_epi8(static_cast<char>(128 - k.range_first[j]));
            last[j] = _mm256_set1_epi8(static_cast<char>(-128 + k.range_span[j]));
            shift[j] = _mm256_set1_epi8(static_cast<char>(k.range_shift[j]));
        }
    }
    ZEFTA_AVX2 __m256i operator()(__m256i b) const {
        __m256i r = b;
#pragma GCC unroll 2
        for (int j = 0; j < count; ++j) {
            // every range is tested on the byte as read, so a moved byte never moves twice
            const __m256i outside = _mm256_cmpgt_epi8(_mm256_add_epi8(b, bias[j]), last[j]);
            r = _mm256_add_epi8(r, _mm256_andnot_si256(outside, shift[j]));
        }
        return r;
    }
};

template <int count>
ZEFTA_AVX2 void map_avx2(const map_kernel& k, const unsigned char* src, unsigned char* dst, std::size_t n) {
    map_vectors(k, src, dst, n, nibble_step<count>(k));
}

template <int count>
ZEFTA_AVX2 void shift_ranges_avx2(const map_kernel& k, const unsigned char* src, unsigned char* dst, std::size_t n) {
    map_vectors(k, src, dst, n, range_step<count>(k));
}

using avx2_kernel = void (*)(const map_kernel&, const unsigned char*, unsigned char*, std::size_t);

template <int... counts>
constexpr std::array<avx2_kernel, sizeof...(counts)> make_avx2_kernels(std::integer_sequence<int, counts...>) {
    return {map_avx2<counts>...};
}

// Index: the number of active nibbles, 0-16.
constexpr auto avx2_kernels = make_avx2_kernels(std::make_integer_sequence<int, 17>{});

}  // namespace

ZEFTA_AVX2 void map_bytes_avx2(const map_kernel& kernel, const unsigned char* src, unsigned char* dst, std::size_t n) {
    if (kernel.range_count == 1)
        shift_ranges_avx2<1>(kernel, src, dst, n);
    else if (kernel.range_count == 2)
        shift_ranges_avx2<2>(kernel, src, dst, n);
    else
        avx2_kernels[static_cast<std::size_t>(kernel.active_count)](kernel, src, dst, n);
}

}  // namespace zefta

#endif
