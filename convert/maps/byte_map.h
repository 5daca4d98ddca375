// The byte maps of the conversion modes, all built at compile time from the letter table.
#pragma once

#include <array>
#include <cstddef>

#include "convert/maps/letter_table.h"

namespace zefta {

struct byte_map {
    std::array<unsigned char, 256> to;

    constexpr unsigned char operator()(unsigned char b) const { return to[b]; }
    constexpr bool operator==(const byte_map&) const = default;
};

// Every byte to itself: mode v, and the start of every other map.
inline constexpr byte_map identity_map = [] {
    byte_map map{};
    for (std::size_t b = 0; b < 256; ++b) map.to[b] = static_cast<unsigned char>(b);
    return map;
}();

// Each letter's byte in one column becomes its byte in the other; all else stays.
constexpr byte_map letters_map(letter_column from, letter_column to) {
    byte_map map = identity_map;
    for (const letter& l : letter_table) map.to[l.*from] = l.*to;
    return map;
}

// Both directions at once. The two columns share no byte, so a byte moves at most once.
constexpr byte_map toggle_map(letter_column a, letter_column b) {
    byte_map map = letters_map(a, b);
    for (const letter& l : letter_table) map.to[l.*b] = l.*a;
    return map;
}

inline constexpr byte_map dos_to_iso = letters_map(&letter::pc, &letter::iso);
inline constexpr byte_map iso_to_dos = letters_map(&letter::iso, &letter::pc);
inline constexpr byte_map toggle_dos_iso = toggle_map(&letter::pc, &letter::iso);
inline constexpr byte_map toggle_old_pc_iso = toggle_map(&letter::old_pc, &letter::iso);

inline constexpr byte_map israeli_keys_to_iso = letters_map(&letter::israeli_key, &letter::iso);
inline constexpr byte_map israeli_keys_to_pc = letters_map(&letter::israeli_key, &letter::pc);
inline constexpr byte_map phonetic_keys_to_iso = letters_map(&letter::phonetic_key, &letter::iso);
inline constexpr byte_map phonetic_keys_to_pc = letters_map(&letter::phonetic_key, &letter::pc);
inline constexpr byte_map iso_to_phonetic_keys = letters_map(&letter::iso, &letter::phonetic_key);
inline constexpr byte_map pc_to_phonetic_keys = letters_map(&letter::pc, &letter::phonetic_key);
inline constexpr byte_map iso_to_expanded = letters_map(&letter::iso, &letter::expanded_phonetic);
inline constexpr byte_map pc_to_expanded = letters_map(&letter::pc, &letter::expanded_phonetic);

}  // namespace zefta
