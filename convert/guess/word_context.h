// What the stages of mode g's decision ask alike of a word and the line around it.
#pragma once

#include <cstddef>
#include <string_view>

#include "convert/guess/jumble_reading.h"
#include "convert/guess/word_bytes.h"
#include "convert/guess/word_decision.h"
#include "convert/guess/word_lists.h"
#include "convert/guess/word_model.h"

namespace zefta::jumble {

using word = jumble_decoder::word;

// No letter or digit against the marks around the word, as there is in the ending of "נפטר(ה)".
inline bool free_of_neighbours(std::string_view line, const word& w) {
    return !(w.begin > 1 && is_alnum(line[w.begin - 2])) && !(w.end + 1 < line.size() && is_alnum(line[w.end + 1]));
}

// A modifier key that a chord writes in lower case, as in ctrl+click or ctrl-Z, and a key name
// alone, as in "לחץ ctrl"; its letters read as no word of either language.
inline bool is_chord_key(std::string_view name) { return in_list(modifier_keys, name); }

inline bool is_tag_name(std::string_view name) { return in_list(lone_tags, name); }

// A letter alone that joins the front of a word, as "the" does in Hebrew; not one that a hyphen
// joins to a letter alone, as in the range a-z or the pattern d-m-y, nor one that a bracket
// closes, as the ending in "נפטר(ה)". Inline: it is asked of every word, and most are longer.
inline bool is_lone_prefix(const jumble_reading& reading, std::string_view line, const word& w) {
    if (w.end - w.begin != 1 || !joins_front(reading.as_hebrew(static_cast<unsigned char>(line[w.begin])))) return false;
    if (w.end == line.size()) return true;
    static constexpr byte_set closing(")]}");
    const bool letter_after = w.end + 1 < line.size() && line[w.end] == '-' && is_lower(line[w.end + 1]) &&
                              (w.end + 2 == line.size() || !is_alnum(line[w.end + 2]));
    return !letter_after && !closing.has(line[w.end]);
}

// Whether the letters, read as Hebrew, are a listed word; none is longer than 32 letters.
bool reads_as_hebrew_word(const jumble_reading& reading, bool visual, std::string_view text);

// How far beside a word the rules look for the element or the tag that holds it. A line with no
// blanks, as a list of addresses joined by commas, would else be read whole for each of its
// words; what tells an element or a tag stands near its words.
inline constexpr std::size_t token_reach = 256;

// What the rules ask of a line as a whole, found once for all of its words, which ask in order.
class line_facts {
public:
    line_facts(std::string_view text, bool address) : line(text), address_in_line(address) {}

    // The kind of the token that holds the bytes from begin to end, which are no blanks: plain
    // past where an address ends. The words of a token share it, and a token may be the whole
    // line.
    token_kind token_around(std::size_t begin, std::size_t end);

    const std::string_view line;
    const bool address_in_line;

private:
    std::size_t token_start_ = 0, token_end_ = 0, kind_ends_ = 0;
    token_kind kind_ = token_kind::plain;
};

}  // namespace zefta::jumble
