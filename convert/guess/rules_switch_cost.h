// The cost of a change of language between two words: fewer or more bits by what stands between
// them. Weights only: the best path decides.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "convert/guess/costs.h"
#include "convert/guess/jumble_reading.h"
#include "convert/guess/word_bytes.h"
#include "convert/guess/word_context.h"

namespace zefta::jumble {

inline bool alnum_between(std::string_view line, std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i)
        if (is_alnum(line[i])) return true;
    return false;
}

// A word alone in brackets or quotes; not an ending in brackets, as in "נפטר(ה)".
inline bool set_apart(std::string_view line, const word& w) {
    static constexpr byte_set opening("([{'\"<"), closing(")]}'\">");
    return w.begin > 0 && w.end < line.size() && opening.has(line[w.begin - 1]) && closing.has(line[w.end]) &&
           free_of_neighbours(line, w);
}

// An ending in brackets, as in "עמוד(ים)": the word and the ending are of one language. Visual
// order puts the ending before the word.
inline bool is_bracketed_ending(std::string_view line, const word& previous, const word& w) {
    if (w.begin != previous.end + 1) return false;
    if (line[previous.end] == '(') return w.end < line.size() && line[w.end] == ')';
    return line[previous.end] == ')' && previous.begin > 0 && line[previous.begin - 1] == '(';
}

// Words joined by a hyphen, a slash, a backslash or a colon, as in gdk-pixbuf, read/write or
// yelp:document; not a lone prefix before its hyphen, as in "the-DNS".
inline bool joined(std::string_view line, const word& previous, const word& w, bool lone_prefix) {
    const char joint = line[previous.end];
    return (w.begin == previous.end + 1 && ((joint == '-' && !lone_prefix) || joint == '/' || joint == '\\' || joint == ':')) ||
           is_bracketed_ending(line, previous, w);
}

// A lone prefix letter written apart joins the Latin word after it, as in "the panasonic", or a
// placeholder, as in "ב %s ב %s": not a prefix after that.
inline bool prefix_before_latin(const jumble_reading& reading, std::string_view line, const word& previous, const word& w,
                                bool lone_prefix) {
    return lone_prefix && (!is_lone_prefix(reading, line, w) || !alnum_between(line, previous.end, w.begin));
}

// Into English and into Hebrew, what a change of language from previous to w costs; most words
// stand a blank apart. Inline: it is called for every word, from one place.
inline std::array<float, 2> change_bits(const jumble_reading& reading, std::string_view line, const word& previous,
                                        const word& w) {
    const char joint = line[previous.end];
    const bool lone_prefix = is_lone_prefix(reading, line, previous);
    const bool next_to = w.begin == previous.end + 1;
    double switch_bits = language_switch_bits;
    if (!(next_to && joint == ' '))
        switch_bits = joined(line, previous, w, lone_prefix)                   ? joined_switch_bits
                      : set_apart(line, w) || set_apart(line, previous) ? aside_switch_bits
                                                                        : language_switch_bits;
    return {static_cast<float>(prefix_before_latin(reading, line, previous, w, lone_prefix) ? switch_bits - prefix_switch_bits
                                                                                          : switch_bits),
            static_cast<float>(switch_bits)};
}

}  // namespace zefta::jumble
