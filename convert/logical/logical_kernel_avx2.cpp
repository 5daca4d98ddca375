// The AVX2 form of mode l's block loop: a line of fewer than 32 bytes is found, sorted and,
// when it holds Hebrew letters and nothing that keeps its order or is mirrored, reversed in one
// vector each; every other line goes through line_to_logical.
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

#include <bit>
#include <cstring>

#include "convert/logical/logical_kernel.h"

namespace zefta {
namespace {

#define ZEFTA_AVX2 __attribute__((target("avx2")))

// A byte's kinds are its high nibble's bits and its low nibble's: each bit one rectangle of
// the byte table, so that some kinds take two or three bits.
constexpr unsigned char letter_a = 1, letter_b = 2;                    // 0x80-0x8F 0xE0-0xEF, 0x90-0x9A 0xF0-0xFA
constexpr unsigned char latin_a = 4, latin_b = 8, digit = 16;          // 0x41-0x4F 0x61-0x6F, 0x50-0x5A 0x70-0x7A, 0x30-0x39
constexpr unsigned char mirror_a = 32, mirror_b = 64, mirror_c = 128;  // ( ), < >, [ ] { }
constexpr unsigned char letters = letter_a | letter_b, kept_order = latin_a | latin_b | digit;
constexpr unsigned char mirrored = mirror_a | mirror_b | mirror_c;

constexpr unsigned char high_nibble_kinds[16] = {
    0, 0, mirror_a, digit | mirror_b, latin_a, latin_b | mirror_c, latin_a, latin_b | mirror_c,
    letter_a, letter_b, 0, 0, 0, 0, letter_a, letter_b};
constexpr unsigned char low_nibble_kinds[16] = {
    letter_a | letter_b | latin_b | digit,
    letter_a | letter_b | latin_a | latin_b | digit,
    letter_a | letter_b | latin_a | latin_b | digit,
    letter_a | letter_b | latin_a | latin_b | digit,
    letter_a | letter_b | latin_a | latin_b | digit,
    letter_a | letter_b | latin_a | latin_b | digit,
    letter_a | letter_b | latin_a | latin_b | digit,
    letter_a | letter_b | latin_a | latin_b | digit,
    letter_a | letter_b | latin_a | latin_b | digit | mirror_a,
    letter_a | letter_b | latin_a | latin_b | digit | mirror_a,
    letter_a | letter_b | latin_a | latin_b,
    letter_a | latin_a | mirror_c,
    letter_a | latin_a | mirror_b,
    letter_a | latin_a | mirror_c,
    letter_a | latin_a | mirror_b,
    letter_a | latin_a};

ZEFTA_AVX2 inline __m256i table_of(const unsigned char (&t)[16]) {
    return _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(t)));
}

}  // namespace

ZEFTA_AVX2 std::size_t logical_complete_lines_avx2(const unsigned char* in, std::size_t n, unsigned char* out,
                                                   reorder_scratch& scratch) {
    const __m256i high_table = table_of(high_nibble_kinds), low_table = table_of(low_nibble_kinds);
    const __m256i nibble = _mm256_set1_epi8(0x0F), line_feed = _mm256_set1_epi8('\n');
    const __m256i lead_floor = _mm256_set1_epi8(static_cast<char>(0xBF));  // signed: above it, ASCII and 0xC0-0xFF
    const __m256i places = _mm256_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                                            20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31);
    const __m256i backwards = _mm256_setr_epi8(15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 15, 14, 13,
                                               12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0);
    std::size_t pos = 0;
    for (;;) {
        const bool window = pos + 32 <= n;  // the 32 bytes from the line's start lie in the block
        const __m256i bytes = window ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + pos)) : line_feed;
        const auto feeds = static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(bytes, line_feed)));
        std::size_t end;  // the line feed
        if (window && feeds != 0) {
            const auto length = static_cast<unsigned>(std::countr_zero(feeds));
            end = pos + length;
            const unsigned body = length > 0 && in[end - 1] == '\r' ? length - 1 : length;
            if (pos + body >= 32) {  // so do the 32 bytes that end with the line
                const __m256i kinds = _mm256_and_si256(
                    _mm256_and_si256(_mm256_shuffle_epi8(high_table, _mm256_and_si256(_mm256_srli_epi16(bytes, 4), nibble)),
                                     _mm256_shuffle_epi8(low_table, _mm256_and_si256(bytes, nibble))),
                    _mm256_cmpgt_epi8(_mm256_set1_epi8(static_cast<char>(body)), places));
                const unsigned in_body = (1u << body) - 1;
                const auto high = static_cast<unsigned>(_mm256_movemask_epi8(bytes)) & in_body;
                const auto lead = static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpgt_epi8(bytes, lead_floor))) & high;
                const bool maybe_utf8 = lead != 0 && lead != high;
                if (!maybe_utf8 && !_mm256_testz_si256(kinds, _mm256_set1_epi8(letters)) &&
                    _mm256_testz_si256(kinds, _mm256_set1_epi8(static_cast<char>(kept_order | mirrored)))) {
                    const __m256i last = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + pos + body - 32));
                    const __m256i reversed = _mm256_permute4x64_epi64(_mm256_shuffle_epi8(last, backwards), 0x4E);
                    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + pos), reversed);
                    out[pos + body] = in[pos + body];
                    out[end] = '\n';
                    pos = end + 1;
                    continue;
                }
            }
        } else {
            const auto* feed = static_cast<const unsigned char*>(std::memchr(in + pos, '\n', n - pos));
            if (!feed) return pos;
            end = static_cast<std::size_t>(feed - in);
        }
        complete_line_to_logical(in, pos, end, out, scratch);
        pos = end + 1;
    }
}

}  // namespace zefta
#endif
