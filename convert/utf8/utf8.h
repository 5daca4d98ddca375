// One character of UTF-8 at a time, strictly by RFC 3629: no overlong forms, no surrogates,
// nothing past U+10FFFF.
#pragma once

#include <cstddef>

namespace zefta {

inline constexpr char32_t replacement_character = 0xFFFD;
inline constexpr char32_t byte_order_mark = 0xFEFF;
inline constexpr std::size_t utf8_max_length = 4;

// Writes the 1-4 bytes of c, which must be a Unicode scalar value, and returns how many.
constexpr std::size_t encode_utf8(char32_t c, unsigned char* out) {
    if (c < 0x80) {
        out[0] = static_cast<unsigned char>(c);
        return 1;
    }
    if (c < 0x800) {
        out[0] = static_cast<unsigned char>(0xC0 | c >> 6);
        out[1] = static_cast<unsigned char>(0x80 | (c & 0x3F));
        return 2;
    }
    if (c < 0x10000) {
        out[0] = static_cast<unsigned char>(0xE0 | c >> 12);
        out[1] = static_cast<unsigned char>(0x80 | (c >> 6 & 0x3F));
        out[2] = static_cast<unsigned char>(0x80 | (c & 0x3F));
        return 3;
    }
    out[0] = static_cast<unsigned char>(0xF0 | c >> 18);
    out[1] = static_cast<unsigned char>(0x80 | (c >> 12 & 0x3F));
    out[2] = static_cast<unsigned char>(0x80 | (c >> 6 & 0x3F));
    out[3] = static_cast<unsigned char>(0x80 | (c & 0x3F));
    return 4;
}

// What decode_utf8 gives instead of a character.
inline constexpr char32_t ill_formed = 0xFFFFFFFF;  // a maximal ill-formed subpart: one replacement
inline constexpr char32_t cut_short = 0xFFFFFFFE;   // the bytes end inside a sequence that may go on

struct utf8_char {
    char32_t code_point;  // or ill_formed or cut_short
    std::size_t length;   // bytes taken, at least 1
};

// Decodes the character at p, n >= 1 bytes available. An ill-formed sequence ends before the
// first byte that cannot continue it, as Unicode recommends, so that byte starts anew.
constexpr utf8_char decode_utf8(const unsigned char* p, std::size_t n) {
    const unsigned char lead = p[0];
    if (lead < 0x80) return {lead, 1};
    std::size_t length;
    char32_t c;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte; later ones are 80-BF
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, c = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;   // shorter forms are overlong
        if (lead == 0xED) high = 0x9F;  // past it lie the surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, c = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // past it lies U+10FFFF
    } else {
        return {ill_formed, 1};
    }
    for (std::size_t k = 1; k < length; ++k) {
        if (k == n) return {cut_short, k};
        if (p[k] < low || p[k] > high) return {ill_formed, k};
        c = c << 6 | (p[k] & 0x3F);
        low = 0x80, high = 0xBF;
    }
    return {c, length};
}

}  // namespace zefta
