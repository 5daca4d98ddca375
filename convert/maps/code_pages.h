// The 8-bit Hebrew codings as whole codings: the Unicode character of every byte, and back.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

#include "convert/maps/code_page_data.h"
#include "convert/maps/letter_table.h"

namespace zefta {

inline constexpr char32_t no_character = 0xFFFFFFFF;  // a byte the coding leaves undefined
inline constexpr char32_t first_hebrew_letter = 0x05D0;  // aleph; the 27 follow in letter index order

struct code_page {
    std::array<char32_t, 256> to_unicode;
    letter_column letters;  // where the letter table has this coding's letters
    struct entry {
        char32_t code_point;
        unsigned char byte;
    };
    std::array<entry, 128> upper_half;  // the defined bytes 128-255 by code point, then unused entries
    std::size_t upper_count;
};

template <std::size_t count>
constexpr code_page make_code_page(letter_column letters,
                                   const std::array<code_page_data::byte_character, count>& others) {
    code_page page{};
    page.letters = letters;
    page.to_unicode.fill(no_character);
    for (char32_t b = 0; b < 128; ++b) page.to_unicode[b] = b;
    for (std::size_t n = 0; n < letter_count; ++n)
        page.to_unicode[letter_table[n].*letters] = first_hebrew_letter + static_cast<char32_t>(n);
    for (const auto& o : others) page.to_unicode[o.byte] = o.code_point;
    for (std::size_t b = 128; b < 256; ++b)
        if (page.to_unicode[b] != no_character)
            page.upper_half[page.upper_count++] = {page.to_unicode[b], static_cast<unsigned char>(b)};
    std::sort(page.upper_half.begin(), page.upper_half.begin() + static_cast<std::ptrdiff_t>(page.upper_count),
              [](const auto& a, const auto& b) { return a.code_point < b.code_point; });
    return page;
}

inline constexpr code_page iso_8859_8 = make_code_page(&letter::iso, code_page_data::iso_8859_8);
inline constexpr code_page code_page_862 = make_code_page(&letter::pc, code_page_data::code_page_862);
// Its letters sit where ISO Hebrew has them.
inline constexpr code_page windows_1255 = make_code_page(&letter::iso, code_page_data::windows_1255);

// The byte of the character in the coding, if it has one.
constexpr std::optional<unsigned char> byte_of(const code_page& page, char32_t c) {
    if (c < 128) return static_cast<unsigned char>(c);
    const auto end = page.upper_half.begin() + page.upper_count;
    const auto at = std::lower_bound(page.upper_half.begin(), end, c,
                                      [](const code_page::entry& e, char32_t v) { return e.code_point < v; });
    if (at == end || at->code_point != c) return std::nullopt;
    return at->byte;
}

// Points and cantillation marks: no coding here has a byte for them, and text reads without them.
constexpr bool is_hebrew_mark(char32_t c) {
    for (const auto& [first, last] : code_page_data::hebrew_marks)
        if (c >= first && c <= last) return true;
    return false;
}

}  // namespace zefta
