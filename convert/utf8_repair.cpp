#include "utf8_repair.h"

#include <cstdint>
#include <cstring>

#include "utf8.h"

namespace zefta {

std::size_t repair_utf8(const unsigned char* src, std::size_t n, bool at_end, unsigned char* dst, std::size_t* written) {
    std::size_t i = 0, o = 0;
    while (i < n) {
        // Eight ASCII bytes at a time: the common case in any text.
        if (i + 8 <= n) {
            std::uint64_t word;
            std::memcpy(&word, src + i, 8);
            if ((word & 0x8080808080808080ull) == 0) {
                std::memcpy(dst + o, &word, 8);
                i += 8, o += 8;
                continue;
            }
        }
        if (src[i] < 0x80) {
            dst[o++] = src[i++];
            continue;
        }
        const utf8_char c = decode_utf8(src + i, n - i);
        if (c.code_point == cut_short && !at_end) break;
        if (c.code_point == ill_formed || c.code_point == cut_short) {
            o += encode_utf8(replacement_character, dst + o);
        } else {
            std::memcpy(dst + o, src + i, c.length);
            o += c.length;
        }
        i += c.length;
    }
    *written = o;
    return i;
}

}  // namespace zefta
