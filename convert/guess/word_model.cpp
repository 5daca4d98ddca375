/*
 * Prices one word in bits as Hebrew or as English, the lower the likelier. Each price starts from
 * what the letters cost in a row, by a table for each language; a look in that language's word set
 * then caps the price of a listed word and adds to that of an unlisted one. The word sets hold
 * sorted 32-bit fingerprints split into buckets, while language codes are kept as text. No call
 * leaves anything behind for the next, so words may be weighed in any order.
 */
#include "convert/guess/word_model.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>

#include "convert/guess/costs.h"
#include "convert/guess/guess_model.h"
#include "convert/maps/letter_table.h"

namespace zefta {
namespace {

using namespace guess_model;

// 32-bit FNV-1a, as tools/make_guess_model makes the word sets.
constexpr std::uint32_t fingerprint_basis = 0x811C9DC5;
constexpr std::uint32_t fingerprint_step(std::uint32_t h, unsigned char c) { return (h ^ c) * 0x01000193; }

std::uint32_t fingerprint(std::string_view word) {
    std::uint32_t h = fingerprint_basis;
    for (unsigned char c : word) h = fingerprint_step(h, c);
    return h;
}

// The top 16 bits of a fingerprint choose its bucket and the next entry ends it, so buckets needs
// 65,537 entries, and each bucket must be sorted. 0x0012ABCD is sought from words[buckets[0x12]]
// up to words[buckets[0x13]].
bool listed_in(const std::uint32_t* words, const std::uint32_t* buckets, std::uint32_t f) {
    const std::uint32_t* first = words + buckets[f >> 16];
    const std::uint32_t* last = words + buckets[(f >> 16) + 1];
    return std::binary_search(first, last, f);
}

constexpr unsigned char iso_named(std::string_view name) {
    for (const letter& l : letter_table)
        if (l.name == name) return l.iso;
    return 0;
}

template <typename Symbol>
double letter_bits(const std::uint8_t* costs, std::string_view word, Symbol symbol) {
    // The context is the last three symbols as a number in base symbols; a word starts as if three
    // boundaries stood before it.
    std::size_t context = (word_boundary * symbols + word_boundary) * symbols + word_boundary;
    unsigned total = 0;
    for (unsigned char c : word) {
        const int s = symbol(c);
        // A skipped byte leaves the context alone, so the letters on its two sides are weighed as
        // neighbours.
        if (s < 0) continue;
        total += costs[context * symbols + static_cast<std::size_t>(s)];
        context = (context * symbols + static_cast<std::size_t>(s)) % (symbols * symbols * symbols);
    }
    // The word's end is charged too, so two letters add up three costs. The tables count eighths
    // of a bit: a total of 20 is 2.5 bits.
    total += costs[context * symbols + word_boundary];
    return total / 8.0;
}

constexpr std::array<bool, 256> named_letters(std::initializer_list<std::string_view> names) {
    std::array<bool, 256> is{};
    for (std::string_view name : names) is[iso_named(name)] = true;
    return is;
}

// A geresh inside a word follows the few letters that take one for a foreign sound, and a word
// ends in a final form where its letter has one: the letters a list does not hold may still break
// those rules.
double misplaced_marks(std::string_view iso) {
    static constexpr auto takes_geresh = named_letters({"gimel", "zayin", "tsadi", "tsadi sofit", "tav"});
    static constexpr auto has_final_form = named_letters({"kaf", "mem", "nun", "pe", "tsadi"});
    double bits = iso.size() > 1 && has_final_form[static_cast<unsigned char>(iso.back())] ? open_end_bits : 0;
    for (std::size_t i = 1; i < iso.size(); ++i) {
        const auto c = static_cast<unsigned char>(iso[i]), before = static_cast<unsigned char>(iso[i - 1]);
        if (c == '\'' && !takes_geresh[before]) bits += stray_geresh_bits;
        // A mark may follow a final form, so tsadi sofit with a geresh after it costs nothing in
        // either check.
        if (is_final_form(before) && c != '\'' && c != '"') bits += inner_final_bits;
    }
    return bits;
}

}  // namespace

// in_list is only ever set to true, so the caller must clear it first.
double hebrew_word_bits(std::string_view iso, bool& in_list) {
    const double letters = hebrew_letter_bits(iso);
    switch (hebrew_listed(iso)) {
        case listed::yes:
            in_list = true;
            return std::min(letters, hebrew_listed_bits);
        case listed::with_prefix:
            in_list = true;
            return std::min(letters, hebrew_prefixed_bits);
        case listed::no:
            break;
    }
    return letters + hebrew_unlisted_bits + (iso.size() <= short_word_letters ? short_unlisted_bits : 0) + misplaced_marks(iso);
}

double english_word_bits(std::string_view lower) {
    const double letters = english_letter_bits(lower);
    return english_listed(lower) ? std::min(letters, english_listed_bits) : letters + english_unlisted_bits;
}

bool is_final_form(unsigned char iso) {
    static constexpr auto final_form = named_letters({"kaf sofit", "mem sofit", "nun sofit", "pe sofit", "tsadi sofit"});
    return final_form[iso];
}

bool joins_front(unsigned char iso) {
    static constexpr auto joining = named_letters({"vav", "he", "bet", "kaf", "lamed", "mem", "shin"});
    return joining[iso];
}

listed hebrew_listed(std::string_view iso) {
    // A prefix of up to three joining letters may be stripped, leaving two letters at least. The
    // fingerprints of the word and of what each strip leaves are made in one pass.
    constexpr std::size_t most_fronts = 3;
    // With four letters, all of them joining, fronts stops at 2: a third strip would leave one
    // letter.
    std::size_t fronts = 0;
    while (fronts < most_fronts && fronts + 3 <= iso.size() && joins_front(iso[fronts])) ++fronts;
    std::array<std::uint32_t, most_fronts + 1> prints;
    prints.fill(fingerprint_basis);
    // Byte i goes into the fingerprint of each strip that leaves it in: byte 1 into prints[0] and
    // prints[1], but not into prints[2].
    for (std::size_t i = 0; i < iso.size(); ++i)
        for (std::size_t front = 0; front <= std::min(i, fronts); ++front)
            prints[front] = fingerprint_step(prints[front], static_cast<unsigned char>(iso[i]));
    // The whole word is tried first, so a listed word that merely begins with a joining letter
    // gets the price of a plain listed one.
    if (listed_in(hebrew_words, hebrew_word_buckets, prints[0])) return listed::yes;
    for (std::size_t front = 1; front <= fronts; ++front)
        if (listed_in(hebrew_words, hebrew_word_buckets, prints[front])) return listed::with_prefix;
    return listed::no;
}

bool english_listed(std::string_view lower) { return listed_in(english_words, english_word_buckets, fingerprint(lower)); }

bool is_language_code(std::string_view lower) {
    const auto* end = language_codes + language_code_count;
    // The codes must be sorted as text, which is how they are compared here, not as pointers.
    const auto* at = std::lower_bound(language_codes, end, lower, [](const char* code, std::string_view word) { return code < word; });
    return at != end && *at == lower;
}

double hebrew_letter_bits(std::string_view iso) {
    return letter_bits(hebrew_letter_costs, iso, [](unsigned char c) {
        // This needs the table's 27 letters to have ISO codes in order and without a gap, giving
        // symbols 0 to 26.
        return c >= letter_table[0].iso && c <= letter_table[26].iso ? c - letter_table[0].iso : -1;
    });
}

double english_letter_bits(std::string_view lower) {
    return letter_bits(english_letter_costs, lower, [](unsigned char c) {
        // The apostrophe is a symbol of its own here, after the 26 letters, where the Hebrew
        // reading skips it.
        return c >= 'a' && c <= 'z' ? c - 'a' : c == '\'' ? 26 : -1;
    });
}

}  // namespace zefta
