// Splitting: where a word of a line begins and ends. A word is a run of word bytes, with ', " or
// the _, & or ~ of a menu's access key between two of them; these rules cut it shorter or start it
// later, and keep some pieces whole as they are typed (vetoes). Each looks at the word found from
// i to j, whose bytes' kinds together are bits, in text from the line's start on.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "convert/guess/jumble_reading.h"
#include "convert/guess/word_bytes.h"
#include "convert/guess/word_context.h"
#include "convert/guess/word_lists.h"
#include "convert/guess/word_model.h"

namespace zefta::jumble {

using byte_kinds = std::array<unsigned char, 256>;

// Where an entity of markup that starts at at, after its &, ends past its semicolon, as in &lt;
// or &lrm;; 0 where none does. An entity stays whole; typed, its semicolon is no final pe.
std::size_t entity_end(std::string_view text, std::size_t at);

// The length of a printf conversion at the start of the piece; a letter that starts no printf
// conversion is one of strftime's, as in %l:%M, unless digits stand before it: then the
// digits were all of it, as in Qt's %3Mpx.
std::size_t conversion_length(std::string_view piece, bool after_digit);

// printf flags, width and precision between % and its conversion letter, with strftime's flags,
// as in %_d or %^a; before them, the name of a Python conversion, as in %(count)d.
inline bool after_percent(std::string_view line, std::size_t at) {
    static constexpr byte_set flags(".$+#-'_^0123456789");
    while (at > 0 && flags.has(line[at - 1])) --at;
    if (at > 0 && line[at - 1] == ')') {
        std::size_t open = at - 1;
        while (open > 0 && is_name_byte(line[open - 1])) --open;
        if (open > 0 && open < at - 1 && line[open - 1] == '(') at = open - 1;
    }
    return at > 0 && line[at - 1] == '%';
}

// A final form opens no Hebrew word: its key before letters, or before a joiner and a letter, is
// the mark, as in ;"nafur,". kind: the byte at i's.
inline bool final_key_before_letters(const byte_kinds& kinds, const std::array<bool, 256>& opens_no_word,
                                     const unsigned char* bytes, std::size_t size, std::size_t i, unsigned kind) {
    return !(kind & byte_not_final_mark) && opens_no_word[bytes[i]] && i + 1 < size &&
           ((kinds[bytes[i + 1]] & byte_letter) ||
            ((kinds[bytes[i + 1]] & byte_joiner) && i + 2 < size && (kinds[bytes[i + 2]] & byte_letter)));
}

// Read from the keys a slash is a word's byte, but one before a capital, as in תקליטור/DVD, stands
// between two words: where the word ends, or j.
inline std::size_t slash_before_capital(const byte_kinds& kinds, const unsigned char* bytes, std::size_t i, std::size_t j,
                                        unsigned bits) {
    if (!(bits & byte_never_hebrew) || !(kinds['/'] & byte_in_word)) return j;
    std::size_t k = i + 1;
    while (k + 1 < j && !(bytes[k] == '/' && is_upper(bytes[k + 1]))) ++k;
    return k + 1 < j ? k : j;
}

// A prefix joined to a name, as in הFileZilla or שSSL, is a word of its own; not a letter that
// English or TeX puts before a name, as in eBay, iPod, vCard, aMule, kHz or nLeftarrow, nor one it
// puts before capitals, as in cURL, sRGB, uTP or aMSN.
inline bool prefix_before_name(const jumble_reading& reading, const unsigned char* bytes, std::size_t i, std::size_t j,
                               unsigned bits) {
    static constexpr byte_set before_name("aceghikmnpsuvx"), before_capitals("acghimnqsu");
    return (bits & byte_never_hebrew) && j - i > 2 && is_upper(bytes[i + 1]) && is_alnum(bytes[i + 2]) &&
           !(is_upper(bytes[i + 2]) ? before_capitals : before_name).has(bytes[i]) &&
           joins_front(reading.as_hebrew(bytes[i]));
}

// Read from the keys a slash is Hebrew's full stop, but one that touches a placeholder or a number,
// as in פיקסלים/%s or %s/שניה, was typed in English: before the placeholder,
inline bool slash_before_placeholder(std::string_view text, std::size_t i, std::size_t j) {
    return text[j - 1] == '/' && j - i > 1 && j < text.size() && text[j] == '%';
}

// and after a name or a number, where the word starts past it.
inline bool slash_after_name(const byte_kinds& kinds, std::string_view text, std::size_t i, std::size_t j) {
    return text[i] == '/' && j - i > 1 && i > 0 && is_alnum(text[i - 1]) && (kinds['/'] & byte_in_word);
}

// Read from the keys, the marks after a word in double quotes, as in "xmpp". or "gg", follow the
// closing quote: they are no letters of an abbreviation. Where the word ends, or j.
inline std::size_t before_closing_quote(const byte_kinds& kinds, std::string_view text, std::size_t i, std::size_t j,
                                        unsigned bits) {
    if (!(bits & byte_joiner) || i == 0 || text[i - 1] != '"') return j;
    std::size_t k = j;
    while (k > i && !(kinds[static_cast<unsigned char>(text[k - 1])] & byte_not_final_mark)) --k;
    return k < j && k > i + 1 && text[k - 1] == '"' ? k - 1 : j;
}

// An entity of markup after its &, as in &gt;, stays whole: where it ends, or 0. before: the kind
// of the byte before i.
inline std::size_t entity_after_ampersand(std::string_view text, std::size_t i, unsigned before) {
    return (before & byte_joiner) && text[i - 1] == '&' ? entity_end(text, i) : 0;
}

// The name of a Python conversion, as in %(count)d, stays whole: where it ends, or 0.
inline std::size_t python_conversion_name(std::string_view text, std::size_t i, unsigned before) {
    if (!(before & byte_before_conversion) || text[i - 1] != '(' || i <= 1 || text[i - 2] != '%') return 0;
    std::size_t close = i;
    while (close < text.size() && is_name_byte(text[close])) ++close;
    return close > i && close < text.size() && text[close] == ')' ? close : 0;
}

// A conversion after its %, flags and width, as in %s or %-5d, stays whole: its length, or 0. A
// name between two %, as in %artist% or %title%, is a placeholder of its own; not a conversion
// letter before a Hebrew word, as in %sחודש%s.
inline std::size_t conversion_after_percent(const jumble_reading& reading, bool visual, std::string_view text, std::size_t i,
                                            std::size_t j, unsigned before) {
    if (!(before & byte_before_conversion) || !after_percent(text, i)) return 0;
    std::size_t n = conversion_length(text.substr(i, j - i), is_digit(text[i - 1]));
    if (text[i - 1] == '%' && j < text.size() && text[j] == '%' && j - i > 1 &&
        (n != 1 || !reads_as_hebrew_word(reading, visual, text.substr(i + 1, j - i - 1))))
        n = j - i;
    return n;
}

// Visual order puts the conversion before its %: the word stays whole.
inline bool conversion_before_percent(bool visual, std::string_view text, std::size_t i, std::size_t j) {
    if (!visual || j >= text.size() || text[j] != '%') return false;
    const std::string conversion(text.rend() - static_cast<std::ptrdiff_t>(j), text.rend() - static_cast<std::ptrdiff_t>(i));
    return conversion_length(conversion, false) == conversion.size();
}

}  // namespace zefta::jumble
