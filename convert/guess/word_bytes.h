// The bytes of a jumble's line as mode g's decision reads them.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "convert/maps/letter_table.h"

namespace zefta::jumble {

inline constexpr unsigned char first_iso_letter = letter_table[0].iso;
inline constexpr unsigned char last_iso_letter = letter_table[letter_count - 1].iso;

constexpr bool is_iso_letter(unsigned char c) { return c >= first_iso_letter && c <= last_iso_letter; }
constexpr bool is_lower(unsigned char c) { return c >= 'a' && c <= 'z'; }
constexpr bool is_digit(unsigned char c) { return c >= '0' && c <= '9'; }
constexpr bool is_upper(unsigned char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool is_alnum(unsigned char c) { return is_digit(c) || is_lower(c) || is_upper(c); }
constexpr bool is_name_byte(unsigned char c) { return is_alnum(c) || c == '_'; }
constexpr bool is_blank(unsigned char c) { return c == ' ' || c == '\t'; }

// What each byte says about a word that holds it (jumble_decoder's byte kinds); an address mark
// (: or @) between words says that the line may hold an address.
inline constexpr unsigned char byte_never_hebrew = 1, byte_not_final_mark = 2, byte_letter = 4, byte_in_word = 8,
                               byte_joiner = 16, byte_before_conversion = 32, byte_address_mark = 64,
                               byte_line_feed = 128;

// A word's 64-bit FNV-1a: its low bits place it in a table, its high ones tell it from others
// there (never 0, which marks an empty place).
inline constexpr std::uint64_t fingerprint_basis = 0xCBF29CE484222325ull;
constexpr std::uint64_t fingerprint_step(std::uint64_t h, unsigned char c) { return (h ^ c) * 0x100000001B3ull; }
constexpr std::uint32_t tag_of(std::uint64_t fingerprint) { return static_cast<std::uint32_t>(fingerprint >> 32) | 1; }

// A set of bytes looked up in one step, where a search of the string would call the library.
struct byte_set {
    std::array<bool, 256> in{};
    constexpr explicit byte_set(std::string_view bytes) {
        for (char c : bytes) in[static_cast<unsigned char>(c)] = true;
    }
    constexpr bool has(unsigned char c) const { return in[c]; }
};

// The marks of a menu's access key, as in "_Open", "&Open" or "~Open": they join a word's
// letters and are no part of them.
inline constexpr byte_set access_key_marks("_&~");

}  // namespace zefta::jumble
