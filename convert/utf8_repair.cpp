#include "utf8_repair.h"

#include <cstdint>
#include <cstring>

#include "utf8.h"

namespace zefta {
namespace {

// How many bytes from the start are whole, well-formed characters. Checking apart from copying
// lets the copy go at memcpy's speed.
std::size_t well_formed_prefix(const unsigned char* src, std::size_t n) {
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
        if (src[i] < 0x80) {
            ++i;
            continue;
        }
        // Two-byte characters, all of Hebrew, without the general decoder.
        if (src[i] >= 0xC2 && src[i] <= 0xDF && i + 1 < n && (src[i + 1] & 0xC0) == 0x80) {
            i += 2;
            continue;
        }
        const utf8_char c = decode_utf8(src + i, n - i);
        if (c.code_point == ill_formed || c.code_point == cut_short) return i;
        i += c.length;
    }
    return i;
}

}  // namespace

std::size_t repair_utf8(const unsigned char* src, std::size_t n, bool at_end, unsigned char* dst, std::size_t* written) {
    std::size_t i = 0, o = 0;
    while (true) {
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
