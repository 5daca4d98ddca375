// The kinds of Hebrew words, and the words, that word_order.cpp weighs the order of a line's words by.
#pragma once

#include <cstdint>
#include <string_view>

namespace zefta {

using word_kind = std::uint16_t;

// A word of listed_words, by its place there.
constexpr word_kind listed(int n) { return static_cast<word_kind>(n); }
// By its first or last letter, in ISO 8859-8.
constexpr word_kind first(char letter) { return static_cast<word_kind>(256 + static_cast<unsigned char>(letter) - 0xE0); }
constexpr word_kind last(char letter) { return static_cast<word_kind>(288 + static_cast<unsigned char>(letter) - 0xE0); }
// The plural endings -im and -ot and the adjective ending -it.
constexpr word_kind ending(int n) { return static_cast<word_kind>(320 + n); }
inline constexpr word_kind short_kind = 324;  // one or two letters

struct kind_weight {
    word_kind kind;
    int weight;
};

// Sorted by before, then after.
struct pair_weight {
    word_kind before, after;
    int weight;
};

// A word or a pair of words, in ISO 8859-8, that weighs by itself.
struct word_weight {
    std::string_view word;
    int weight;
};

struct word_pair_weight {
    std::string_view before, after;
    int weight;
};

}  // namespace zefta
