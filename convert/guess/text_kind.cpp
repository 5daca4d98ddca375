#include "convert/guess/text_kind.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "convert/logical/visual_to_logical.h"
#include "convert/maps/code_pages.h"
#include "convert/utf8/utf8.h"
#include "convert/guess/costs.h"
#include "convert/guess/line_edges.h"
#include "convert/guess/pdf_order.h"
#include "convert/guess/short_text.h"
#include "convert/guess/typed_english.h"
#include "convert/guess/word_decision.h"
#include "convert/guess/word_model.h"
#include "convert/guess/text_lines.h"

namespace zefta {
namespace {

constexpr unsigned char first_iso_letter = letter_table[0].iso;
constexpr unsigned char last_iso_letter = letter_table[letter_count - 1].iso;
constexpr unsigned char first_pc_letter = letter_table[0].pc;
constexpr unsigned char last_pc_letter = letter_table[letter_count - 1].pc;

// Points and the other bytes that windows-1255 gives and ISO 8859-8 leaves undefined or to controls.
constexpr bool windows_1255_point(unsigned char c) {
    const char32_t u = windows_1255.to_unicode[c];
    return u != no_character && is_hebrew_mark(u);
}
constexpr bool windows_1255_only(unsigned char c) {
    const char32_t iso = iso_8859_8.to_unicode[c];
    return windows_1255.to_unicode[c] != no_character && (iso == no_character || (iso >= 0x80 && iso < 0xA0));
}

struct run_votes {
    std::size_t runs = 0;                   // runs of two letters or more
    std::size_t listed = 0;                 // in the word list one way or the other
    std::size_t forward = 0, reversed = 0;  // runs that read better this way
    double reversed_gain = 0;               // bits by which all runs read better reversed
};

double run_cost(std::string_view run) {
    bool in_list = false;
    return hebrew_word_bits(run, in_list);
}

// An ASCII letter in the text that weigh_runs reads: beside one, a run of letters past ASCII is a
// part of a Latin word, as ção and ñá are in Latin-1, where they fall on Hebrew letters' bytes.
constexpr char latin_letter = 'a';

// On a short line alone, a short run that opens with a final form is no sign of typed English
// unless a word beside it is listed as it reads, which shows logical order, or every word reads
// as English.
bool finals_may_be_keys(std::string_view iso) {
    bool all_english = true, any = false;
    for (std::size_t i = 0; i < iso.size();) {
        std::size_t j = i;
        while (j < iso.size() && static_cast<unsigned char>(iso[j]) >= first_iso_letter) ++j;
        if (j - i >= 2) {
            const std::string_view run = iso.substr(i, j - i);
            if (hebrew_listed(run) != listed::no) return true;
            all_english = all_english && typed_english_bits(run);
            any = true;
        }
        i = j == i ? i + 1 : j;
    }
    return any && all_english;
}

// Text in which the Hebrew letters are ISO letters, ASCII letters may be latin_letter, and all
// else a blank. short_alone: the text is a short line of Hebrew letters alone.
run_votes weigh_runs(std::string_view iso, bool short_alone) {
    run_votes v;
    std::string backwards;
    if (short_alone) short_alone = !finals_may_be_keys(iso);
    std::size_t i = 0;
    while (i < iso.size()) {
        if (static_cast<unsigned char>(iso[i]) < first_iso_letter) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < iso.size() && static_cast<unsigned char>(iso[j]) >= first_iso_letter) ++j;
        const std::string_view run = iso.substr(i, j - i);
        const bool in_latin_word = (i > 0 && iso[i - 1] == latin_letter) || (j < iso.size() && iso[j] == latin_letter);
        i = j;
        if (run.size() < 2 || in_latin_word) continue;
        backwards.assign(run.rbegin(), run.rend());
        ++v.runs;
        listed in_ahead = hebrew_listed(run);
        const listed in_back = hebrew_listed(backwards);
        v.listed += in_ahead != listed::no || in_back != listed::no;
        double ahead = run_cost(run);
        const double back = run_cost(backwards);
        // English typed on the Hebrew layout reads ahead, as "איק" for "the" does, not as קיא
        // backwards: as sure as a listed word behind a prefix. A word of two letters, or with a
        // final form before a letter, as visual order shows one, is as sure as one outside the
        // list: visual ןכ reads as "if", םוא for אום as "out".
        // On a short line alone a short run that opens with a final form reads as well as Hebrew
        // that ends in it, as ןס does as סן against "ix": its order is the letters' to tell.
        const bool opens_final = short_alone && run.size() < lone_typed_english_letters && is_final_form(static_cast<unsigned char>(run.front()));
        if (in_ahead == listed::no && !opens_final)
            if (const auto typed = typed_english_bits(run)) {
                ahead = std::min(ahead, *typed + typed_english_order_bits);
                if (run.size() > 2 && std::none_of(run.begin(), run.end() - 1, [](char c) { return is_final_form(static_cast<unsigned char>(c)); }))
                    in_ahead = listed::with_prefix;
            }
        v.forward += ahead < back;
        v.reversed += back < ahead;
        // A word behind a prefix is half as sure as one in the list as it is.
        const double listing = (static_cast<int>(in_back) - static_cast<int>(in_ahead)) * order_listed_bits / 2;
        v.reversed_gain += std::clamp(ahead - back, -order_clamp_bits, order_clamp_bits) + listing;
    }
    return v;
}

// The letters of a byte coding as ISO letters; points are left out so that a pointed word
// stays one run, ASCII letters become latin_letter and all else a blank.
template <typename Letter>
std::string letters_only(std::string_view text, Letter letter_of) {
    std::string iso;
    iso.reserve(text.size());
    for (unsigned char c : text) {
        const int l = letter_of(c);
        if (l >= 0) iso.push_back(static_cast<char>(first_iso_letter + l));
        else if ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') iso.push_back(latin_letter);
        else if (l == -1) iso.push_back(' ');
    }
    return iso;
}

constexpr int iso_letter_of(unsigned char c) {
    return c >= first_iso_letter && c <= last_iso_letter ? c - first_iso_letter : windows_1255_point(c) ? -2 : -1;
}
constexpr int pc_letter_of(unsigned char c) {
    return c >= first_pc_letter && c <= last_pc_letter ? c - first_pc_letter : -1;
}

// Hebrew letters of UTF-8 as ISO letters, points left out.
std::string utf8_letters(std::string_view text) {
    std::string iso;
    iso.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = text[i];
        if (c == 0xD7 && i + 1 < text.size()) {
            const unsigned char d = text[i + 1];
            if (d >= 0x90 && d < 0x90 + letter_count) {
                iso.push_back(static_cast<char>(first_iso_letter + (d - 0x90)));
                ++i;
                continue;
            }
        }
        if (c == 0xD6 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0xB0) {
            ++i;  // a point, U+05B0-U+05BF
            continue;
        }
        if (c < 0x80 || c >= 0xC0) iso.push_back(' ');
    }
    return iso;
}

// UTF-8 with a few broken bytes is still UTF-8; in 8-bit Hebrew a well-formed sequence of two
// bytes or more is rare, and in ISO Hebrew none follows a letter.
bool mostly_utf8(std::string_view text) {
    std::size_t well_formed = 0, ill_formed_count = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const utf8_char c = decode_utf8(reinterpret_cast<const unsigned char*>(text.data()) + i, text.size() - i);
        if (c.code_point == cut_short) break;  // the look-ahead ended inside it
        if (c.code_point == ill_formed) ++ill_formed_count;
        else if (c.length > 1) ++well_formed;
        i += c.length;
    }
    return well_formed > 0 && ill_formed_count * 8 <= well_formed;
}

text_kind in_order(hebrew_coding coding, const run_votes& v, std::string_view text) {
    const double lean = edges_show_visual(text) ? -order_visual_bits : order_visual_bits;
    const bool visual = v.reversed_gain > lean;
    const text_order order = with_pdf_order(coding, text, visual ? text_order::visual : text_order::logical);
    return {coding, order, v.runs, visual ? v.reversed : v.forward};
}

// English read as jumble gives a listed Hebrew word here and there, but seldom a line of them,
// and never a long one: a mail's headers may come before one line of Hebrew. Short lines of
// names and code read as Hebrew now and then, so that those count only where Hebrew is not a
// mere trace of the text. A short text of Hebrew names may give no such line, but most of its
// words read as Hebrew. Only words that stand apart count as listed: paths and names joined by
// marks read as Hebrew here and there. A catalogue of long English help with a few short
// translations holds many short lines of Hebrew, more than English gives, however small its
// share, or a few in which every word read as Hebrew is listed and stands apart, where English
// gives unlisted or joined ones beside; a list of Hebrew words joined by marks has few apart,
// but nearly every word reads as Hebrew and most are listed, as English never does.
bool holds_hebrew(const word_counts& c, bool late) {
    // After a stretch without Hebrew, only long lines tell: one of them, or short ones, are
    // phrases and names of another language that read so, but never with every word that reads
    // as Hebrew listed and apart.
    const bool all_apart = c.listed_apart == c.hebrew;
    if (late) return c.long_hebrew_lines >= 2 || (c.long_hebrew_lines >= 1 && c.hebrew_lines >= 4 && all_apart);
    return c.long_hebrew_lines >= 1 || c.hebrew_lines >= 6 || (c.hebrew_lines >= 2 && c.hebrew * 16 >= c.words) ||
           (c.hebrew_lines >= 2 && c.listed_apart >= 8 && all_apart) ||
           (c.listed_apart >= 2 && c.hebrew * 8 >= c.words) ||
           (c.listed >= 4 && c.hebrew * 4 >= c.words * 3 && c.listed * 2 >= c.words);
}

// A line that holds valid UTF-8 past ASCII is no jumble: neither weighed nor recovered. True
// where every line was read.
bool read_lines(jumble_decoder& decoder, std::string_view text) {
    std::string out;
    bool all = true;
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view line = line_at(text, at);
        at += line.size();
        if (holds_utf8_text(line)) {
            all = false;
            continue;
        }
        out.clear();
        decoder.recover_line(line, out);
    }
    return all;
}

// The words of the lines that read_lines leaves out: text in another script is no Hebrew, and
// weighs against the share of the words that read as Hebrew.
std::size_t utf8_line_words(std::string_view text) {
    std::size_t words = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view line = line_at(text, at);
        at += line.size();
        if (!holds_utf8_text(line)) continue;
        bool in_word = false, letter = false;
        for (const char ch : line) {
            const unsigned char c = static_cast<unsigned char>(ch);
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
                words += in_word && letter;
                in_word = letter = false;
                continue;
            }
            in_word = true;
            letter |= c >= 0x80 || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z');
        }
        words += in_word && letter;
    }
    return words;
}

text_kind jumble_kind(std::string_view text, bool late, learned_start* learned) {
    if (!late)
        if (const std::optional<text_kind> short_kind = find_short_line_kind(text)) return *short_kind;
    struct candidate {
        hebrew_coding coding;
        text_order order;
        const jumble_reading& reading;
        word_counts counts;
    } candidates[] = {
        {hebrew_coding::seven_bit, text_order::logical, seven_bit_reading, {}},
        {hebrew_coding::seven_bit, text_order::visual, seven_bit_reading, {}},
        {hebrew_coding::keyboard, text_order::logical, keyboard_reading, {}},
    };
    learned_start kept[std::size(candidates)];
    for (candidate& c : candidates) {
        // One decoder at a time, so that each takes the memory of the one before, but for what
        // one in logical order learned, kept for the decoder that reads the text after.
        jumble_decoder decoder(c.reading, c.order == text_order::visual);
        decoder.expect_text(text.size());
        if (read_lines(decoder, text) && learned && c.order == text_order::logical)
            decoder.keep_learned(kept[&c - candidates], text.size());
        c.counts = decoder.counts();
    }
    const candidate* best = &candidates[0];
    for (const candidate& c : candidates)
        if (c.counts.listed > best->counts.listed) best = &c;
    if (learned) *learned = std::move(kept[best - candidates]);
    const word_counts& counts = best->counts;
    word_counts share = counts;
    share.words += utf8_line_words(text);
    if (!holds_hebrew(share, late)) return {hebrew_coding::none, text_order::logical, counts.words, 0};
    return {best->coding, best->order, counts.words, counts.hebrew};
}

}  // namespace

bool holds_utf8_text(std::string_view line) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(line.data());
    const std::size_t n = line.size();
    // Eight bytes at a time: most lines are ASCII through.
    std::size_t i = 0;
    for (std::uint64_t eight; i + 8 <= n; i += 8) {
        std::memcpy(&eight, bytes + i, 8);
        if (eight & 0x8080808080808080ull) break;
    }
    while (i < n && bytes[i] < 0x80) ++i;
    return i < n && is_utf8(bytes, n);
}

text_kind find_text_kind(std::string_view text, bool late, learned_start* learned) {
    const bool eight_bit = std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    if (!eight_bit) return jumble_kind(text, late, learned);
    // Late, a word or two of Hebrew letters is a name or a quotation, not a turn to Hebrew.
    const std::size_t fewest_listed = late ? 2 : 0;
    if (mostly_utf8(text)) {
        const run_votes v = weigh_runs(utf8_letters(text), is_short_line_alone(text));
        if (v.runs > 0 && v.listed >= fewest_listed) return in_order(hebrew_coding::utf8, v, text);
        return jumble_kind(text, late, learned);
    }
    const run_votes iso = weigh_runs(letters_only(text, iso_letter_of), is_short_line_alone(text));
    const run_votes pc = weigh_runs(letters_only(text, pc_letter_of), is_short_line_alone(text));
    if ((iso.runs == 0 && pc.runs == 0) || iso.listed + pc.listed < fewest_listed) return jumble_kind(text, late, learned);
    // Bytes 128-154 are punctuation in windows-1255 and letters in PC Hebrew: only words tell.
    const bool both = iso.listed >= 1 && pc.listed >= 1 && (iso.listed + pc.listed >= 3);
    if (both) {
        run_votes sum = iso;
        sum.runs += pc.runs;
        sum.forward += pc.forward;
        sum.reversed += pc.reversed;
        sum.reversed_gain += pc.reversed_gain;
        return in_order(hebrew_coding::pc_and_iso, sum, text);
    }
    const bool is_pc = pc.listed > iso.listed || (pc.listed == iso.listed && pc.runs > iso.runs);
    if (is_pc) return in_order(hebrew_coding::pc, pc, text);
    const bool windows = std::any_of(text.begin(), text.end(), [](char c) { return windows_1255_only(static_cast<unsigned char>(c)); });
    return in_order(windows ? hebrew_coding::windows : hebrew_coding::iso, iso, text);
}

text_kind find_text_kind_as(hebrew_coding coding, std::string_view text) {
    switch (coding) {
        case hebrew_coding::none: return {};
        case hebrew_coding::utf8: return in_order(coding, weigh_runs(utf8_letters(text), is_short_line_alone(text)), text);
        case hebrew_coding::pc: return in_order(coding, weigh_runs(letters_only(text, pc_letter_of), is_short_line_alone(text)), text);
        case hebrew_coding::pc_and_iso: {
            auto either_letter_of = [](unsigned char c) { return pc_letter_of(c) >= 0 ? pc_letter_of(c) : iso_letter_of(c); };
            return in_order(coding, weigh_runs(letters_only(text, either_letter_of), is_short_line_alone(text)), text);
        }
        case hebrew_coding::iso:
        case hebrew_coding::windows: return in_order(coding, weigh_runs(letters_only(text, iso_letter_of), is_short_line_alone(text)), text);
        case hebrew_coding::seven_bit:
        case hebrew_coding::keyboard: break;
    }
    const bool keys = coding == hebrew_coding::keyboard;
    jumble_decoder logical(keys ? keyboard_reading : seven_bit_reading, false);
    jumble_decoder visual(seven_bit_reading, true);
    read_lines(logical, text);
    if (!keys) read_lines(visual, text);
    const bool is_visual = !keys && visual.counts().listed > logical.counts().listed;
    const word_counts& counts = is_visual ? visual.counts() : logical.counts();
    return {coding, is_visual ? text_order::visual : text_order::logical, counts.words, counts.hebrew};
}

}  // namespace zefta
