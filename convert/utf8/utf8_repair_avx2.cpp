// The AVX2 check of well-formed UTF-8, 32 bytes a step: a step passes when every byte is ASCII,
// a lead of two bytes (0xC2-0xDF) or a continuation, each continuation follows a lead, and each
// lead but the last is followed by one.
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

#include "convert/utf8/utf8_repair.h"

namespace zefta {

#define ZEFTA_AVX2 __attribute__((target("avx2")))

ZEFTA_AVX2 std::size_t two_byte_prefix_avx2(const unsigned char* src, std::size_t n) {
    std::size_t i = 0;
    // As signed bytes: continuations are -128..-65, two-byte leads -62..-33.
    const __m256i below_lead = _mm256_set1_epi8(-63), above_lead = _mm256_set1_epi8(-32);
    const __m256i above_continuation = _mm256_set1_epi8(-64);
    while (i + 32 <= n) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        const __m256i continuation = _mm256_cmpgt_epi8(above_continuation, v);
        const __m256i lead = _mm256_and_si256(_mm256_cmpgt_epi8(v, below_lead), _mm256_cmpgt_epi8(above_lead, v));
        // Each byte's left neighbour's lead flag; the step starts at a boundary, so none before it.
        const __m256i lead_before = _mm256_alignr_epi8(lead, _mm256_permute2x128_si256(lead, lead, 0x08), 15);
        const __m256i other = _mm256_andnot_si256(_mm256_or_si256(continuation, lead), v);  // sign bit: not ASCII
        const bool pass = _mm256_movemask_epi8(other) == 0 &&
                          _mm256_movemask_epi8(_mm256_cmpeq_epi8(continuation, lead_before)) == -1;
        if (!pass) break;
        // A lead in the last byte starts the next step.
        i += _mm256_movemask_epi8(lead) < 0 ? 31 : 32;
    }
    return i;
}

}  // namespace zefta

#endif
