#include "convert/guess/short_text.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "convert/guess/costs.h"
#include "convert/guess/word_decision.h"

namespace zefta {
namespace {

// Chat's own English, in no dictionary, whose letters often read as a Hebrew word: a line with one
// stays as typed. Sorted.
constexpr std::array<std::string_view, 60> chat_words = {
    "afk", "asap", "aww", "bbl", "bc", "brb", "btw", "cuz", "cya", "dm", "fyi", "gg", "gl", "gn",
    "gtg", "haha", "hahaha", "hehe", "hf", "hmm", "idc", "idk", "ikr", "imho", "imo", "irl", "jk",
    "kk", "lmao", "lmfao", "lmk", "lol", "meh", "nah", "ngl", "np", "nvm", "omg", "omw", "pls",
    "plz", "ppl", "rofl", "smh", "sry", "thx", "tmr", "tmrw", "tnx", "ttyl", "txt", "ugh", "ur",
    "wp", "wtf", "wth", "xd", "xoxo", "yay", "yup",
};

bool is_chat_word(std::string_view lower) { return std::binary_search(chat_words.begin(), chat_words.end(), lower); }

// Up to three words: more are counted well enough by the decoder's lines.
constexpr std::size_t most_words = 3;
// A line of two words at most is converted whole; three read word by word as any line.
constexpr std::size_t most_whole_words = 2;

struct reading_weight {
    std::size_t words = 0, hebrew = 0, sure = 0, listed = 0;  // listed: of those read as Hebrew
    double gain = 0;  // bits by which the words read as Hebrew are likelier so, all together
    bool other = false;  // a word of another kind, a name or a number, stands in the line
    bool chat = false;   // a word of chat's English stands in it
};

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
        if (is_chat_word(line.substr(w.begin, w.end - w.begin))) r.chat = true;
        if (w.kind != jumble_decoder::word::either) continue;
        ++r.words;
        r.hebrew += w.hebrew;
        r.listed += w.hebrew && w.listed;
        r.sure += w.hebrew_gain - handicap >= (w.listed ? short_listed_sure_bits : short_sure_bits);
        r.gain += w.hebrew_gain - handicap;
    }
    return r;
}

}  // namespace

std::optional<text_kind> find_short_line_kind(std::string_view text) {
    std::string_view line = text;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    // A longer line is no short message, and is not read three times more.
    if (line.empty() || line.size() > 100 || line.find('\n') != std::string_view::npos) return std::nullopt;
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
    if (candidates[0].weight.chat) return text_kind{hebrew_coding::none, text_order::logical, words, 0};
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
