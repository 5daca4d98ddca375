#include "convert/utf8/utf8_repair.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "convert/io/cpu_features.h"
#include "convert/utf8/utf8.h"

namespace zefta {
namespace {

// A step of the plain loop: the length of the character at src, or 0 if it is not well-formed.
std::size_t character_length(const unsigned char* src, std::size_t n) {
    if (src[0] < 0x80) return 1;
    // Two-byte characters, all of Hebrew, without the general decoder.
    if (src[0] >= 0xC2 && src[0] <= 0xDF && n > 1 && (src[1] & 0xC0) == 0x80) return 2;
    const utf8_char c = decode_utf8(src, n);
    return c.code_point == ill_formed || c.code_point == cut_short ? 0 : c.length;
}

}  // namespace

std::size_t well_formed_prefix_scalar(const unsigned char* src, std::size_t n) {
    std::size_t i = 0;
    while (i < n) {
        // Eight ASCII bytes at a time: the common case in any text.
        if (i + 8 <= n) {
            std::uint64_t word;
            std::memcpy(&word, src + i, 8);
            if ((word & 0x8080808080808080ull) == 0) {
                i += 8;
                continue;
            }
        }
        const std::size_t length = character_length(src + i, n - i);
        if (length == 0) return i;
        i += length;
    }
    return i;
}

// The one vector check of each processor family.
#if defined(__x86_64__) || defined(__i386__)
#define ZEFTA_TWO_BYTE_PREFIX two_byte_prefix_avx2
#elif defined(__aarch64__)
#define ZEFTA_TWO_BYTE_PREFIX two_byte_prefix_neon
#endif

std::size_t well_formed_prefix(const unsigned char* src, std::size_t n) {
#if defined(ZEFTA_TWO_BYTE_PREFIX)
    static const bool vector = cpu_has_vector_kernels();
    if (!vector) return well_formed_prefix_scalar(src, n);
    std::size_t i = 0;
    while (i < n) {
        i += ZEFTA_TWO_BYTE_PREFIX(src + i, n - i);
        // What the kernel left, a step of three- or four-byte characters or the tail, goes
        // through the plain loop, a character at a time until past it.
        const std::size_t stop = std::min(n, i + 32);
        while (i < stop) {
            const std::size_t length = character_length(src + i, n - i);
            if (length == 0) return i;
            i += length;
        }
    }
    return i;
#else
    return well_formed_prefix_scalar(src, n);
#endif
}

std::size_t repair_utf8(const unsigned char* src, std::size_t n, bool at_end, unsigned char* dst, std::size_t* written) {
    std::size_t i = 0, o = 0;
    while (true) {
        // Checking apart from copying lets the copy go at memcpy's speed.
        const std::size_t whole = well_formed_prefix(src + i, n - i);
        std::memcpy(dst + o, src + i, whole);
        i += whole, o += whole;
        if (i == n) break;
        const utf8_char c = decode_utf8(src + i, n - i);
        if (c.code_point == cut_short && !at_end) break;
        o += encode_utf8(replacement_character, dst + o);
        i += c.length;
    }
    *written = o;
    return i;
}

}  // namespace zefta
