// Classifying: whether a word is kept as it is typed, neutral (it takes the language of its
// neighbours) or either language, by its bytes and what stands around it. Vetoes: a word kept or
// neutral has no say in the line's language. What is left of either is weighed in its line.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "convert/guess/jumble_reading.h"
#include "convert/guess/rules_neighbours.h"
#include "convert/guess/rules_word_cost.h"
#include "convert/guess/word_bytes.h"
#include "convert/guess/word_context.h"
#include "convert/guess/word_model.h"

namespace zefta::jumble {

// A language's code alone in brackets, as in "עברית (he)"; not an ending in brackets, as in
// "עמוד(ים)", which has a letter beside them.
inline bool is_bracketed_code(std::string_view line, const word& w) {
    static constexpr byte_set bracket("()");
    if (w.end - w.begin != 2 || w.begin == 0 || w.end == line.size()) return false;
    if (!bracket.has(line[w.begin - 1]) || !bracket.has(line[w.end])) return false;
    return free_of_neighbours(line, w) && is_language_code(line.substr(w.begin, 2));
}

// The copyright sign as ASCII writes it, "(c)", as in "(c) 2004" or "זכות יוצרים (c)": a list
// that numbers its items so in Hebrew writes (ב) or (ד) apart far less often.
inline bool is_copyright(std::string_view line, const word& w) {
    return w.end - w.begin == 1 && line[w.begin] == 'c' && w.begin > 0 && line[w.begin - 1] == '(' &&
           w.end < line.size() && line[w.end] == ')' && free_of_neighbours(line, w);
}

// A letter that numbers an item or a clause, as in "ג. הגדרות" at a line's start, "סעיף א. של"
// or "(ב)", is no word of either language: it takes the line's. Not a letter that ends a sentence,
// as in "המשתנה הוא t.", nor one of e.g. or i.e.; typed, the full stop is a word's byte.
inline bool is_list_letter(const jumble_reading& reading, std::string_view line, const word& w, std::string_view text) {
    if (text.size() > 2) return false;
    const unsigned char letter = reading.as_hebrew(static_cast<unsigned char>(text[0]));
    const bool stop_inside = text.size() == 2 && reading.as_hebrew(static_cast<unsigned char>(text[1])) == '.';
    if ((text.size() != 1 && !stop_inside) || !is_iso_letter(letter) || is_final_form(letter)) return false;
    const std::size_t past = stop_inside ? w.end : w.end + 1;
    const char mark = stop_inside ? '.' : w.end < line.size() ? line[w.end] : ' ';
    if ((mark != '.' && mark != ')') || past > line.size()) return false;
    // After a bracket a mark may end the phrase, typed in either mode.
    static constexpr byte_set after_bracket(" \t\r\n.,;:");
    const unsigned char next = past < line.size() ? static_cast<unsigned char>(line[past]) : ' ';
    if (mark == ')' ? !after_bracket.has(next) && !after_bracket.has(reading.as_hebrew(next)) : !is_blank(next)) return false;
    std::size_t start = w.begin;
    if (mark == ')' && start > 0 && line[start - 1] == '(') --start;
    if (start > 0 && !is_blank(line[start - 1])) return false;
    const bool line_start = line.substr(0, start).find_first_not_of(" \t") == std::string_view::npos;
    return line_start || mark == ')' || line.substr(past).find_first_not_of(" \t\r\n") != std::string_view::npos;
}

// A letter alone before an equals sign a blank apart, as in "n = ללא חזרה": a variable; not a
// prefix before an arrow, as in "ב =>".
inline bool is_variable(std::string_view line, const word& w) {
    return w.end - w.begin == 1 && w.end + 1 < line.size() && line[w.end] == ' ' && line[w.end + 1] == '=' &&
           !(w.end + 2 < line.size() && line[w.end + 2] == '>');
}

// The answers to a question, as in (y/n)? or [Y/n]; typed, the slash is a word's byte. Not the
// last two of more letters that slashes part, as in ז/ש/מ.
inline bool is_yes_no(std::string_view line, const word& w) {
    const auto is = [&](std::size_t at, char c) { return at < line.size() && (line[at] | 0x20) == c; };
    const std::size_t size = w.end - w.begin;
    if (size != 1 && size != 3) return false;
    std::size_t y = w.begin;
    if (size == 1 && y > 1 && line[y - 1] == '/') y -= 2;
    return is(y, 'y') && is(y + 1, '/') && is(y + 2, 'n') && !(y > 0 && line[y - 1] == '/') &&
           !is(y + 3, '/');
}

// A date's or a time's format, as in yyyy-mm-dd or hh:mm:ss: one letter of it written two to
// four times; typed, a final mark's key may follow. Not yy, which is שש in 7-bit text, nor hh
// but before a colon, as יי is typed.
inline bool is_date_format(std::string_view text, unsigned char after) {
    std::size_t n = text.size();
    if (n < 2 || n > 5 || text[1] != text[0]) return false;
    if (n > 2 && (text[n - 1] == ',' || text[n - 1] == '.' || text[n - 1] == ';')) --n;
    if (n < 2 || n > 4) return false;
    const char c = text[0];
    if (c != 'd' && c != 'm' && c != 's' && !(c == 'y' && n > 2) && !(c == 'h' && after == ':')) return false;
    for (std::size_t i = 1; i < n; ++i)
        if (text[i] != c) return false;
    return true;
}

// A unit of measure after a number or a placeholder, as in "300 dpi," or "%d px"; typed, a
// final mark's key may follow it.
inline bool is_unit_after_number(std::string_view line, const word& w) {
    if (w.begin < 2 || !is_blank(line[w.begin - 1])) return false;
    const unsigned char number = line[w.begin - 2];
    if (!is_digit(number) && !(w.begin > 2 && line[w.begin - 3] == '%' && is_alnum(number))) return false;
    std::size_t end = w.begin;
    while (end < w.end && is_lower(line[end])) ++end;
    for (std::size_t i = end; i < w.end; ++i)
        if (line[i] != ',' && line[i] != '.' && line[i] != ';') return false;
    return in_list(units, line.substr(w.begin, end - w.begin));
}

// A word in angles that names a tag, as in <b> or </q>; typed, the slash before a closing tag's
// name is a word's byte.
inline bool is_tag_in_angles(std::string_view line, const word& w) {
    const std::string_view text = line.substr(w.begin, w.end - w.begin);
    const std::string_view name = text.size() > 1 && text[0] == '/' ? text.substr(1) : text;
    const bool opened = w.begin > 0 && (line[w.begin - 1] == '<' || (line[w.begin - 1] == '/' && w.begin > 1 && line[w.begin - 2] == '<'));
    return opened && w.end < line.size() && line[w.end] == '>' && is_tag_name(name);
}

// Whether a word beside a digit is a Hebrew word that a number ends, as in תאריך1 or 2גיליון:
// its letters read as a listed word and the number stands at the token's edge, not inside a name
// such as x11vnc or txt2tags.
bool is_numbered_hebrew(const jumble_reading& reading, bool visual, std::string_view line, const word& w);

// Only , . and ; such as an ellipsis, unless the comma key's tav comes first, as in ",," for תת.
inline bool only_final_marks(unsigned bits, std::string_view text) {
    return !(bits & byte_not_final_mark) && (text.size() == 1 || text[0] != ',');
}

// Marks beside a digit or around a placeholder, as in 6/7, '99, '{1}' or '%s' (not a key that
// types a mark, as in w%s'), are the same in both languages, and so is a slash between numbers a
// blank apart, as in "%1 / %2" (typed, its key is the full stop's).
inline bool marks_by_number(std::string_view line, const word& w, std::string_view text) {
    const bool between_numbers = text == "/" && w.begin > 1 && w.end + 1 < line.size() && is_blank(line[w.begin - 1]) &&
                                 is_blank(line[w.end]) && is_digit(line[w.begin - 2]) &&
                                 (is_digit(line[w.end + 1]) || line[w.end + 1] == '%');
    return (w.begin > 0 && (is_digit(line[w.begin - 1]) || line[w.begin - 1] == '}')) ||
           (w.end < line.size() && (is_digit(line[w.end]) || line[w.end] == '{')) || between_numbers ||
           (w.end < line.size() && line[w.end] == '%' && std::none_of(text.begin(), text.end(), is_lower));
}

// Typed, the comma in Hebrew mode is the apostrophe's key: after a number and before a blank, as
// in "20' 30", it is the comma of a line in Hebrew, and stays an apostrophe in one in English; not
// a quote's close, as in `-1', '0' or '$1'.
inline bool comma_key_after_number(const jumble_reading& reading, std::string_view line, const word& w,
                                   std::string_view text) {
    static constexpr byte_set in_number("0123456789.,-+$"), quotes("'`\"");
    if (text != "'" || reading.as_hebrew('\'') != ',' || w.begin == 0 || !is_digit(line[w.begin - 1]) ||
        (w.end < line.size() && !is_blank(line[w.end])))
        return false;
    std::size_t number = w.begin - 1;
    while (number > 0 && in_number.has(line[number - 1])) --number;
    return number == 0 || !quotes.has(line[number - 1]);
}

// So are the marks of an address, as in ?q=, the slash that closes a tag, as in <br />, and a
// tag's name that the keys read as marks, as in <q> (the slash's key).
inline bool marks_of_markup(line_facts& facts, const word& w, std::string_view text) {
    const std::string_view line = facts.line;
    return (w.end < line.size() && line[w.end] == '>' && (text == "/" || is_tag_in_angles(line, w))) ||
           (facts.address_in_line && facts.token_around(w.begin, w.end) == token_kind::address);
}

// An extension after a blank, as in "מקובץ .py בלבד"; not a Hebrew word after a full stop put
// before it, as in ".כבר פתוח" or "קובץ .אנא", nor any word in visual order, where a full stop
// there ends the sentence before.
inline bool extension_after_blank(const jumble_reading& reading, bool visual, std::string_view line, const word& w,
                                  std::string_view text) {
    return !visual && w.begin > 1 && line[w.begin - 1] == '.' && is_blank(line[w.begin - 2]) &&
           !reads_as_hebrew_word(reading, visual, text);
}

// The bytes beside a word that no rule of the marks against it looks for.
inline constexpr byte_set blank_side(" \t\r\n");

// The kind of a word of the line, and the weights of one that may be either language. Inline: it
// is called for every word, from one place.
[[gnu::always_inline]] inline void classify(const jumble_reading& reading, bool visual, line_facts& facts, word& w) {
    const std::string_view line = facts.line;
    const std::string_view text(line.data() + w.begin, w.end - w.begin);
    const unsigned bits = w.bits;
    // A capital: no Hebrew word has one in either coding.
    if (bits & byte_never_hebrew) {
        w.kind = word::kept;
        return;
    }
    if (only_final_marks(bits, text)) {
        w.kind = word::kept;
        return;
    }
    if (!(bits & byte_letter)) {
        const bool kept = !comma_key_after_number(reading, line, w, text) && marks_by_number(line, w, text);
        w.kind = kept || marks_of_markup(facts, w, text) ? word::kept : word::neutral;
        return;
    }
    const unsigned char before = w.begin > 0 ? line[w.begin - 1] : ' ';
    const char after = w.end < line.size() ? line[w.end] : ' ';
    // Most words stand between blanks, where the rules that look for a mark against the word
    // cannot hold: they are not asked.
    const bool marked = !blank_side.has(before) || !blank_side.has(after);
    const bool by_digit = marked && (is_digit(before) || is_digit(after));
    const bool numbered_hebrew = by_digit && is_numbered_hebrew(reading, visual, line, w);
    if ((marked || facts.address_in_line) && looks_technical(facts, w.begin, w.end, numbered_hebrew)) {
        w.kind = word::kept;
        // Not beside a digit, as a Hebrew word may stand.
        w.kept_name = !by_digit;
        return;
    }
    if ((marked || text.size() == 2) && is_list_letter(reading, line, w, text) && !is_copyright(line, w)) {
        w.kind = word::neutral;
        return;
    }
    if ((marked && (is_bracketed_code(line, w) || is_copyright(line, w))) || is_unit_after_number(line, w) ||
        is_variable(line, w) || is_date_format(text, after) || is_yes_no(line, w) ||
        (marked && extension_after_blank(reading, visual, line, w, text))) {
        w.kind = word::kept;
        return;
    }
    weigh_in_line(reading, line, w, numbered_hebrew, marked);
}

}  // namespace zefta::jumble
