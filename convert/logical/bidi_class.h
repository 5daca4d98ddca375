// The bidirectional character types that mode l tells apart, and the mirrored and paired
// brackets, for UTF-8 text and for the 8-bit Hebrew codings.
#pragma once

#include <array>
#include <cstddef>

#include "convert/maps/letter_table.h"

namespace zefta {

enum class bidi_class : unsigned char { L, R, EN, ES, ET, CS, NSM, WS, S, ON };

struct bidi_range {
    char32_t first;
    bidi_class cls;
};

struct code_pair {
    char32_t from, to;
};

}  // namespace zefta

#include "convert/logical/bidi_data.h"

namespace zefta {

constexpr bidi_class class_in_ranges(char32_t c) {
    std::size_t low = 0, high = std::size(bidi_ranges);  // the range holding c is in [low, high)
    while (high - low > 1) {
        const std::size_t mid = (low + high) / 2;
        if (bidi_ranges[mid].first <= c) low = mid; else high = mid;
    }
    return bidi_ranges[low].cls;
}

// Hebrew and the scripts before it without a search.
inline constexpr char32_t direct_classes_end = 0x800;
inline constexpr std::array<bidi_class, direct_classes_end> direct_classes = [] {
    std::array<bidi_class, direct_classes_end> t{};
    for (char32_t c = 0; c < direct_classes_end; ++c) t[c] = class_in_ranges(c);
    return t;
}();

constexpr bidi_class class_of(char32_t c) { return c < direct_classes_end ? direct_classes[c] : class_in_ranges(c); }

// The partner of c in a sorted pair list, or 0.
template <std::size_t n>
constexpr char32_t partner_in(const code_pair (&pairs)[n], char32_t c) {
    std::size_t low = 0, high = n;
    while (low < high) {
        const std::size_t mid = (low + high) / 2;
        if (pairs[mid].from < c) low = mid + 1; else high = mid;
    }
    return low < n && pairs[low].from == c ? pairs[low].to : 0;
}

// What a right-to-left display shows for c.
constexpr char32_t mirror_in_pairs(char32_t c) {
    const char32_t m = partner_in(mirror_pairs, c);
    return m ? m : c;
}

constexpr bool is_closer_in_pairs(char32_t c) {
    const char32_t m = partner_in(mirror_pairs, c);
    return m && partner_in(bracket_pairs, m) == c;
}

// ASCII without a search: the brackets of most text.
struct ascii_brackets {
    char32_t mirror[128];
    char32_t closer[128];
    bool closes[128];
};
inline constexpr ascii_brackets ascii_bracket_table = [] {
    ascii_brackets t{};
    for (char32_t c = 0; c < 128; ++c) {
        t.mirror[c] = mirror_in_pairs(c);
        t.closer[c] = partner_in(bracket_pairs, c);
        t.closes[c] = is_closer_in_pairs(c);
    }
    return t;
}();

constexpr char32_t mirror_of(char32_t c) { return c < 128 ? ascii_bracket_table.mirror[c] : mirror_in_pairs(c); }

// The closing bracket that pairs with the opening bracket c, or 0.
constexpr char32_t closer_of(char32_t c) {
    return c < 128 ? ascii_bracket_table.closer[c] : partner_in(bracket_pairs, c);
}

constexpr bool is_closer(char32_t c) { return c < 128 ? ascii_bracket_table.closes[c] : is_closer_in_pairs(c); }

// The 8-bit codings: ASCII as Unicode has it, the letters of PC and of ISO Hebrew right to
// left, and every other byte a neutral, since the two codings disagree on them.
inline constexpr std::array<bidi_class, 256> eight_bit_classes = [] {
    std::array<bidi_class, 256> t{};
    for (std::size_t b = 0; b < 256; ++b) t[b] = b < 128 ? class_of(static_cast<char32_t>(b)) : bidi_class::ON;
    for (const letter& l : letter_table) t[l.pc] = t[l.iso] = bidi_class::R;
    return t;
}();

inline constexpr std::array<bool, 256> eight_bit_letters = [] {
    std::array<bool, 256> t{};
    for (const letter& l : letter_table) t[l.pc] = t[l.iso] = true;
    return t;
}();

}  // namespace zefta
