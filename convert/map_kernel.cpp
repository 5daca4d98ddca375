/*
 * Replaces each byte of a buffer by its entry in a 256-entry map, 32 bytes at a time where the
 * processor has AVX2. prepare_kernel sums the map up in two ways: as 16-byte tables for the high
 * nibbles under which something changes, and as runs of neighbouring bytes that move by the same
 * distance. map_bytes copies when nothing changes and otherwise tries map_bytes_vector, which uses
 * the runs if there are one or two and the tables if not. The plain loop does the tail, and
 * everything where there is no AVX2.
 */
#include "map_kernel.h"

#include <array>
#include <cstring>
#include <utility>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define ZEFTA_HAVE_AVX2_KERNEL 1
#endif

namespace zefta {

map_kernel prepare_kernel(const byte_map& map) {
    map_kernel k{};
    // The kernel keeps a pointer to the map, for the plain loop, so the map must outlive it.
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
    for (int b = 0; b < 256;) {
        // Distances are taken modulo 256, so a move down is a large shift: E0 to 80 gives 160, and
        // adding 160 in a byte leads back to 80.
        const auto shift = static_cast<unsigned char>(map.to[static_cast<std::size_t>(b)] - b);
        int end = b + 1;
        while (end < 256 && static_cast<unsigned char>(map.to[static_cast<std::size_t>(end)] - end) == shift) ++end;
        if (shift != 0) {
            if (k.range_count < map_kernel::max_ranges) {
                k.range_first[k.range_count] = static_cast<unsigned char>(b);
                k.range_span[k.range_count] = static_cast<unsigned char>(end - 1 - b);
                k.range_shift[k.range_count] = shift;
            }
            // Counted even when there was no room to store the run, so the count tells a map with
            // too many runs from one whose runs are all held.
            ++k.range_count;
        }
        b = end;
    }
    return k;
}

void map_bytes_scalar(const byte_map& map, const unsigned char* src, unsigned char* dst, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) dst[i] = map.to[src[i]];
}

#ifdef ZEFTA_HAVE_AVX2_KERNEL

namespace {

// Lets these functions use AVX2 while the rest is built for any processor of the platform; they
// may run only after have_avx2 was found true.
#define ZEFTA_AVX2 __attribute__((target("avx2")))

// Every 32 bytes through step, two vectors a turn, and the tail through the plain loop.
template <class Step>
ZEFTA_AVX2 inline void map_vectors(const map_kernel& k, const unsigned char* src, unsigned char* dst, std::size_t n,
                                   const Step& step) {
    // Each vector is loaded before its place is stored to, so src and dst may be the same buffer.
    // For n = 100, one turn does 64 bytes, the next loop 32 and the plain loop 4.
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
    // C++ has no arrays of zero elements, and the table of kernels below also instantiates a count
    // of 0.
    __m256i tables[count > 0 ? count : 1];
    __m256i highs[count > 0 ? count : 1];
    __m256i low_bits;

    ZEFTA_AVX2 explicit nibble_step(const map_kernel& k) : low_bits(_mm256_set1_epi8(0x0F)) {
        for (int j = 0; j < count; ++j) {
            // The shuffle looks up within each 128-bit half on its own, so both halves need the
            // table. The load requires nibble_tables to be aligned to 16 bytes.
            tables[j] = _mm256_broadcastsi128_si256(
                _mm_load_si128(reinterpret_cast<const __m128i*>(k.nibble_tables[j])));
            highs[j] = _mm256_set1_epi8(static_cast<char>(k.active_nibbles[j]));
        }
    }
    ZEFTA_AVX2 __m256i operator()(__m256i b) const {
        const __m256i low = _mm256_and_si256(b, low_bits);
        // AVX2 has no shift of single bytes; the mask clears the bits that the 16-bit shift brings
        // in from the neighbouring byte.
        const __m256i high = _mm256_and_si256(_mm256_srli_epi16(b, 4), low_bits);
        __m256i r = b;
#pragma GCC unroll 16
        for (int j = 0; j < count; ++j) {
            const __m256i looked_up = _mm256_shuffle_epi8(tables[j], low);
            // Takes the looked-up byte only where the high nibble is this table's; a byte that
            // matches no table keeps its value.
            r = _mm256_blendv_epi8(r, looked_up, _mm256_cmpeq_epi8(high, highs[j]));
        }
        return r;
    }
};

// Each range is moved so that it starts at -128: one signed compare then tells whether a byte is in it.
template <int count>
struct range_step {
    __m256i bias[count], limit[count], shift[count];

    ZEFTA_AVX2 explicit range_step(const map_kernel& k) {
        for (int j = 0; j < count; ++j) {
            // For a range E0-FA the bias is 128 - 224 = -96, which takes E0 to -128 and FA to
            // -102, below the limit of -101. FB lands on -101 and DF wraps to 127, both outside.
            bias[j] = _mm256_set1_epi8(static_cast<char>(128 - k.range_first[j]));
            limit[j] = _mm256_set1_epi8(static_cast<char>(-128 + k.range_span[j] + 1));
            shift[j] = _mm256_set1_epi8(static_cast<char>(k.range_shift[j]));
        }
    }
    ZEFTA_AVX2 __m256i operator()(__m256i b) const {
        __m256i r = b;
#pragma GCC unroll 2
        for (int j = 0; j < count; ++j) {
            // every range is tested on the byte as read, so a moved byte never moves twice
            const __m256i inside = _mm256_cmpgt_epi8(limit[j], _mm256_add_epi8(b, bias[j]));
            // The compare gives all ones or all zeros, so the mask leaves the shift or 0. Ranges
            // do not overlap, so at most one shift is added to a byte.
            r = _mm256_add_epi8(r, _mm256_and_si256(inside, shift[j]));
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

// Makes one function for each count, so that the number of tables, known only at run time, picks a
// loop of fixed length.
template <int... counts>
constexpr std::array<avx2_kernel, sizeof...(counts)> make_avx2_kernels(std::integer_sequence<int, counts...>) {
    return {map_avx2<counts>...};
}

// Index: the number of active nibbles, 0-16.
constexpr auto avx2_kernels = make_avx2_kernels(std::make_integer_sequence<int, 17>{});

// Asked once, when the program starts. Code that runs before this is set sees false and takes the
// plain loop.
const bool have_avx2 = __builtin_cpu_supports("avx2");

}  // namespace

bool map_bytes_vector(const map_kernel& kernel, const unsigned char* src, unsigned char* dst, std::size_t n) {
    // False means that nothing was written and the caller has to map the bytes itself.
    if (!have_avx2) return false;
    if (kernel.range_count == 1)
        shift_ranges_avx2<1>(kernel, src, dst, n);
    else if (kernel.range_count == 2)
        shift_ranges_avx2<2>(kernel, src, dst, n);
    else
        avx2_kernels[static_cast<std::size_t>(kernel.active_count)](kernel, src, dst, n);
    return true;
}

#else

// Without an x86 processor this sends map_bytes to the plain loop for every buffer.
bool map_bytes_vector(const map_kernel&, const unsigned char*, unsigned char*, std::size_t) { return false; }

#endif

void map_bytes(const map_kernel& kernel, const unsigned char* src, unsigned char* dst, std::size_t n) {
    if (kernel.active_count == 0) {
        // memmove, since the two buffers may overlap; mapping in place leaves nothing to do.
        if (src != dst) std::memmove(dst, src, n);
        return;
    }
    if (!map_bytes_vector(kernel, src, dst, n)) map_bytes_scalar(*kernel.map, src, dst, n);
}

}  // namespace zefta
