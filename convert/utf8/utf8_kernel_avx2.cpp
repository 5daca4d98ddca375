// The AVX2 form of the UTF-8 kernels: 32 bytes a step. A step of ASCII is copied whole; one of
// ASCII and Hebrew letters is converted in registers and packed with a shuffle; any other goes
// through the plain loop.
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

#include <cstdint>

#include "convert/utf8/utf8_kernel.h"
#include "convert/utf8/utf8_shuffle_tables.h"

namespace zefta {
namespace {

#define ZEFTA_AVX2 __attribute__((target("avx2")))

// Stores the bytes of v whose bit in keep is set, in order, and returns the end. Writes up to
// 16 bytes whatever it keeps.
ZEFTA_AVX2 inline unsigned char* pack16(__m128i v, unsigned keep, unsigned char* out) {
    const unsigned low = keep & 0xFF, high = keep >> 8 & 0xFF;
    const __m128i indexes = _mm_add_epi8(
        _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(pack_tables.indexes[low].data())),
                           _mm_loadl_epi64(reinterpret_cast<const __m128i*>(pack_tables.indexes[high].data()))),
        _mm_set_epi8(8, 8, 8, 8, 8, 8, 8, 8, 0, 0, 0, 0, 0, 0, 0, 0));
    const __m128i packed = _mm_shuffle_epi8(v, indexes);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), packed);
    out += pack_tables.counts[low];
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_unpackhi_epi64(packed, packed));
    return out + pack_tables.counts[high];
}

// Stores the first byte of each of 8 and after it, where its bit in twos is set, its second
// byte, and returns the end. Writes 16 bytes whatever it keeps.
ZEFTA_AVX2 inline unsigned char* spread8(__m128i firsts_then_seconds, unsigned twos, unsigned char* out) {
    const __m128i indexes = _mm_load_si128(reinterpret_cast<const __m128i*>(spread_tables.indexes[twos].data()));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_shuffle_epi8(firsts_then_seconds, indexes));
    return out + spread_tables.counts[twos];
}

constexpr char last_letter_biased = -128 + 26;  // a run of 27 moved to start at -128 ends here

// The bytes of the run of 27 from first: each moved so that the run starts at -128, where one
// signed compare tells whether a byte is outside it.
ZEFTA_AVX2 inline __m128i in_letter_run(__m128i b, unsigned char first) {
    const __m128i moved = _mm_add_epi8(b, _mm_set1_epi8(static_cast<char>(128 - first)));
    return _mm_cmpeq_epi8(_mm_cmpgt_epi8(moved, _mm_set1_epi8(last_letter_biased)), _mm_setzero_si128());
}

ZEFTA_AVX2 inline __m256i in_letter_run(__m256i b, unsigned char first) {
    const __m256i moved = _mm256_add_epi8(b, _mm256_set1_epi8(static_cast<char>(128 - first)));
    return _mm256_cmpeq_epi8(_mm256_cmpgt_epi8(moved, _mm256_set1_epi8(last_letter_biased)), _mm256_setzero_si256());
}

}  // namespace

ZEFTA_AVX2 std::size_t to_utf8_avx2(const utf8_kernel& kernel, const unsigned char* src, std::size_t n,
                                    unsigned char* dst, conversion_faults& faults, std::uint64_t offset) {
    const __m128i lead = _mm_set1_epi8(static_cast<char>(hebrew_lead));
    const __m128i trail_shift = _mm_set1_epi8(static_cast<char>(aleph_trail - kernel.first_letter));
    unsigned char* out = dst;
    // 16 bytes of ASCII and letters: each letter becomes its lead and trail byte, each ASCII byte
    // itself.
    auto half = [&](__m128i b, std::size_t at) ZEFTA_AVX2 {
        const __m128i letters = in_letter_run(b, kernel.first_letter);
        if (_mm_movemask_epi8(letters) != _mm_movemask_epi8(b)) {
            out += to_utf8_scalar(*kernel.page, src + at, 16, out, faults, offset + at);
            return;
        }
        const __m128i firsts = _mm_blendv_epi8(b, lead, letters);
        const __m128i seconds = _mm_add_epi8(b, trail_shift);
        const auto twos = static_cast<unsigned>(_mm_movemask_epi8(letters));
        out = spread8(_mm_unpacklo_epi64(firsts, seconds), twos & 0xFF, out);
        out = spread8(_mm_unpackhi_epi64(firsts, seconds), twos >> 8, out);
    };
    std::size_t i = 0;
    for (; i + 32 <= n; i += 32) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        if (_mm256_movemask_epi8(v) == 0) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), v);
            out += 32;
            continue;
        }
        half(_mm256_castsi256_si128(v), i);
        half(_mm256_extracti128_si256(v, 1), i + 16);
    }
    return static_cast<std::size_t>(out - dst) + to_utf8_scalar(*kernel.page, src + i, n - i, out, faults, offset + i);
}

ZEFTA_AVX2 utf8_decoded from_utf8_avx2(const utf8_kernel& kernel, const unsigned char* src, std::size_t n,
                                       bool at_end, unsigned char* dst, conversion_faults& faults,
                                       std::uint64_t offset) {
    const __m256i lead = _mm256_set1_epi8(static_cast<char>(hebrew_lead));
    const __m256i letter_shift = _mm256_set1_epi8(static_cast<char>(kernel.first_letter - aleph_trail));
    unsigned char* out = dst;
    std::size_t i = 0;
    // A step of letters is 32 bytes whatever it ends with, so that no load waits for the step
    // before: a last lead takes its letter from the byte after the step, which the next passes over.
    std::uint32_t carried = 0;  // 1: the step starts with the trail of a letter already written
    while (i + 33 <= n) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        const auto high = static_cast<std::uint32_t>(_mm256_movemask_epi8(v));
        if (high == 0) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), v);
            out += 32, i += 32;
            continue;
        }
        const __m256i next = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i + 1));
        const __m256i is_lead = _mm256_cmpeq_epi8(v, lead);
        const auto leads = static_cast<std::uint32_t>(_mm256_movemask_epi8(is_lead));
        const auto trails = static_cast<std::uint32_t>(_mm256_movemask_epi8(in_letter_run(v, aleph_trail)));
        const auto trail_next = static_cast<std::uint32_t>(_mm256_movemask_epi8(in_letter_run(next, aleph_trail)));
        // Only letters: every byte past ASCII a lead or a letter's trail, each lead followed by a
        // trail and each trail right after a lead.
        if (high != (leads | trails) || (leads & ~trail_next) != 0 || trails != (leads << 1 | carried)) {
            const utf8_decoded d = from_utf8_scalar(*kernel.page, src + i + carried, 32 - carried, false, out,
                                                    faults, offset + i + carried);
            out += d.written, i += carried + d.read;
            carried = 0;
            continue;
        }
        const __m256i bytes = _mm256_blendv_epi8(v, _mm256_add_epi8(next, letter_shift), is_lead);
        out = pack16(_mm256_castsi256_si128(bytes), ~trails & 0xFFFF, out);
        out = pack16(_mm256_extracti128_si256(bytes, 1), ~trails >> 16, out);
        carried = leads >> 31;
        i += 32;
    }
    i += carried;
    const utf8_decoded tail = from_utf8_scalar(*kernel.page, src + i, n - i, at_end, out, faults, offset + i);
    return {i + tail.read, static_cast<std::size_t>(out - dst) + tail.written};
}

}  // namespace zefta

#endif
