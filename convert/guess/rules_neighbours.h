// Classifying, the technical neighbours: a word kept as it is typed for the bytes beside it, as a
// name, an option, an address, a placeholder or markup. Vetoes: a word they keep has no say in
// the line's language.
#pragma once

#include <cstddef>
#include <string_view>

#include "convert/guess/word_bytes.h"
#include "convert/guess/word_context.h"

namespace zefta::jumble {

// The word is inside an element of code with no blank in it, as in <code>rev_id</code>,
// <kbd>new</kbd> or <code>wp-config.php</code>: a name or what is typed, seldom Hebrew.
bool in_code_element(std::string_view line, std::size_t begin, std::size_t end);

// The rules of looks_technical, for a word with one of their bytes beside it.
bool technical_beside(line_facts& facts, std::size_t begin, std::size_t end, unsigned char before,
                      unsigned char after, bool numbered_hebrew);

// Names, options, addresses and markup keep Latin letters whatever the letters say; a Hebrew word
// that a number ends, as in תאריך1, is read by its letters. The token is looked at only where it
// counts: most lines hold no address and most words touch no slash. Inline, and the rules apart:
// it is called for every word, and most words need none of them.
[[gnu::always_inline]] inline bool looks_technical(line_facts& facts, std::size_t begin, std::size_t end,
                                                   bool numbered_hebrew) {
    const std::string_view line = facts.line;
    if (facts.address_in_line && facts.token_around(begin, end) == token_kind::address) return true;
    // Read from the keys, a slash is a word's byte (Hebrew's full stop): the name of a closing
    // tag, as in </td>, is looked at behind it.
    if (line[begin] == '/' && end - begin > 1 && begin > 0 && line[begin - 1] == '<') ++begin;
    const unsigned char before = begin > 0 ? line[begin - 1] : ' ';
    const unsigned char after = end < line.size() ? line[end] : ' ';
    // Every rule but one needs one of these beside the word, and most words have neither; the one
    // is the whole text of an element of code, as in <kbd>new</kbd>, between > and <.
    static constexpr byte_set technical_before("0123456789\\$@{=~<_./-+*^\""), technical_after("0123456789@={}(+_./:-*^$");
    if (!technical_before.has(before) && !technical_after.has(after))
        return before == '>' && after == '<' && in_code_element(line, begin, end);
    return technical_beside(facts, begin, end, before, after, numbered_hebrew);
}

}  // namespace zefta::jumble
