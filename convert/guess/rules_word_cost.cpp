#include "convert/guess/rules_word_cost.h"

#include <string>

#include "convert/guess/word_model.h"

namespace zefta::jumble {
namespace {

// Runs of letters, with ' and " allowed between two of them; each run costs what its best
// reading costs. A mark at the end of a word is common, anywhere else it is not.
template <typename Letter, typename Cost>
double cost_of_runs(std::string_view text, Letter is_letter, Cost cost) {
    double total = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (!is_letter(static_cast<unsigned char>(text[i]))) {
            const bool last = i + 1 == text.size() && i > 0;
            total += last && std::string_view(",.;:!?'").find(text[i]) != std::string_view::npos ? trailing_mark_bits
                                                                                           : stray_mark_bits;
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        while (j < text.size() && (is_letter(static_cast<unsigned char>(text[j])) ||
                                   ((text[j] == '\'' || text[j] == '"') && j + 1 < text.size() &&
                                    is_letter(static_cast<unsigned char>(text[j + 1])))))
            ++j;
        total += cost(text.substr(i, j - i));
        i = j;
    }
    return total;
}

// A geresh after a word of letters abbreviates it, as in "no'" for number: less common than one
// after a letter that counts.
double hebrew_cost(std::string_view iso, bool& any_listed) {
    const bool abbreviated = iso.size() > 2 && iso.back() == '\'' && is_iso_letter(iso[iso.size() - 2]) &&
                             is_iso_letter(iso[iso.size() - 3]);
    const bool opens_with_comma = iso.size() > 1 && iso.front() == ',';
    const double marks = (abbreviated ? abbreviation_bits : 0) + (opens_with_comma ? opening_comma_bits : 0);
    return marks + cost_of_runs(iso, is_iso_letter, [&](std::string_view run) {
        bool listed = false;
        const double bits = hebrew_word_bits(run, listed);
        any_listed = any_listed || (listed && run.size() >= 2);
        return bits;
    });
}

// Read from the keys, quotes are a word's bytes: English quotes a word, as in 'url', and pays
// for the word alone.
double english_cost(std::string_view lower) {
    if (lower.size() > 2 && lower.front() == '\'' && lower.back() == '\'') lower = lower.substr(1, lower.size() - 2);
    return cost_of_runs(lower, is_lower, english_word_bits);
}

double grave_cost(std::string_view lower) {
    double bits = 0;
    for (std::size_t i = 0; i < lower.size(); ++i) {
        const bool by_letter = (i > 0 && is_lower(static_cast<unsigned char>(lower[i - 1]))) ||
                               (i + 1 < lower.size() && is_lower(static_cast<unsigned char>(lower[i + 1])));
        if (lower[i] == '`' && by_letter) bits += grave_bits;
    }
    return bits;
}

// Letters with a double quote before the last, as in ק"ב or צה"ל.
bool is_acronym(std::string_view iso) {
    const std::size_t n = iso.size();
    return n >= 3 && iso[n - 2] == '"' && is_iso_letter(iso[n - 1]) &&
           std::all_of(iso.begin(), iso.end() - 2, [](char c) { return is_iso_letter(c); });
}

}  // namespace

double letters_gain(std::string_view latin, std::string_view iso, bool grave_is_letter, bool& listed) {
    const double hebrew = hebrew_cost(iso, listed);
    const double english = english_cost(latin) + (grave_is_letter ? grave_cost(latin) : 0);
    // A modifier key's name, in a chord or alone, as in "לחץ ctrl".
    const double key_name = is_chord_key(latin) ? key_name_bits : 0;
    const double acronym = is_acronym(iso) ? acronym_bits : 0;
    return english - hebrew - key_name + acronym;
}

bool may_be_latin_name(const jumble_reading& reading, bool visual, std::string_view text) {
    const auto letter = [](char c) { return is_lower(static_cast<unsigned char>(c)); };
    const std::size_t from = std::find_if(text.begin(), text.end(), letter) - text.begin();
    const std::size_t to = text.rend() - std::find_if(text.rbegin(), text.rend(), letter);
    const std::string_view core = from < to ? text.substr(from, to - from) : std::string_view();
    return core.size() > 2 && std::all_of(core.begin(), core.end(), letter) && !english_listed(core) &&
           !reads_as_hebrew_word(reading, visual, core);
}

double mark_before_markup(std::string_view text, const jumble_reading& reading) {
    if (!is_iso_letter(reading.as_hebrew(static_cast<unsigned char>(text.back())))) return 0;
    std::string iso;
    for (unsigned char c : text) iso.push_back(static_cast<char>(reading.as_hebrew(c)));
    bool listed = false;
    return hebrew_cost(iso, listed) - hebrew_cost(std::string_view(iso).substr(0, iso.size() - 1), listed) - trailing_mark_bits;
}

}  // namespace zefta::jumble
