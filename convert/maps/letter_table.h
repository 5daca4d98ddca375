// The 27 Hebrew letters and how each coding and key assignment writes them.
// Every byte map and every letter row of the help screen follows from here.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace zefta {

struct letter {
    std::string_view name;            // for readers of this table only
    unsigned char iso;                // ISO 8859-8
    unsigned char pc;                 // code page 862
    unsigned char old_pc;             // 7-bit, what ISO becomes when the eighth bit is stripped
    unsigned char israeli_key;        // key of the Israeli layout, keyboard set to English
    unsigned char phonetic_key;       // English phonetic assignment
    unsigned char expanded_phonetic;  // folding, not one-to-one
    int display_position;             // 1-27, alphabet order with each sofit after its regular form
};

inline constexpr std::size_t letter_count = 27;

// Indexed by letter index: code-page order, each sofit form before its regular form.
inline constexpr std::array<letter, letter_count> letter_table{{
    {"aleph",       224, 128,  96, 't', 'a',  '`',  1},
    {"bet",         225, 129,  97, 'c', 'b',  'b',  2},
    {"gimel",       226, 130,  98, 'd', 'g',  'g',  3},
    {"dalet",       227, 131,  99, 's', 'd',  'd',  4},
    {"he",          228, 132, 100, 'v', 'h',  'h',  5},
    {"vav",         229, 133, 101, 'u', 'w',  'w',  6},
    {"zayin",       230, 134, 102, 'z', 'z',  'z',  7},
    {"het",         231, 135, 103, 'j', 'j',  'j',  8},
    {"tet",         232, 136, 104, 'y', 'f',  'f',  9},
    {"yod",         233, 137, 105, 'h', 'y',  'y', 10},
    {"kaf sofit",   234, 138, 106, 'l', ']',  'k', 12},
    {"kaf",         235, 139, 107, 'f', 'k',  'k', 11},
    {"lamed",       236, 140, 108, 'k', 'l',  'l', 13},
    {"mem sofit",   237, 141, 109, 'o', '\\', 'm', 15},
    {"mem",         238, 142, 110, 'n', 'm',  'm', 14},
    {"nun sofit",   239, 143, 111, 'i', '}',  'n', 17},
    {"nun",         240, 144, 112, 'b', 'n',  'n', 16},
    {"samekh",      241, 145, 113, 'x', 'o',  's', 18},
    {"ayin",        242, 146, 114, 'g', 'u', '\'', 19},
    {"pe sofit",    243, 147, 115, ';', '[',  'p', 21},
    {"pe",          244, 148, 116, 'p', 'p',  'p', 20},
    {"tsadi sofit", 245, 149, 117, '.', '{',  'z', 23},
    {"tsadi",       246, 150, 118, 'm', 'x',  'z', 22},
    {"qof",         247, 151, 119, 'e', 'q',  'q', 24},
    {"resh",        248, 152, 120, 'r', 'r',  'r', 25},
    {"shin",        249, 153, 121, 'a', 'c',  's', 26},
    {"tav",         250, 154, 122, ',', 't',  't', 27},
}};

// A column of the table: one byte for every letter.
using letter_column = unsigned char letter::*;

constexpr const letter& letter_at(std::size_t index) { return letter_table.at(index); }

// The letter whose entry in the column is this byte, if any.
constexpr std::optional<std::size_t> letter_index(letter_column column, unsigned char byte) {
    for (std::size_t n = 0; n < letter_count; ++n)
        if (letter_table[n].*column == byte) return n;
    return std::nullopt;
}

constexpr std::optional<std::size_t> iso_letter(unsigned char b) { return letter_index(&letter::iso, b); }
constexpr std::optional<std::size_t> pc_letter(unsigned char b) { return letter_index(&letter::pc, b); }
constexpr std::optional<std::size_t> israeli_key_letter(unsigned char b) {
    return letter_index(&letter::israeli_key, b);
}
constexpr std::optional<std::size_t> phonetic_key_letter(unsigned char b) {
    return letter_index(&letter::phonetic_key, b);
}
constexpr unsigned char expanded_phonetic(std::size_t index) { return letter_at(index).expanded_phonetic; }

// Letter indexes in display order.
inline constexpr std::array<std::size_t, letter_count> display_order = [] {
    std::array<std::size_t, letter_count> order{};
    for (std::size_t n = 0; n < letter_count; ++n)
        order.at(static_cast<std::size_t>(letter_table[n].display_position - 1)) = n;
    return order;
}();

using display_row = std::array<unsigned char, letter_count>;

// One column read in display order: a letter row of the help screen.
constexpr display_row row_in_display_order(letter_column column) {
    display_row row{};
    for (std::size_t i = 0; i < letter_count; ++i) row[i] = letter_table[display_order[i]].*column;
    return row;
}

inline constexpr display_row pc_row = row_in_display_order(&letter::pc);
inline constexpr display_row iso_row = row_in_display_order(&letter::iso);
inline constexpr display_row israeli_row = row_in_display_order(&letter::israeli_key);
inline constexpr display_row phonetic_row = row_in_display_order(&letter::phonetic_key);

}  // namespace zefta
