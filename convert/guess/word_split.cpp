// The engine's first half, which may run ahead on other threads: a line split into words, each
// classified, and the change of language between each two that may be either priced. The stages
// and their rules: word_path.cpp.
#include <array>
#include <span>
#include <string_view>

#include "convert/guess/rules_classify.h"
#include "convert/guess/rules_split.h"
#include "convert/guess/rules_switch_cost.h"
#include "convert/guess/word_bytes.h"
#include "convert/guess/word_decision.h"
#include "convert/guess/word_model.h"
#include "convert/guess/word_scan.h"

namespace zefta {

using namespace jumble;

namespace {

// The kinds of a line's words, and what a change of language before each costs. Apart from the
// split, which then keeps its own few values in registers.
[[gnu::noinline]] void classify_words(const jumble_reading& reading, bool visual, std::string_view line, bool address,
                                      std::span<jumble_decoder::word> words) {
    line_facts facts(line, address);
    const word* previous = nullptr;  // the last word whose language is to be decided
    for (word& w : words) {
        if (w.kind != word::either) continue;
        classify(reading, visual, facts, w);
        if (w.kind != word::either) continue;
        if (previous != nullptr) w.change_bits = change_bits(reading, line, *previous, w);
        previous = &w;
    }
}

struct reading_bytes {
    std::array<unsigned char, 256> kinds;
    std::array<bool, 256> opens_no_word;
};

reading_bytes kinds_of(const jumble_reading& reading) {
    reading_bytes k;
    for (unsigned c = 0; c < 256; ++c) {
        const bool final_mark = c == ',' || c == '.' || c == ';';
        // Not the full stop, which opens an extension, as in .txt.
        k.opens_no_word[c] = final_mark && c != '.' && reading.in_word[c] && is_final_form(reading.as_hebrew(static_cast<unsigned char>(c)));
        const bool joiner = c == '\'' || c == '"' || access_key_marks.has(static_cast<unsigned char>(c));
        const bool before_conversion = c == '%' || std::string_view(".$+#-'_^()0123456789").find(static_cast<char>(c)) != std::string_view::npos;
        k.kinds[c] = static_cast<unsigned char>((reading.never_hebrew[c] ? byte_never_hebrew : 0) |
                                                (final_mark ? 0 : byte_not_final_mark) |
                                                (is_iso_letter(reading.as_hebrew(static_cast<unsigned char>(c))) && !final_mark ? byte_letter : 0) |
                                                (reading.in_word[c] ? byte_in_word : 0) | (joiner ? byte_joiner : 0) |
                                                (before_conversion ? byte_before_conversion : 0) |
                                                (c == ':' || c == '@' ? byte_address_mark : 0) | (c == '\n' ? byte_line_feed : 0));
    }
    return k;
}

}  // namespace

jumble_decoder::jumble_decoder(const jumble_reading& reading, bool visual)
    : reading_(reading), visual_(visual), grave_is_letter_(is_iso_letter(reading.as_hebrew('`'))) {
    // Worked out once for each of the two readings, for all the decoders after.
    static const reading_bytes seven_bit = kinds_of(seven_bit_reading), keys = kinds_of(keyboard_reading);
    const reading_bytes k = &reading == &seven_bit_reading ? seven_bit : &reading == &keyboard_reading ? keys : kinds_of(reading);
    byte_kinds_ = k.kinds;
    opens_no_word_ = k.opens_no_word;
}

// The words of the first line of text, up to its line feed, each of the kind that its bytes and
// their place in the line give it; returns the line's length. The one pass over its bytes gathers
// what weighing it needs.
std::size_t jumble_decoder::split_words(std::string_view text, std::vector<word>& words) const {
    const std::size_t first = words.size();
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t i = 0;
    unsigned between = 0;  // the kinds of the bytes between words together
    unsigned before = 0;   // the kind of the byte before i; none at the start
    const bool to_size = size > 0 && (byte_kinds_[bytes[size - 1]] & byte_in_word);
    unsigned kind = size > 0 ? byte_kinds_[bytes[0]] : 0;  // the byte at i's
    while (i < size) {
        if (!(kind & byte_in_word) || final_key_before_letters(byte_kinds_, opens_no_word_, bytes, size, i, kind)) {
            between |= kind;
            before = kind;
            ++i;
            if ((kind & byte_line_feed) || i == size) break;
            kind = byte_kinds_[bytes[i]];
            continue;
        }
        const scanned_word scanned = to_size ? scan_word<true>(byte_kinds_, text, i, kind) : scan_word<false>(byte_kinds_, text, i, kind);
        std::size_t j = scanned.end;
        unsigned bits = scanned.bits;
        std::uint64_t fingerprint = scanned.fingerprint;
        const unsigned after = scanned.after;  // the kind of the byte after the word
        // Most words have none of the bytes that the rules below look for, in them or beside them:
        // a capital, a joiner, a slash at the start, a mark before that opens a conversion or an
        // entity, or a percent sign after.
        if ((bits & (byte_never_hebrew | byte_joiner)) || (before & (byte_joiner | byte_before_conversion)) ||
            ((after & byte_before_conversion) && bytes[j] == '%') || bytes[i] == '/') {
            // A word cut shorter, or started later, is weighed by what is left of it.
            const auto end_word_at = [this, bytes, &i](std::size_t end, unsigned& kinds, std::uint64_t& print) {
                kinds = 0;
                print = fingerprint_basis;
                for (std::size_t k = i; k < end; ++k) {
                    kinds |= byte_kinds_[bytes[k]];
                    print = fingerprint_step(print, bytes[k]);
                }
                return end;
            };
            if (const std::size_t cut = slash_before_capital(byte_kinds_, bytes, i, j, bits); cut != j) j = end_word_at(cut, bits, fingerprint);
            if (prefix_before_name(reading_, bytes, i, j, bits)) j = end_word_at(i + 1, bits, fingerprint);
            if (slash_before_placeholder(text, i, j)) j = end_word_at(j - 1, bits, fingerprint);
            if (slash_after_name(byte_kinds_, text, i, j)) {
                ++i;
                j = end_word_at(j, bits, fingerprint);
            }
            if (const std::size_t cut = before_closing_quote(byte_kinds_, text, i, j, bits); cut != j) j = end_word_at(cut, bits, fingerprint);
            // Pieces kept whole.
            std::size_t kept_end = entity_after_ampersand(text, i, before);
            if (kept_end == 0) kept_end = python_conversion_name(text, i, before);
            if (kept_end == 0) {
                if (const std::size_t n = conversion_after_percent(reading_, visual_, text, i, j, before); n > 0) kept_end = i + n;
            }
            if (kept_end != 0) {
                words.push_back({i, kept_end, word::kept});
                i = kept_end;
                before = byte_kinds_[bytes[i - 1]];
                kind = i < size ? byte_kinds_[bytes[i]] : 0;
                continue;
            }
            if (conversion_before_percent(visual_, text, i, j)) {
                words.push_back({i, j, word::kept});
                i = j;
                kind = i < size ? byte_kinds_[bytes[i]] : 0;
                continue;
            }
        }
        // Made in place: a word put together beside it and copied waits on its own stores.
        word& made = words.emplace_back();
        made.begin = i;
        made.end = j;
        made.kind = word::either;
        made.bits = bits;
        made.fingerprint = fingerprint;
        // Where no rule moved the word's end, the kind of the byte there is known.
        kind = j == scanned.end ? after : j < size ? byte_kinds_[bytes[j]] : 0;
        i = j;
    }
    const std::string_view line = text.substr(0, i);
    classify_words(reading_, visual_, line,
                   (between & byte_address_mark) &&
                       (line.find("://") != std::string_view::npos || line.find('@') != std::string_view::npos),
                   std::span(words).subspan(first));
    return i;
}

}  // namespace zefta
