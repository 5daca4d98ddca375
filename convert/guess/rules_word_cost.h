// A word's cost: by how many bits its Hebrew reading is the likelier. Its letters and marks alone
// are weighed once for the text (letters_gain); its place in the line each time it stands
// (weigh_in_line). Weights only: the best path decides.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "convert/guess/costs.h"
#include "convert/guess/jumble_reading.h"
#include "convert/guess/word_bytes.h"
#include "convert/guess/word_context.h"

namespace zefta::jumble {

// By how many bits the letters and marks read better as Hebrew, iso, than as they are, latin (its
// access keys' marks left out). listed: a word of the Hebrew reading is in the word list.
double letters_gain(std::string_view latin, std::string_view iso, bool grave_is_letter, bool& listed);

// Its letters without the marks around them, as in "gitg,", are three or more in lower case, and
// in neither word list: a name, if a line of English writes it.
bool may_be_latin_name(const jumble_reading& reading, bool visual, std::string_view text);

// A key of a final letter that ends a word before markup, as in vhuo.</small>, may be the full
// stop, comma or semicolon that it types in English mode, typed with the tag: by how many bits
// the Hebrew word reads better with it as that mark.
double mark_before_markup(std::string_view text, const jumble_reading& reading);

// An English word that joins two names, as in "Sender and Return-Path" or "Dash to Dock".
inline bool joins_names(std::string_view line, const word& w) {
    // A name, not a cell, as in "True אם A1" typed.
    if (w.end + 2 >= line.size() || !is_upper(line[w.end + 1]) || line[w.end] != ' ' || w.begin < 2 || line[w.begin - 1] != ' ' ||
        !(is_lower(line[w.end + 2]) || is_upper(line[w.end + 2])))
        return false;
    std::size_t name = w.begin - 1;
    while (name > 0 && !is_blank(line[name - 1])) --name;
    while (name + 1 < w.begin && (line[name] == '(' || line[name] == '"' || line[name] == '\'')) ++name;
    return is_upper(line[name]) && in_list(name_joiners, line.substr(w.begin, w.end - w.begin));
}

// Whether an apostrophe that opens a quote, one after a blank or at the start, stands before
// the byte at with none after it.
inline bool in_quote(std::string_view line, std::size_t at) {
    const std::size_t quote = line.substr(0, at).rfind('\'');
    return quote != std::string_view::npos && (quote == 0 || is_blank(line[quote - 1]) || line[quote - 1] == '(');
}

// A letter with a geresh after it counts, as in "כיתה ד'" or "אדר א'"; English puts an apostrophe
// after a letter alone only where it closes a quote, as in 'account x'. Typed, the geresh is a
// letter's key (w), a word's last byte, and not one of a name's letters before a hyphen or a
// colon, as in rw- or mw:Help.
inline bool counted_letter(const jumble_reading& reading, std::string_view line, const word& w, std::string_view text,
                           char after) {
    static constexpr byte_set after_typed_geresh(" \t\r\n,;)]\"");
    if (text.size() > 2 || !(w.begin == 0 || is_blank(line[w.begin - 1]) || line[w.begin - 1] == '(')) return false;
    const bool typed = reading.in_word['\''];
    const std::size_t past = typed ? w.end : w.end + 1;
    const bool geresh_after = typed ? text.size() == 2 && reading.as_hebrew(static_cast<unsigned char>(text[1])) == '\''
                                    : after == '\'' && text.size() == 1 && !in_quote(line, w.begin);
    return geresh_after && (past == line.size() || (typed ? after_typed_geresh.has(line[past]) : !is_alnum(line[past])));
}

// A gender's or a plural's ending after a slash, as in שופט/ת, תלמיד/ה, תן/י or מפת/ות: after a
// word of letters, at the end of the token. Typed, the slash is a letter's key (q), inside the word.
inline bool gender_ending(const jumble_reading& reading, std::string_view line, const word& w, std::string_view text) {
    const auto iso = [&](std::size_t at) { return reading.as_hebrew(static_cast<unsigned char>(line[at])); };
    const bool typed = reading.in_word['q'] && reading.as_hebrew('q') == '/';
    const std::size_t slash_in = typed ? text.rfind('q') : std::string_view::npos;
    if (typed ? slash_in == std::string_view::npos || slash_in < 2 : w.begin < 3 || line[w.begin - 1] != '/') return false;
    const std::size_t slash = typed ? w.begin + slash_in : w.begin - 1;
    if (!is_iso_letter(iso(slash - 1)) || !is_iso_letter(iso(slash - 2))) return false;
    const std::size_t ending = typed ? w.end - slash - 1 : text.size();
    if (ending == 0 || ending > 2 || (w.end < line.size() && (is_alnum(line[w.end]) || line[w.end] == '/'))) return false;
    const unsigned char last = iso(w.end - 1);
    if (ending == 1) return last == 0xfa || last == 0xe4 || last == 0xe9;  // ת, ה, י
    const unsigned char first = iso(w.end - 2);
    return (first == 0xe5 && last == 0xfa) || (first == 0xe9 && (last == 0xed || last == 0xfa));  // ות, ים, ית
}

// A lone prefix letter before a hyphen or a capital, as in "the-DNS" or הFileZilla in visual
// order; before a comma it is a name, as in "sides a, b".
inline bool prefix_before_mark(const jumble_reading& reading, std::string_view line, const word& w, char after) {
    return (after == '-' || after == ',' || is_upper(after)) && is_lone_prefix(reading, line, w);
}

// A prefix against a placeholder, as in ב%s or ל%(name)s: English seldom puts a letter there
// (v%s, a version), and n%10 is arithmetic.
inline bool prefix_before_placeholder(const jumble_reading& reading, std::string_view line, const word& w, char after) {
    return after == '%' && w.end + 1 < line.size() && is_lone_prefix(reading, line, w) &&
           (is_lower(line[w.end + 1]) || is_upper(line[w.end + 1]) || line[w.end + 1] == '(');
}

// What the bytes around a word that may be either language say of it. marked: a byte beside it
// is no blank, and no line end. Inline: it is called for every word, from one place.
[[gnu::always_inline]] inline void weigh_in_line(const jumble_reading& reading, std::string_view line, word& w,
                                                 bool numbered_hebrew, bool marked) {
    const std::string_view text(line.data() + w.begin, w.end - w.begin);
    if (numbered_hebrew) w.hebrew_gain -= numbered_word_bits;
    // Read as the text reads its other words, so that what it learns of them counts this one.
    if (joins_names(line, w)) w.hebrew_gain -= joined_names_bits;
    const char after = w.end < line.size() ? line[w.end] : ' ';
    // A final key before a tag; also before the brace that closes a case's text in an ICU message,
    // as in ".}other{".
    if (marked && (after == '<' || after == '}') && text.size() > 1 && (text.back() == '.' || text.back() == ',' || text.back() == ';')) {
        const double better = mark_before_markup(text, reading) - (text.back() != '.' ? final_key_before_markup_bits : 0);
        w.mark_at_end = better > 0;
        w.hebrew_gain += std::max(better, 0.0);
    }
    if (counted_letter(reading, line, w, text, after)) w.hebrew_gain += counted_letter_bits;
    if (gender_ending(reading, line, w, text)) w.hebrew_gain += gender_ending_bits;
    if (!marked) return;
    if (prefix_before_mark(reading, line, w, after)) w.hebrew_gain = after == ',' ? -comma_prefix_bits : hyphen_prefix_bits;
    if (prefix_before_placeholder(reading, line, w, after)) w.hebrew_gain = hyphen_prefix_bits;
}

}  // namespace zefta::jumble
