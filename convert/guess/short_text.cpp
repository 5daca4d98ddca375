#include "convert/guess/short_text.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "convert/guess/costs.h"
#include "convert/guess/word_decision.h"
#include "convert/guess/word_lists.h"
#include "convert/guess/word_model.h"
#include "convert/maps/letter_table.h"

namespace zefta {
namespace {

// Chat's own English, in no dictionary, whose letters often read as a Hebrew word: a line with one
// stays as typed. Sorted.
constexpr std::array<std::string_view, 61> chat_words = {
    "afk", "asap", "aww", "bbl", "bc", "brb", "btw", "cuz", "cya", "dm", "fyi", "gg", "gl", "gn",
    "gtg", "haha", "hahaha", "hehe", "hf", "hmm", "idc", "idk", "ikr", "imho", "imo", "irl", "jk",
    "kk", "lmao", "lmfao", "lmk", "lol", "meh", "nah", "ngl", "np", "nvm", "omg", "omw", "pls",
    "plz", "ppl", "rofl", "smh", "sry", "tbh", "thx", "tmr", "tmrw", "tnx", "ttyl", "txt", "ugh", "ur",
    "wp", "wtf", "wth", "xd", "xoxo", "yay", "yup",
};

bool is_chat_word(std::string_view lower) { return std::binary_search(chat_words.begin(), chat_words.end(), lower); }

// Longer is no message typed alone, and is not read three times more.
constexpr std::size_t short_line_bytes = 100;
// Up to three words: more are counted well enough by the decoder's lines.
constexpr std::size_t most_words = 3;
// A line of two words at most is converted whole; three read word by word as any line.
constexpr std::size_t most_whole_words = 2;

struct reading_weight {
    std::size_t words = 0, hebrew = 0, sure = 0, listed = 0;  // sure and listed: of those apart
    double gain = 0;  // bits by which the words read as Hebrew are likelier so, all together
    bool other = false;  // a word of another kind, a name or a number, stands in the line
};

constexpr unsigned char first_iso_letter = letter_table[0].iso, last_iso_letter = letter_table[letter_count - 1].iso;
bool is_iso_letter(unsigned char c) { return c >= first_iso_letter && c <= last_iso_letter; }

// A letter that has a final form, in its other form: it ends no word.
bool opens_only(unsigned char iso) { return is_iso_letter(iso) && is_final_form(static_cast<unsigned char>(iso - 1)); }

// Final forms where a word read this way would not have them: one before its end, a letter that
// has one in its other form at its end.
int misplaced_finals(std::string_view word) {
    int n = opens_only(static_cast<unsigned char>(word.back()));
    for (std::size_t i = 0; i + 1 < word.size(); ++i) n += is_final_form(static_cast<unsigned char>(word[i]));
    return n;
}

int listing(std::string_view word) { return static_cast<int>(hebrew_listed(word)); }

// The bits by which one word of ISO letters reads better backwards.
double reversed_bits(std::string_view word) {
    if (word.size() < 2) return 0;
    const std::string back(word.rbegin(), word.rend());
    double bits = (misplaced_finals(word) - misplaced_finals(back)) * short_final_order_bits;
    const int ahead = listing(word), behind = listing(back);
    // Listed both ways, as לא and אל, it stays as it is.
    constexpr int yes = static_cast<int>(listed::yes);
    if (ahead != yes || behind != yes)
        bits += (behind - ahead) * order_listed_bits / 2 +
                std::clamp(hebrew_letter_bits(word) - hebrew_letter_bits(back), -order_clamp_bits, order_clamp_bits);
    // No one word outweighs the others much, as English typed on Hebrew keys may with its final
    // forms anywhere, as ןמ for "in".
    return std::clamp(bits, -short_final_order_bits, short_final_order_bits);
}

// A word whose Hebrew reading is listed as it is, or is one of Hebrew chat's, and whose English is
// in no list and spelt worse, as hcut for יבוא; not as thi for אין, where the two are alike. Not
// of two letters, as codes of languages and countries are, nor backwards, the least likely way to
// type alone: ola reads so as בלן.
bool listed_hebrew_only(const jumble_reading& reading, bool visual, std::string_view word) {
    if (visual || word.size() < 3) return false;
    std::string iso, lower;
    for (const char ch : word) {
        const auto c = static_cast<unsigned char>(ch);
        const unsigned char h = reading.as_hebrew(c);
        if (!is_iso_letter(h)) return false;
        iso += static_cast<char>(h);
        lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    const bool listed_as_is = hebrew_listed(iso) == listed::yes || jumble::in_list(jumble::hebrew_chat_words, iso);
    return listed_as_is && !english_listed(lower) &&
           english_letter_bits(lower) - hebrew_letter_bits(iso) >= short_letters_sure_bits;
}

// A word of chat's English among the line's words, each between blanks. One that the keys read
// as a listed Hebrew word, as tbh for אני, only where it stands alone.
bool holds_chat_word(std::string_view line) {
    std::string lower;
    std::size_t words = 0;
    bool chat = false, alone_only = false;
    for (std::size_t i = 0; i < line.size();) {
        while (i < line.size() && line[i] == ' ') ++i;
        if (i == line.size()) break;
        ++words;
        lower.clear();
        for (; i < line.size() && line[i] != ' '; ++i) {
            const auto c = static_cast<unsigned char>(line[i]);
            lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        }
        while (!lower.empty() && (lower.back() == '!' || lower.back() == '?' || lower.back() == '.')) lower.pop_back();
        if (!is_chat_word(lower)) continue;
        const bool reads_hebrew = listed_hebrew_only(keyboard_reading, false, lower);
        chat |= !reads_hebrew;
        alone_only |= reads_hebrew;
    }
    return chat || (alone_only && words == 1);
}

// Between blanks or the line's ends, as a word of a path, such as gl/lib, is not.
bool stands_apart(std::string_view line, const jumble_decoder::word& w) {
    const auto ends_word = [](char c) { return c == ' ' || c == '\t' || c == '.' || c == ',' || c == '!' || c == '?' || c == ':'; };
    return (w.begin == 0 || line[w.begin - 1] == ' ' || line[w.begin - 1] == '\t') && (w.end == line.size() || ends_word(line[w.end]));
}

reading_weight weigh(const jumble_reading& reading, bool visual, std::string_view line) {
    const double handicap = (&reading == &seven_bit_reading ? short_seven_bit_bits : 0) + (visual ? short_visual_bits : 0);
    jumble_decoder decoder(reading, visual);
    std::vector<jumble_decoder::word> words;
    decoder.split_words(line, words);
    std::string recovered(line);
    decoder.recover_split(line, words.data(), words.size(), recovered.data());
    reading_weight r;
    for (const jumble_decoder::word& w : words) {
        if (w.kind == jumble_decoder::word::kept) r.other = true;
        if (w.kind != jumble_decoder::word::either) continue;
        ++r.words;
        r.hebrew += w.hebrew;
        // Only words apart count: not those of a path, as gl/lib.
        const bool apart = stands_apart(line, w);
        r.listed += w.hebrew && w.listed && apart;
        const double sure_bits = w.listed                                      ? short_listed_sure_bits
                                 : w.end - w.begin >= short_long_word_letters ? short_long_sure_bits
                                                                              : short_sure_bits;
        r.sure += apart && (w.hebrew_gain - handicap >= sure_bits || listed_hebrew_only(reading, visual, line.substr(w.begin, w.end - w.begin)));
        r.gain += w.hebrew_gain - handicap;
    }
    return r;
}

// The 7-bit letters of a line as ISO letters, blanks and marks as blanks, a Latin capital as 'a'.
std::string seven_bit_letters(std::string_view line) {
    std::string iso(line.size(), ' ');
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto c = static_cast<unsigned char>(line[i]);
        const unsigned char h = seven_bit_reading.as_hebrew(c);
        if (is_iso_letter(h)) iso[i] = static_cast<char>(h);
        else if (seven_bit_reading.never_hebrew[c]) iso[i] = 'a';
    }
    return iso;
}

// For the letters of a line as ISO letters, a Latin letter as 'a' and all else a blank: the bits
// by which they read better backwards; nothing where they are more than a few words of Hebrew
// letters alone.
std::optional<double> find_short_line_order(std::string_view iso) {
    if (iso.size() > short_line_bytes) return std::nullopt;
    double bits = 0;
    std::size_t words = 0;
    for (std::size_t i = 0; i < iso.size();) {
        if (iso[i] == ' ') {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < iso.size() && iso[j] != ' ') ++j;
        const std::string_view word = iso.substr(i, j - i);
        i = j;
        if (!std::all_of(word.begin(), word.end(), [](char c) { return is_iso_letter(static_cast<unsigned char>(c)); })) return std::nullopt;
        if (++words > most_words) return std::nullopt;
        bits += reversed_bits(word);
    }
    if (words == 0) return std::nullopt;
    return bits;
}

}  // namespace

bool is_one_short_line(std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
    return !text.empty() && text.size() <= short_line_bytes && text.find('\n') == std::string_view::npos;
}

bool is_short_line_alone(std::string_view text) {
    if (!is_one_short_line(text)) return false;
    constexpr std::string_view between = " \t\r\n.,!?:;'\"-";
    return std::all_of(text.begin(), text.end(), [&](char c) { return static_cast<unsigned char>(c) >= 0x80 || between.find(c) != std::string_view::npos; });
}

std::optional<text_kind> find_short_line_kind(std::string_view text) {
    std::string_view line = text;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    if (!is_one_short_line(line)) return std::nullopt;
    if (std::any_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) return std::nullopt;
    struct candidate {
        hebrew_coding coding;
        text_order order;
        reading_weight weight;
    } candidates[] = {
        {hebrew_coding::seven_bit, text_order::logical, weigh(seven_bit_reading, false, line)},
        {hebrew_coding::seven_bit, text_order::visual, weigh(seven_bit_reading, true, line)},
        {hebrew_coding::keyboard, text_order::logical, weigh(keyboard_reading, false, line)},
    };
    // The keys of Hebrew's marks join words that 7-bit reads apart, as na,na.
    std::size_t words = candidates[0].weight.words;
    for (const candidate& c : candidates) words = std::min(words, c.weight.words);
    if (words == 0 || words > most_words) return std::nullopt;
    if (holds_chat_word(line)) return text_kind{hebrew_coding::none, text_order::logical, words, 0};
    // The order of 7-bit letters is told by the letters, leant to logical as 8-bit text is, not by
    // the gains, which weigh Hebrew against English.
    if (const std::optional<double> reversed = find_short_line_order(seven_bit_letters(line)))
        candidates[*reversed > order_visual_bits ? 0 : 1].weight.hebrew = 0;
    // Weighed, not counted: a few words give a listed word or two in every reading.
    const candidate* best = nullptr;
    for (const candidate& c : candidates)
        if (c.weight.hebrew > 0 && c.weight.words <= most_words && (!best || c.weight.gain > best->weight.gain)) best = &c;
    if (!best) return text_kind{hebrew_coding::none, text_order::logical, words, 0};
    const reading_weight& w = best->weight;
    // Of two words, one sure one is enough where the other reads as Hebrew beside it.
    const bool whole = w.words <= most_whole_words && !w.other && (w.sure == w.words || (w.sure >= 1 && w.hebrew == w.words));
    if (whole) return text_kind{best->coding, best->order, w.words, w.words, {}, true};
    // As the decoder's lines count: two listed words apart.
    if (w.listed >= 2) return text_kind{best->coding, best->order, w.words, w.hebrew};
    return text_kind{hebrew_coding::none, text_order::logical, words, 0};
}

}  // namespace zefta
