#include "convert/guess/rules_neighbours.h"

#include <algorithm>
#include <array>

namespace zefta::jumble {
namespace {

// Whether the run of letters and digits that ends before at has a capital.
bool has_capital(std::string_view line, std::size_t at) {
    for (std::size_t i = at; i > 0 && is_alnum(line[i - 1]); --i)
        if (is_upper(line[i - 1])) return true;
    return false;
}

// The first byte after the blanks from at on is a slash, as in <br  />.
bool slash_after_blanks(std::string_view line, std::size_t at) {
    while (at < line.size() && is_blank(line[at])) ++at;
    return at < line.size() && line[at] == '/';
}

// An equals sign before the tag's end, as in <span weight="bold">.
bool attribute_ahead(std::string_view line, std::size_t at) {
    const std::string_view ahead = line.substr(at, token_reach);
    return ahead.find('=') < ahead.find('>');
}

// Whether the letters that end before at, in either case, name a modifier key, as Alt does in Alt+a.
bool after_chord_key(std::string_view line, std::size_t at) {
    std::array<char, 5> lower;
    std::size_t n = 0;
    for (; at > 0 && (is_lower(line[at - 1]) || is_upper(line[at - 1])); --at) {
        if (n == lower.size()) return false;
        lower[n++] = static_cast<char>(line[at - 1] | 0x20);
    }
    std::reverse(lower.begin(), lower.begin() + static_cast<std::ptrdiff_t>(n));
    return n > 0 && is_chord_key(std::string_view(lower.data(), n));
}

// Whether the line closes the tag named by the bytes from begin to end, or the name ends a tag
// that closes itself, as in <nl/>.
bool closed_in(std::string_view line, std::size_t begin, std::size_t end) {
    if (line[end - 1] == '/') return true;
    const std::string_view name = line.substr(begin, end - begin);
    const std::size_t first = begin - std::min(begin, token_reach);
    line = line.substr(first, end + token_reach - first);
    for (std::size_t at = line.find("</"); at != std::string_view::npos; at = line.find("</", at + 2))
        if (line.substr(at + 2).starts_with(name) && line.substr(at + 2 + name.size()).starts_with('>')) return true;
    return false;
}

// A message of ICU's plural or select form, as in {COUNT,plural, =1{קובץ אחד}other{# קבצים}}.
bool is_icu_message(std::string_view line) {
    for (std::size_t comma = line.find(','); comma != std::string_view::npos; comma = line.find(',', comma + 1)) {
        std::size_t k = comma + 1;
        while (k < line.size() && line[k] == ' ') ++k;
        const std::string_view rest = line.substr(k);
        if (!rest.starts_with("plural") && !rest.starts_with("select")) continue;
        k += rest.find_first_not_of("abcdefghijklmnopqrstuvwxyz");
        while (k < line.size() && line[k] == ' ') ++k;
        if (k >= line.size() || line[k] != ',') continue;
        std::size_t name = comma;
        while (name > 0 && is_name_byte(line[name - 1])) --name;
        if (name < comma && name > 0 && line[name - 1] == '{') return true;
    }
    return false;
}

// The brace at `at` opens a case's text: after =1, or after a case's name, as in other{ or
// }male{; not after a prefix, as in ב{NAME}.
bool opens_case(std::string_view line, std::size_t at) {
    std::size_t k = at;
    while (k > 0 && is_alnum(line[k - 1])) --k;
    if (k == at) return false;
    if (k > 0 && line[k - 1] == '=')
        return std::all_of(line.begin() + k, line.begin() + at, [](char c) { return is_digit(c); });
    return at - k >= 2 && (k == 0 || line[k - 1] == '}' || line[k - 1] == ',' || is_blank(line[k - 1]));
}

// The word at begin is a placeholder's name in braces, as in {COUNT} or ${HOME}: no blank since
// a brace that opens no case's text, nor a bar, as in a wiki's {{PLURAL:$1|דף|דפים}}.
bool in_placeholder_braces(std::string_view line, std::size_t begin, bool icu) {
    std::size_t k = begin;
    while (k > 0 && line[k - 1] != '{' && line[k - 1] != '}' && line[k - 1] != '|' && !is_blank(line[k - 1])) --k;
    return k > 0 && line[k - 1] == '{' && !(icu && opens_case(line, k - 1));
}


// A word and the two bytes on each side of it.
struct beside {
    line_facts& facts;
    std::string_view line;
    std::size_t begin, end;
    unsigned char before, after, before2, after2;
    std::string_view text() const { return line.substr(begin, end - begin); }
};

// The braces around a word in a message of ICU's or a wiki's: which of them open or close a
// case's text, whose words are read.
struct braces {
    bool case_name = false;  // the name of an ICU case, as other in other{
    bool opens_text = false, closes_text = false;
};

// Braces that hold words, as a wiki's {{PLURAL:$1|דף|דפים}} and a case's text in a message of
// ICU's do, are no placeholder's; the name of an ICU case stays.
braces braces_around(const beside& b) {
    braces found;
    found.closes_text = b.after == '}' && !in_placeholder_braces(b.line, b.begin, false);
    if ((b.before == '{' || b.after == '{' || (b.after == '}' && !found.closes_text)) && is_icu_message(b.line)) {
        if (b.after == '{' && opens_case(b.line, b.end)) {
            found.case_name = true;
            return found;
        }
        found.opens_text = b.before == '{' && opens_case(b.line, b.begin - 1);
        found.closes_text = b.after == '}' && !in_placeholder_braces(b.line, b.begin, true);
    }
    return found;
}

bool chord_key_joined(const beside& b) {
    return (b.before == '+' || b.before == '-' || b.after == '+' || b.after == '-') && is_chord_key(b.text());
}

// The letter pressed with a modifier, as in Alt+a or Ctrl-c; Hebrew names what is done with one,
// as in Ctrl+לחיצה.
bool chord_letter(const beside& b) {
    return (b.before == '+' || b.before == '-') && b.end - b.begin == 1 && after_chord_key(b.line, b.begin - 1);
}

// A key in Emacs's notation, as in C-x, M-f or C-M-v: a capital alone names the modifier.
bool emacs_key(const beside& b) {
    if (b.before != '-' || b.end - b.begin != 1 || (b.before2 != 'C' && b.before2 != 'M')) return false;
    return b.begin == 2 || !is_alnum(b.line[b.begin - 3]);
}

// A variable or a constant in a formula with a number, as in 2*pi, e/2 or x^2; not a Hebrew word
// there, as in 5*היסט.
bool formula_constant(const beside& b) {
    static constexpr byte_set operation("*/^");
    return b.end - b.begin <= 2 &&
           ((operation.has(b.before) && is_digit(b.before2)) || (operation.has(b.after) && is_digit(b.after2)));
}

// A name with a number, as in x11vnc; not a Hebrew word that a number ends, as in תאריך1.
bool beside_digit(const beside& b, bool numbered_hebrew) {
    return (is_digit(b.before) || is_digit(b.after)) && !numbered_hebrew;
}

// After a placeholder's or an escape's mark, as in $HOME, @name, {count}, =value or \n; not the
// meaning of a number, as in (0=centre, 1=left), nor a backslash that parts two words as a slash
// does, as in קלט\פלט, nor the first word of a case's text.
bool after_placeholder_mark(const beside& b, const braces& around) {
    static constexpr byte_set before_technical("\\$@{=");
    return before_technical.has(b.before) && !(b.before == '=' && is_digit(b.before2)) &&
           !(b.before == '\\' && is_alnum(b.before2)) && !around.opens_text;
}

// A directive of Lisp's format, as in ~a or ~d, or the home, as in ~/docs typed (the slash is a
// word's byte then); not an access key, as in ~Open.
bool lisp_directive_or_home(const beside& b) {
    return b.before == '~' && (b.end - b.begin == 1 || b.line[b.begin] == '/');
}

// Before an address's @ or an equals sign, as in name@host or key=value, or a placeholder's
// closing brace, not the last word of a case's text.
bool before_placeholder_mark(const beside& b, const braces& around) {
    return b.after == '@' || b.after == '=' || (b.after == '}' && !around.closes_text);
}

// A placeholder that an editor of right-to-left text turned, as in "user$" for $user; not a Hebrew
// word before the next placeholder, as in כאן$2.
bool turned_placeholder(const beside& b) {
    static constexpr byte_set after_turned_placeholder(" \t\r\n.,;:)!?\"'");
    return b.after == '$' && after_turned_placeholder.has(b.after2);
}

bool code_element_part(const beside& b) {
    return (b.before == '>' || b.after == '<' || b.before == '-' || b.before == '.' || b.before == '_') &&
           in_code_element(b.line, b.begin, b.end);
}

// An attribute's value, as in dir="rtl".
bool attribute_value(const beside& b) { return b.before == '"' && b.before2 == '=' && b.after == '"'; }

// A call, as in free(); not a plural ending, as in "column(s)".
bool call(const beside& b) { return b.after == '(' && b.after2 == ')'; }

// gtk+ and c++, not a chord such as Ctrl+Shift.
bool name_with_plus(const beside& b) { return b.after == '+' && !is_alnum(b.after2); }

// Where a tag's name stands, as in <b>, </b>, <br />, <span weight="bold"> and <a %1>..</a>.
bool in_tag_place(const beside& b) {
    return (b.before == '<' || (b.before == '/' && b.before2 == '<')) &&
           (b.after == '>' || b.after == '/' ||
            (is_blank(b.after) && (slash_after_blanks(b.line, b.end) || attribute_ahead(b.line, b.end) ||
                                   (b.before == '<' && closed_in(b.line, b.begin, b.end)))));
}

// A word where a tag's name stands is one; not <a date here>, nor a placeholder such as <width>,
// which no </width> closes.
bool tag_name(const beside& b) {
    return b.before != '<' || b.after != '>' || is_tag_name(b.text()) || closed_in(b.line, b.begin, b.end) ||
           is_chord_key(b.text());
}

// A name joined by an underscore, as in rev_id.
bool joined_by_underscore(const beside& b) {
    return (b.before == '_' && is_alnum(b.before2)) || (b.after == '_' && is_alnum(b.after2));
}

// A file name or an extension, as in (*.txt) or (.vcf; a dot before a blank may end a sentence in
// visual order.
bool file_name(const beside& b) {
    return (b.before == '.' && (is_alnum(b.before2) || b.before2 == '*' || b.before2 == '(' || b.before2 == '/')) ||
           (b.after == '.' && is_alnum(b.after2));
}

bool path_word(const beside& b) {
    return (b.before == '/' || b.after == '/') && b.facts.token_around(b.begin, b.end) == token_kind::path;
}

// A word of an option or a path after its hyphen, as in --startup-id or -v.
bool option_word(const beside& b) {
    if (b.before != '-') return false;
    if (b.before2 == '-' || b.before2 == ' ' || b.before2 == '[' || b.before2 == '(' || b.begin == 1) return true;
    const token_kind kind = b.facts.token_around(b.begin, b.end);
    return kind == token_kind::option || kind == token_kind::path;
}

// After a name with capitals, as in Blu-ray; Hebrew goes before them, as in "extension-A", and so
// does its lone prefix letter, which visual order puts after them.
bool after_capitalized_name(const beside& b) {
    return b.before == '-' && b.end - b.begin > 1 && has_capital(b.line, b.begin - 1);
}

// A scheme, as in mailto: or http://; names joined by a colon share their language instead.
bool scheme(const beside& b) { return b.after == ':' && b.after2 == '/'; }

}  // namespace


// The word is inside an element of code with no blank in it, as in <code>rev_id</code>,
// <kbd>new</kbd> or <code>wp-config.php</code>: a name or what is typed, seldom Hebrew.
bool in_code_element(std::string_view line, std::size_t begin, std::size_t end) {
    const std::size_t last = std::min(line.size(), end + token_reach);
    std::size_t close = end;
    while (close < last && !is_blank(line[close]) && line[close] != '<') ++close;
    if (close + 1 >= line.size() || line[close] != '<' || line[close + 1] != '/') return false;
    const std::size_t first = begin - std::min(begin, token_reach);
    std::size_t open = begin;
    while (open > first && !is_blank(line[open - 1]) && line[open - 1] != '>') --open;
    if (open == 0 || line[open - 1] != '>') return false;
    // The '<' of an element's name stands no further back than the longest name. (Not
    // std::ranges::max, which emscripten's libc++ lacks.)
    constexpr std::size_t longest_name = std::max_element(std::begin(code_elements), std::end(code_elements),
        [](std::string_view a, std::string_view b) { return a.size() < b.size(); })->size();
    const std::size_t from = open - 1 - std::min(open - 1, longest_name + 1);
    const std::size_t lt_in = line.substr(from, open - 1 - from).rfind('<');
    if (lt_in == std::string_view::npos) return false;
    const std::size_t lt = from + lt_in;
    const std::string_view name = line.substr(lt + 1, open - 2 - lt);
    if (!in_list(code_elements, name)) return false;
    const std::string_view rest = line.substr(close + 2);
    return rest.size() > name.size() && rest.starts_with(name) && rest[name.size()] == '>';
}

bool technical_beside(line_facts& facts, std::size_t begin, std::size_t end, unsigned char before,
                      unsigned char after, bool numbered_hebrew) {
    const std::string_view line = facts.line;
    const unsigned char before2 = begin > 1 ? line[begin - 2] : ' ';
    const unsigned char after2 = end + 1 < line.size() ? line[end + 1] : ' ';
    const beside b{facts, line, begin, end, before, after, before2, after2};
    if (chord_key_joined(b) || chord_letter(b) || emacs_key(b) || formula_constant(b) || beside_digit(b, numbered_hebrew)) return true;
    const braces around = braces_around(b);
    if (around.case_name || after_placeholder_mark(b, around) || lisp_directive_or_home(b) ||
        before_placeholder_mark(b, around) || turned_placeholder(b) || code_element_part(b) || attribute_value(b) ||
        call(b) || name_with_plus(b))
        return true;
    if (in_tag_place(b)) return tag_name(b);
    return joined_by_underscore(b) || file_name(b) || path_word(b) || option_word(b) || after_capitalized_name(b) ||
           scheme(b);
}

}  // namespace zefta::jumble
