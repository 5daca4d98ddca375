// The loop over a word's bytes, the split's hottest: where a word that starts at a word's byte
// ends, the kinds of its bytes together and its fingerprint, in one pass.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "convert/guess/rules_split.h"
#include "convert/guess/word_bytes.h"

namespace zefta::jumble {

struct scanned_word {
    std::size_t end;           // past its last byte
    unsigned bits;             // the kinds of its bytes together
    unsigned after;            // the kind of the byte at end; 0 at the text's end
    std::uint64_t fingerprint;
};

// Whether the byte at p, of kind next that no word holds, ends the word before it: all but a
// joiner between two word bytes; not the & of an entity, as in חדש&gt;.
inline bool ends_word(const byte_kinds& kinds, std::string_view text, const unsigned char* p, unsigned next) {
    const auto* const bytes = reinterpret_cast<const unsigned char*>(text.data());
    const auto at = static_cast<std::size_t>(p - bytes);
    return !(next & byte_joiner) || at + 1 == text.size() || !(kinds[p[1]] & byte_in_word) ||
           (*p == '&' && entity_end(text, at + 1) != 0);
}

// The word that starts at begin, a word's byte of kind kind. to_size: the text may end inside a
// word. Where it ends on a byte that no word holds, no look at its size is needed: that byte
// ends every word.
template <bool to_size>
[[gnu::always_inline]] inline scanned_word scan_word(const byte_kinds& kinds, std::string_view text, std::size_t begin,
                                                     unsigned kind) {
    const auto* const bytes = reinterpret_cast<const unsigned char*>(text.data());
    const unsigned char* const end = bytes + text.size();
    const unsigned char* p = bytes + begin;  // the word's last byte so far
    unsigned bits = kind;
    std::uint64_t fingerprint = fingerprint_step(fingerprint_basis, *p);
    while (true) {
        // Two bytes a round where the text's end needs no look: half the loop's own steps.
        if (!to_size) {
            const unsigned char c = p[1];
            const unsigned next = kinds[c];
            if (!(next & byte_in_word)) [[unlikely]] {
                if (ends_word(kinds, text, p + 1, next)) return {static_cast<std::size_t>(p + 1 - bytes), bits, next, fingerprint};
            }
            bits |= next;
            fingerprint = fingerprint_step(fingerprint, c);
            ++p;
        } else if (p + 1 == end) {
            return {text.size(), bits, 0, fingerprint};
        }
        const unsigned char c = p[1];
        const unsigned next = kinds[c];
        ++p;
        if (!(next & byte_in_word)) [[unlikely]] {
            if (ends_word(kinds, text, p, next)) return {static_cast<std::size_t>(p - bytes), bits, next, fingerprint};
        }
        bits |= next;
        fingerprint = fingerprint_step(fingerprint, c);
    }
}

}  // namespace zefta::jumble
