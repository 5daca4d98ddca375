#include "convert/guess/pdf_order.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "convert/guess/word_model.h"
#include "convert/guess/word_order.h"
#include "convert/guess/text_lines.h"
#include "convert/maps/letter_table.h"

namespace zefta {
namespace {

constexpr unsigned char first_iso = letter_table[0].iso, last_iso = letter_table[letter_count - 1].iso;
constexpr unsigned char first_pc = letter_table[0].pc, last_pc = letter_table[letter_count - 1].pc;
constexpr unsigned char neutral = 1;  // a character past ASCII that is no letter

bool is_letter(unsigned char c) { return c >= first_iso && c <= last_iso; }
// By the second byte of a letter in UTF-8 as well as by an ISO letter.
const auto finals = [] {
    std::array<bool, 256> f{};
    for (unsigned char c = first_iso; c <= last_iso; ++c) f[c] = f[c - first_iso + 0x90] = is_final_form(c);
    return f;
}();
bool is_ascii_alnum(unsigned char c) { return (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z'); }
bool is_alnum(unsigned char c) { return is_letter(c) || is_ascii_alnum(c); }
bool is_mark(unsigned char c) { return std::strchr(".,:;?!", c) && c; }
bool is_end_mark(unsigned char c) { return c == '.' || c == '?' || c == '!'; }
bool is_blank(unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A point or accent, which stays with the letter before it: U+0591-U+05C7 but for the marks of
// punctuation among them.
bool is_point(unsigned char lead, unsigned char next) {
    if (lead == 0xD6) return next >= 0x91 && next <= 0xBF && next != 0xBE;
    return lead == 0xD7 && (next == 0x81 || next == 0x82 || next == 0x84 || next == 0x85 || next == 0x87);
}

// The text with Hebrew letters as ISO letters, ASCII as it is, points left out and any other
// character one neutral byte.
void normalise(hebrew_coding coding, std::string_view text, std::string& normal) {
    if (normal.size() < text.size()) normal.resize(text.size());
    char* out = normal.data();
    const bool utf8 = coding == hebrew_coding::utf8, pc = coding == hebrew_coding::pc || coding == hebrew_coding::pc_and_iso,
               iso = coding != hebrew_coding::pc, windows = coding == hebrew_coding::windows;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = text[i];
        if (c < 0x80) {
            *out++ = static_cast<char>(c);
        } else if (utf8) {
            const std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
            const unsigned char d = i + 1 < text.size() ? text[i + 1] : 0;
            if (c == 0xD7 && d >= 0x90 && d < 0x90 + letter_count) *out++ = static_cast<char>(first_iso + d - 0x90);
            else if (!is_point(c, d)) *out++ = static_cast<char>(neutral);
            i += std::min(length, text.size() - i) - 1;
        } else if (pc && c >= first_pc && c <= last_pc) {
            *out++ = static_cast<char>(first_iso + c - first_pc);
        } else if (iso && is_letter(c)) {
            *out++ = static_cast<char>(c);
        } else if (!(windows && c >= 0xC0 && c <= 0xD2)) {
            *out++ = static_cast<char>(neutral);
        }
    }
    normal.resize(static_cast<std::size_t>(out - normal.data()));
}

using token = pdf_line_room::token;

// Words that need one after them and seldom end a line: "not", "there is no", "without",
// "every", "between", "on", "with", and a noun in the construct state, whose tav stands for the
// he of its plain form, as in "picture of".
bool opens_clause(std::string_view w) {
    static constexpr std::array<std::string_view, 7> words{"\xEC\xE0", "\xE0\xE9\xEF", "\xEC\xEC\xE0", "\xEB\xEC",
                                                           "\xE1\xE9\xEF", "\xF2\xEC", "\xF2\xED"};
    if (std::find(words.begin(), words.end(), w) != words.end()) return true;
    constexpr char tav = '\xFA', he = '\xE4', yod = '\xE9', vav = '\xE5';
    if (w.size() < 3 || w.back() != tav || w[w.size() - 2] == yod || w[w.size() - 2] == vav) return false;
    for (unsigned char c : w)
        if (!is_letter(c)) return false;
    std::string plain(w);
    plain.back() = he;
    return hebrew_listed(plain) == listed::yes && hebrew_listed(w) == listed::no;
}

// What a line shows. letters: above 0 its words' letters read forward, below reversed. The
// others: above 0 its words stand in logical order, below in reverse, if its letters read
// forward (if_forward) or reversed (if_reversed).
struct line_votes {
    int letters = 0, if_forward = 0, if_reversed = 0;
    // What tells only over many lines: a line of UI text may start with a name or a code.
    int likely_forward = 0, likely_reversed = 0;
};

// tokens: room kept from line to line.
line_votes weigh_line(std::string_view s, bool likely, std::vector<token>& tokens) {
    tokens.clear();
    for (std::size_t i = 0; i < s.size();) {
        if (is_blank(s[i])) {
            ++i;
            continue;
        }
        token t{i, i, 0, 0, false};
        while (t.end < s.size() && !is_blank(s[t.end])) t.hebrew |= is_letter(s[t.end++]);
        t.core_start = t.start;
        while (t.core_start < t.end && !is_alnum(s[t.core_start])) ++t.core_start;
        t.core_end = t.end;
        while (t.core_end > t.core_start && !is_alnum(s[t.core_end - 1])) --t.core_end;
        i = t.end;
        tokens.push_back(t);
    }
    line_votes v;
    auto mark_after = [&](const token& t, bool end_only) {
        return t.core_end > t.core_start && t.core_end < t.end && is_letter(s[t.core_end - 1]) &&
               (end_only ? is_end_mark(s[t.core_end]) : is_mark(s[t.core_end]));
    };
    auto mark_before = [&](const token& t, bool end_only) {
        return t.core_end > t.core_start && t.core_start > t.start && is_letter(s[t.core_start]) &&
               (end_only ? is_end_mark(s[t.core_start - 1]) : is_mark(s[t.core_start - 1]));
    };
    for (const token& t : tokens) {
        if (!t.hebrew) continue;
        const bool after = mark_after(t, false), before = mark_before(t, false);
        v.letters += after && !before;
        v.letters -= before && !after;
        // Final forms stand at a word's end; a Latin word or a number joined by a hyphen follows
        // the letters that join a word's front.
        for (std::size_t i = t.core_start; i < t.core_end;) {
            if (!is_letter(s[i])) {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < t.core_end && is_letter(s[j])) ++j;
            const bool first_final = finals[static_cast<unsigned char>(s[i])], last_final = finals[static_cast<unsigned char>(s[j - 1])];
            if (j - i >= 2) v.letters += (last_final && !first_final) - (first_final && !last_final);
            const bool prefix = j - i <= 2 && std::all_of(s.begin() + i, s.begin() + j, [](char c) { return joins_front(c); });
            if (prefix && j + 1 < t.core_end && s[j] == '-' && is_ascii_alnum(s[j + 1]) && i == t.core_start) ++v.letters;
            if (prefix && i >= t.core_start + 2 && s[i - 1] == '-' && is_ascii_alnum(s[i - 2]) && j == t.core_end) --v.letters;
            i = j;
        }
    }
    // Reversed letters: visual order mirrors a bracket at a Hebrew word's edge, as it shows;
    // reversing each word does not. A word with Latin letters may have its brackets anywhere.
    for (const token& t : tokens) {
        if (!t.hebrew || t.end - t.start < 2 ||
            std::any_of(s.begin() + t.start, s.begin() + t.end, [](char c) { return ((c | 0x20) >= 'a' && (c | 0x20) <= 'z'); }))
            continue;
        const char front = s[t.start], back = s[t.end - 1];
        if (is_letter(s[t.start + 1]) && (front == '(' || front == ')')) v.if_reversed += front == ')' ? 1 : -1;
        if (is_letter(s[t.end - 2]) && (back == '(' || back == ')')) v.if_reversed += back == '(' ? 1 : -1;
    }
    if (tokens.size() < 2) return v;
    const token &first = tokens.front(), &last = tokens.back();
    // A sentence ends at the line's end; a comma or a colon may follow any word.
    if (last.hebrew && mark_after(last, true)) ++v.if_forward;
    if (first.hebrew && mark_after(first, true)) --v.if_forward;
    if (last.hebrew && mark_before(last, true)) ++v.if_reversed;
    if (first.hebrew && mark_before(first, true)) --v.if_reversed;
    // Words without Hebrew letters keep their order among themselves: a bracket counts only
    // where a Hebrew word stands between it and the other one, or holds one of them.
    std::size_t unit = 0, open = 0, close = 0;
    for (std::size_t n = 0; n < tokens.size(); ++n) {
        unit += n > 0 && (tokens[n].hebrew || tokens[n - 1].hebrew);
        const std::string_view w = s.substr(tokens[n].start, tokens[n].end - tokens[n].start);
        if (open == 0 && w.find('(') != std::string_view::npos) open = unit + 1;
        if (close == 0 && w.find(')') != std::string_view::npos) close = unit + 1;
    }
    // With reversed letters, brackets may have been mirrored or not: only forward ones tell.
    if (open != close && open > 0 && close > 0) v.if_forward += open < close ? 1 : -1;
    if (!likely) return v;
    // A Latin word or a number that names what the Hebrew before it speaks of ends a line far
    // more often than it starts one.
    auto latin = [&](const token& t) {
        return !t.hebrew && std::any_of(s.begin() + t.start, s.begin() + t.end, [](char c) { return is_ascii_alnum(c); });
    };
    const int latin_vote = latin(last) - latin(first);
    v.likely_forward += latin_vote;
    v.likely_reversed += latin_vote;
    auto core = [&](const token& t, bool reversed) {
        std::string w(s.substr(t.core_start, t.core_end - t.core_start));
        if (reversed) std::reverse(w.begin(), w.end());
        return w;
    };
    for (bool reversed : {false, true}) {
        int& vote = reversed ? v.likely_reversed : v.likely_forward;
        vote += opens_clause(core(first, reversed)) - opens_clause(core(last, reversed));
    }
    return v;
}

bool is_space(char c) { return c == ' ' || c == '\t'; }
// A mark that may stand inside a number such as 5.10 or 6/7.
bool inside_number(unsigned char c) { return std::strchr(".,:/", c); }
// Marks, brackets and the hyphen: what weigh_line() may read a line's order from.
constexpr auto telling = [] {
    std::array<bool, 256> t{};
    for (unsigned char c : std::string_view(".,:;?!()-")) t[c] = true;
    return t;
}();

// A word's letters: none, all of its characters, or some.
enum class letters_in { none, all, some };

// Copies a piece of a line, most often a short word, without a call.
void put_piece(const char* from, std::size_t n, char*& out) {
    if (n > 8) std::memcpy(out, from, n);
    else
        for (std::size_t k = 0; k < n; ++k) out[k] = from[k];
    out += n;
}

// What the repair of a line needs of its coding: UTF-8, or ASCII and ISO letters alone, where
// every character is one byte and the line is its own normal form.
struct utf8_line {
    // The end of the word that starts at i, and its letters.
    static std::size_t word_end(std::string_view line, std::size_t i, std::size_t trail, letters_in& letters) {
        std::size_t j = i;
        while (j < trail && !is_space(line[j])) ++j;
        const std::string_view w = line.substr(i, j - i);
        letters = !holds_letter(w) ? letters_in::none : only_letters(w) ? letters_in::all : letters_in::some;
        return j;
    }
    static bool holds_letter(std::string_view w) {
        for (std::size_t i = 0; i + 1 < w.size(); ++i)
            if (static_cast<unsigned char>(w[i]) == 0xD7 && static_cast<unsigned char>(w[i + 1]) >= 0x90 &&
                static_cast<unsigned char>(w[i + 1]) < 0x90 + letter_count)
                return true;
        return false;
    }
    static bool only_letters(std::string_view w) {
        if (w.size() % 2 != 0) return false;
        for (std::size_t i = 0; i < w.size(); i += 2)
            if (static_cast<unsigned char>(w[i]) != 0xD7 || static_cast<unsigned char>(w[i + 1] - 0x90) >= letter_count)
                return false;
        return true;
    }
    static void reverse_letters(std::string_view w, char* out) {
        for (std::size_t end = w.size(); end > 0; end -= 2, out += 2) {
            out[0] = w[end - 2];
            out[1] = w[end - 1];
        }
    }
    // The start of the character before end, with its points.
    static std::size_t char_start(std::string_view w, std::size_t end) {
        const auto at = [&](std::size_t k) { return static_cast<unsigned char>(w[k]); };
        std::size_t start = end - 1;
        while (true) {
            while (start > 0 && (at(start) & 0xC0) == 0x80) --start;
            if (start == 0 || start + 1 >= end || !is_point(at(start), at(start + 1))) break;
            --start;  // a point: its letter comes with it
        }
        return start;
    }
    // Whether a line holds what weigh_line() may read its order from: a mark, a bracket, a
    // hyphen, or a final letter that stands against the order of letters the file shows. Most
    // lines hold none, and go by the file's order at once.
    static bool may_show_order(std::string_view line, bool letters_reversed) {
        const auto* p = reinterpret_cast<const unsigned char*>(line.data());
        const std::size_t n = line.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (telling[p[i]]) return true;
            if (p[i] == 0xD7 && i + 1 < n && finals[p[i + 1]]) {
                const bool at_start = i < 2 || p[i - 2] != 0xD7, at_end = i + 2 >= n || p[i + 2] != 0xD7;
                if (at_start != at_end && at_start != letters_reversed) return true;
            }
        }
        return false;
    }
    static std::string_view normal(std::string_view line, std::string& s) {
        normalise(hebrew_coding::utf8, line, s);
        return s;
    }
};

struct iso_line {
    enum : unsigned char { blank = 1, letter = 2, final_letter = 4, tells = 8 };
    static inline const std::array<unsigned char, 256> classes = [] {
        std::array<unsigned char, 256> c{};
        c[' '] = c['\t'] = blank;
        for (unsigned char l = first_iso; l <= last_iso; ++l) c[l] = letter | (is_final_form(l) ? final_letter : 0);
        for (std::size_t b = 0; b < 256; ++b) c[b] |= telling[b] ? tells : 0;
        return c;
    }();

    static std::size_t word_end(std::string_view line, std::size_t i, std::size_t trail, letters_in& letters) {
        unsigned char any = 0, all = letter;
        for (; i < trail; ++i) {
            const unsigned char k = classes[static_cast<unsigned char>(line[i])];
            if (k & blank) break;
            any |= k;
            all &= k;
        }
        letters = !(any & letter) ? letters_in::none : all ? letters_in::all : letters_in::some;
        return i;
    }
    static void reverse_letters(std::string_view w, char* out) { std::reverse_copy(w.begin(), w.end(), out); }
    static std::size_t char_start(std::string_view, std::size_t end) { return end - 1; }
    static bool may_show_order(std::string_view line, bool letters_reversed) {
        const auto* p = reinterpret_cast<const unsigned char*>(line.data());
        const std::size_t n = line.size();
        for (std::size_t i = 0; i < n; ++i) {
            const unsigned char k = classes[p[i]];
            if (!(k & (tells | final_letter))) continue;
            if (k & tells) return true;
            const bool at_start = i == 0 || !(classes[p[i - 1]] & letter), at_end = i + 1 >= n || !(classes[p[i + 1]] & letter);
            if (at_start != at_end && at_start != letters_reversed) return true;
        }
        return false;
    }
    static std::string_view normal(std::string_view line, std::string&) { return line; }
};

// The pieces of a word that reverse as one, taken from its end: a run of ASCII letters and
// digits, with the marks that stand inside a number, or one character with its points.
// reversed: the line's letters are.
template <class Line>
void put_word(std::string_view w, bool reversed, letters_in letters, char*& out) {
    if (!reversed || letters == letters_in::none) return put_piece(w.data(), w.size(), out);
    if (letters == letters_in::all) {  // the most of words
        Line::reverse_letters(w, out);
        out += w.size();
        return;
    }
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(w[k]); };
    for (std::size_t end = w.size(); end > 0;) {
        std::size_t start = end - 1;
        if (is_ascii_alnum(at(start))) {
            while (start > 0 && (is_ascii_alnum(at(start - 1)) ||
                                 (start >= 2 && inside_number(at(start - 1)) && is_ascii_alnum(at(start - 2)))))
                --start;
        } else {
            start = Line::char_start(w, end);
        }
        put_piece(w.data() + start, end - start, out);
        end = start;
    }
}

// The line in logical order: a line that shows the order of its letters or of its words goes by
// what it shows, and elsewhere by file_order.
template <class Line>
std::size_t put_line(std::string_view line, text_order file_order, char* out, pdf_line_room& room) {
    std::size_t body = line.size();
    if (body > 0 && line[body - 1] == '\n') --body;
    if (body > 0 && line[body - 1] == '\r') --body;
    line_votes v;
    const bool file_letters_reversed = file_order == text_order::letters_reversed || file_order == text_order::visual;
    if (Line::may_show_order(line.substr(0, body), file_letters_reversed))
        v = weigh_line(Line::normal(line.substr(0, body), room.normalised), false, room.tokens);
    const bool letters_reversed = v.letters != 0 ? v.letters < 0 : file_letters_reversed;
    const int words = letters_reversed ? v.if_reversed : v.if_forward;
    const bool words_reversed = words != 0 ? words < 0 : file_order == text_order::words_reversed || file_order == text_order::visual;
    if (!letters_reversed && !words_reversed) {
        std::memcpy(out, line.data(), line.size());
        return line.size();
    }
    std::size_t lead = 0, trail = body;
    while (lead < body && is_space(line[lead])) ++lead;
    while (trail > lead && is_space(line[trail - 1])) --trail;
    const auto gap_end = [&](std::size_t k) {
        while (k < trail && is_space(line[k])) ++k;
        return k;
    };
    if (!words_reversed) {  // the line as it is, with its Hebrew words' letters turned over where they stand
        std::memcpy(out, line.data(), line.size());
        for (std::size_t i = lead; i < trail;) {
            letters_in letters;
            const std::size_t j = Line::word_end(line, i, trail, letters);
            char* at = out + i;
            if (letters == letters_in::all) Line::reverse_letters(line.substr(i, j - i), at);  // the most of words
            else if (letters == letters_in::some) put_word<Line>(line.substr(i, j - i), true, letters, at);
            i = gap_end(j);
        }
        return line.size();
    }
    // Runs of words without Hebrew letters, the blanks inside them too, keep their order. Each
    // word or run and each gap goes where its mirror stands: what ends at k starts at lead + trail - k.
    const auto mirror = [&](std::size_t end) { return out + lead + trail - end; };
    std::memcpy(out, line.data(), lead);
    std::memcpy(out + trail, line.data() + trail, line.size() - trail);
    constexpr std::size_t no_run = std::string_view::npos;
    std::size_t run_start = no_run, run_end = 0, gap_start = 0, gap_stop = 0;
    const auto put_at_mirror = [&](std::size_t from, std::size_t to) {
        char* at = mirror(to);
        put_piece(line.data() + from, to - from, at);
    };
    for (std::size_t i = lead; i < trail;) {
        letters_in letters;
        const std::size_t j = Line::word_end(line, i, trail, letters), k = gap_end(j);
        if (letters != letters_in::none || run_start == no_run) {  // the gap before is not inside a run
            if (run_start != no_run) put_at_mirror(run_start, run_end);
            run_start = no_run;
            if (gap_stop == gap_start + 1) *mirror(gap_stop) = line[gap_start];  // the most of gaps
            else if (gap_stop > gap_start) put_at_mirror(gap_start, gap_stop);
            if (letters == letters_in::none) {
                run_start = i;
            } else {
                char* at = mirror(j);
                if (letters_reversed) put_word<Line>(line.substr(i, j - i), true, letters, at);
                else put_piece(line.data() + i, j - i, at);
            }
        }
        if (letters == letters_in::none) run_end = j;
        gap_start = j;
        gap_stop = k;
        i = k;
    }
    if (run_start != no_run) put_at_mirror(run_start, run_end);
    return line.size();
}

}  // namespace

// How far the order of the words must lean: ordinary logical text, as a list of units each after
// its number ("%s yards") among other names, leans up to some 16.
constexpr double word_order_lean = 18;

bool is_pdf_order(text_order order) { return order == text_order::letters_reversed || order == text_order::words_reversed; }

text_order with_pdf_order(hebrew_coding coding, std::string_view text, text_order found) {
    if (found != text_order::logical && found != text_order::visual) return found;
    std::string s;
    normalise(coding, text, s);
    const bool reversed = found == text_order::visual;
    // Lines that show the order of their words, by their marks and brackets, in the order found
    // or against it; and lines where the likelier order is so.
    int in_order = 0, against = 0, likely_in = 0, likely_against = 0;
    word_order_tally word_order;
    std::vector<token> tokens;
    for (std::size_t at = 0; at < s.size();) {
        const std::string_view line = line_at(s, at);
        at += line.size();
        const line_votes v = weigh_line(line, true, tokens);
        const int words = reversed ? v.if_reversed : v.if_forward;
        const int likely = reversed ? v.likely_reversed : v.likely_forward;
        // Visual order has the words reversed, logical order has them forward.
        if (words != 0) ++((words < 0) == reversed ? in_order : against);
        if (likely != 0) ++((likely < 0) == reversed ? likely_in : likely_against);
        word_order.add_line(line, reversed);
    }
    // Text read as today unless what shows is clear: a text of short lines that show nothing
    // keeps the order its letters gave.
    const bool shown = (against >= 1 && in_order == 0) || (against >= 3 && against >= 4 * in_order);
    if (shown && likely_against >= likely_in) return reversed ? text_order::letters_reversed : text_order::words_reversed;
    // Where no mark tells, the order of the words over all lines may, if no more lines' marks
    // show the order found than the other; a text of one-word lines weighs nothing.
    const double words_against = reversed ? word_order.weight() : -word_order.weight();
    if (words_against >= word_order_lean && against >= in_order)
        return reversed ? text_order::letters_reversed : text_order::words_reversed;
    return found;
}

std::size_t put_pdf_line(std::string_view line, text_order file_order, char* out, pdf_line_room& room) {
    return put_line<utf8_line>(line, file_order, out, room);
}

void put_pdf_iso_lines(std::string_view lines, text_order file_order, char* out) {
    pdf_line_room room;
    for (std::size_t at = 0; at < lines.size();) {
        const std::string_view line = line_at(lines, at);
        out += put_line<iso_line>(line, file_order, out, room);
        at += line.size();
    }
}

}  // namespace zefta
