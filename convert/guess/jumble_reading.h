// The two codings in which Hebrew words and Latin words share the same bytes: 7-bit old PC
// Hebrew and the keys of the Israeli layout typed with the keyboard set to English.
#pragma once

#include <array>
#include <utility>

#include "convert/maps/byte_map.h"
#include "convert/maps/letter_table.h"

namespace zefta {

struct jumble_reading {
    byte_map as_hebrew;                 // every byte as it reads in a Hebrew word (ISO 8859-8)
    std::array<bool, 256> in_word;      // the bytes a word is made of
    std::array<bool, 256> never_hebrew; // a word with one of these is not Hebrew
};

// Debian's xkb-data symbols/il: what these keys type when the layout is set to Hebrew.
inline constexpr std::array<std::pair<unsigned char, unsigned char>, 5> hebrew_layout_punctuation{{
    {'\'', ','}, {'/', '.'}, {'q', '/'}, {'w', '\''}, {'`', ';'},
}};

constexpr jumble_reading make_jumble_reading(letter_column column, bool with_layout_punctuation) {
    jumble_reading r{letters_map(column, &letter::iso), {}, {}};
    for (const letter& l : letter_table) r.in_word[l.*column] = true;
    if (with_layout_punctuation)
        for (auto [key, typed] : hebrew_layout_punctuation) {
            r.as_hebrew.to[key] = typed;
            r.in_word[key] = true;
        }
    for (unsigned char c = 'A'; c <= 'Z'; ++c) r.in_word[c] = r.never_hebrew[c] = true;
    for (unsigned char c = 'a'; c <= 'z'; ++c) r.in_word[c] = true;
    return r;
}

inline constexpr jumble_reading seven_bit_reading = make_jumble_reading(&letter::old_pc, false);
inline constexpr jumble_reading keyboard_reading = make_jumble_reading(&letter::israeli_key, true);

}  // namespace zefta
