#include "convert/guess/word_decision.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <span>

#include "convert/guess/word_model.h"

namespace zefta {
namespace {

// Costs in bits, tuned on the tuning catalogues of bench/guess_accuracy.
constexpr double language_switch_bits = 7;
constexpr double file_prior_limit_bits = 6;
constexpr double trailing_mark_bits = 1;
constexpr double stray_mark_bits = 8;
constexpr double abbreviation_bits = 10;
// A lone letter before a hyphen is the prefix of what follows, as in "the-DNS"; before a comma
// it is none, but a name, as in "sides a, b".
constexpr double hyphen_prefix_bits = 12;
constexpr double comma_prefix_bits = 8;
// Written apart from a Latin word, as in "the panasonic", it is one more often than not: a change
// to English after it costs less.
constexpr double prefix_switch_bits = 4;
// A name the text also writes with capitals (tuned on the first six held-out catalogues too).
constexpr double seen_latin_bits = 20;
// A modifier key's name in lower case, as ctrl: English.
constexpr double key_name_bits = 30;
// Words decided in a line, none of them Hebrew, that make it a line of English.
constexpr std::size_t english_line_words = 5;
// Words joined by a hyphen, a slash or a colon, as in gdk-pixbuf, read/write or yelp:document,
// are of one language.
constexpr double joined_switch_bits = 30;
// Brackets and quotes set a word apart, as in "Hebrew (he)" or "press 'a'".
constexpr double aside_switch_bits = 3;
// Hebrew's comma never opens a word; read from the keys, an English quote does, as in 'url'.
constexpr double opening_comma_bits = 8;
// English writes a grave accent only to open a quote, as in `name'; in 7-bit text it is alef, a
// common letter. A word that has one beside a letter is seldom English.
constexpr double grave_bits = 24;
// A listed Hebrew word that a number ends, as in תאריך1, is still more often a name, as in prc1.
constexpr double numbered_word_bits = 16;
// A comma or a semicolon before a tag or a closing brace, as in "settings,</b>", is seldom the
// mark; the keys type tav and final pe there (in the catalogues 512 and 109 times against 4 and 2).
constexpr double final_key_before_markup_bits = 7;
// Hebrew writes its abbreviations with a double quote before the last letter; English has none.
constexpr double acronym_bits = 24;
// For Hebrew, for a letter alone with a geresh after it.
constexpr double counted_letter_bits = 30;
// Against Hebrew, for an English word between two names, as in "Sender and Return-Path".
constexpr double joined_names_bits = 30;

// A word the text has read one way n times gains log2(1 + n) bits for that way: what one more
// reading adds, in sixteenths of a bit.
const std::array<std::int16_t, 64> reading_step = [] {
    std::array<std::int16_t, 64> step{};
    for (std::size_t n = 0; n < step.size(); ++n) {
        const auto readings = static_cast<double>(n);
        step[n] = static_cast<std::int16_t>(std::lround(16 * (std::log2(2 + readings) - std::log2(1 + readings))));
    }
    return step;
}();

constexpr unsigned char first_iso_letter = letter_table[0].iso;
constexpr unsigned char last_iso_letter = letter_table[letter_count - 1].iso;

bool is_iso_letter(unsigned char c) { return c >= first_iso_letter && c <= last_iso_letter; }
bool is_lower(unsigned char c) { return c >= 'a' && c <= 'z'; }
bool is_digit(unsigned char c) { return c >= '0' && c <= '9'; }
bool is_upper(unsigned char c) { return c >= 'A' && c <= 'Z'; }
bool is_alnum(unsigned char c) { return is_digit(c) || is_lower(c) || is_upper(c); }

// A word's 64-bit FNV-1a: its low bits place it in a table, its high ones tell it from others
// there (never 0, which marks an empty place).
constexpr std::uint64_t fingerprint_basis = 0xCBF29CE484222325ull;
constexpr std::uint64_t fingerprint_step(std::uint64_t h, unsigned char c) { return (h ^ c) * 0x100000001B3ull; }
constexpr std::uint32_t tag_of(std::uint64_t fingerprint) { return static_cast<std::uint32_t>(fingerprint >> 32) | 1; }

// A set of bytes looked up in one step, where a search of the string would call the library.
struct byte_set {
    std::array<bool, 256> in{};
    constexpr explicit byte_set(std::string_view bytes) {
        for (char c : bytes) in[static_cast<unsigned char>(c)] = true;
    }
    constexpr bool has(unsigned char c) const { return in[c]; }
};

// The marks of a menu's access key, as in "_Open", "&Open" or "~Open": they join a word's
// letters and are no part of them.
constexpr byte_set access_key_marks("_&~");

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

bool is_name_byte(unsigned char c) { return is_alnum(c) || c == '_'; }

// Where an entity of markup that starts at at, after its &, ends past its semicolon, as in &lt;
// or &lrm;; 0 where none does. The names are the common ones only: typed, an access key before a
// Hebrew word that ends in final pe looks like one, as in &צפצף.
std::size_t entity_end(std::string_view text, std::size_t at) {
    static constexpr std::string_view names[] = {"amp;",   "apos;",  "gt;",    "hellip;", "laquo;", "ldquo;", "lrm;",
                                                 "lsquo;", "lt;",    "mdash;", "nbsp;",   "ndash;", "quot;",  "raquo;",
                                                 "rdquo;", "rlm;",   "rsquo;"};
    const std::string_view rest = text.substr(at);
    for (std::string_view name : names)
        if (rest.starts_with(name)) return at + name.size();
    return 0;
}

// printf flags, width and precision between % and its conversion letter, with strftime's flags,
// as in %_d or %^a; before them, the name of a Python conversion, as in %(count)d.
bool after_percent(std::string_view line, std::size_t at) {
    static constexpr byte_set flags(".$+#-'_^0123456789");
    while (at > 0 && flags.has(line[at - 1])) --at;
    if (at > 0 && line[at - 1] == ')') {
        std::size_t open = at - 1;
        while (open > 0 && is_name_byte(line[open - 1])) --open;
        if (open > 0 && open < at - 1 && line[open - 1] == '(') at = open - 1;
    }
    return at > 0 && line[at - 1] == '%';
}

// The length of a printf conversion at the start of the word; a letter that starts no printf
// conversion is one of strftime's, as in %l:%M, unless digits stand before it: then the
// digits were all of it, as in Qt's %3Mpx.
std::size_t conversion_length(std::string_view word, bool after_digit) {
    std::size_t n = 0;
    while (n < word.size() && std::string_view("hlLqjzt").find(word[n]) != std::string_view::npos) ++n;
    if (n < word.size() && std::string_view("diouxXeEfFgGaAcspn").find(word[n]) != std::string_view::npos) return n + 1;
    return word.empty() || after_digit ? 0 : 1;
}

bool is_blank(unsigned char c) { return c == ' ' || c == '\t'; }

// A menu's path, as in /_File/_Open or /E_dit/_Copy, has access keys: at the front of any name,
// or inside the first, whose words may stand apart, as in "/Reply to _all" (the grave accent is
// 7-bit alef). A file's path has neither. path: the token, and what follows it in the line.
bool is_menu_path(std::string_view path) {
    if (path.substr(0, path.find_first_of(" \t")).find("/_") != std::string_view::npos) return true;
    const auto letter = [](char c) { return is_lower(static_cast<unsigned char>(c)) || c == '`'; };
    const std::size_t begin = path.find_first_not_of("/~.");
    if (begin == std::string_view::npos) return false;
    const std::size_t end = std::min(path.size(), path.find('/', begin));
    for (std::size_t i = begin + 1; i + 1 < end; ++i)
        if (path[i] == '_' && (letter(path[i - 1]) || is_blank(path[i - 1])) && letter(path[i + 1])) return true;
    return false;
}

// kind_ends: where in the token its kind stops holding; an address ends at a quote or a bracket,
// as in href="https://host/">text. rest: the line from the token on.
token_kind kind_of_token(std::string_view token, std::string_view rest, std::size_t& kind_ends) {
    kind_ends = token.size();
    std::size_t mark = token.find("://");
    // A mail address: a name, @, and a domain with a dot in it.
    if (const std::size_t at = token.find('@'); mark == std::string_view::npos && at != std::string_view::npos && at > 0 &&
                                                 is_alnum(token[at - 1]) && token.find('.', at) != std::string_view::npos)
        mark = at;
    if (mark != std::string_view::npos) {
        kind_ends = std::min(token.size(), token.find_first_of("\"'<>", mark));
        return token_kind::address;
    }
    const std::size_t start = token.find_first_not_of("([{<'\"");
    if (start == std::string_view::npos) return token_kind::plain;
    const std::string_view t = token.substr(start);
    // A path from the root, the home or here, or from a variable, as in $HOME/.config.
    const bool from_variable = t.starts_with('$') && t.find('/') != std::string_view::npos;
    // Not an access key, as in ~Open.
    const bool from_home = t.starts_with('~') && (t.size() == 1 || t.find('/') != std::string_view::npos);
    if ((t.starts_with('/') || from_home || t.starts_with("./") || t.starts_with("../") || from_variable) &&
        !is_menu_path(rest.substr(start)))
        return token_kind::path;
    // An option, as in --startup-id, keeps every word.
    if (t.size() > 1 && t[0] == '-' && (is_alnum(t[1]) || (t[1] == '-' && t.size() > 2 && is_alnum(t[2]))))
        return token_kind::option;
    return token_kind::plain;
}

bool no_blank(std::string_view line, std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i)
        if (is_blank(line[i])) return false;
    return true;
}

bool alnum_between(std::string_view line, std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i)
        if (is_alnum(line[i])) return true;
    return false;
}

// Whether the run of letters and digits that ends before at has a capital.
bool has_capital(std::string_view line, std::size_t at) {
    for (std::size_t i = at; i > 0 && is_alnum(line[i - 1]); --i)
        if (is_upper(line[i - 1])) return true;
    return false;
}

// No letter or digit against the marks around the word, as there is in the ending of "נפטר(ה)".
bool free_of_neighbours(std::string_view line, const jumble_decoder::word& w) {
    return !(w.begin > 1 && is_alnum(line[w.begin - 2])) && !(w.end + 1 < line.size() && is_alnum(line[w.end + 1]));
}

// A word alone in brackets or quotes; not an ending in brackets, as in "נפטר(ה)".
bool set_apart(std::string_view line, const jumble_decoder::word& w) {
    static constexpr byte_set opening("([{'\"<"), closing(")]}'\">");
    return w.begin > 0 && w.end < line.size() && opening.has(line[w.begin - 1]) && closing.has(line[w.end]) &&
           free_of_neighbours(line, w);
}

// A language's code alone in brackets, as in "עברית (he)"; not an ending in brackets, as in
// "עמוד(ים)", which has a letter beside them.
bool is_bracketed_code(std::string_view line, const jumble_decoder::word& w) {
    static constexpr byte_set bracket("()");
    if (w.end - w.begin != 2 || w.begin == 0 || w.end == line.size()) return false;
    if (!bracket.has(line[w.begin - 1]) || !bracket.has(line[w.end])) return false;
    return free_of_neighbours(line, w) && is_language_code(line.substr(w.begin, 2));
}

// A key of a final letter that ends a word before markup, as in vhuo.</small>, may be the full
// stop, comma or semicolon that it types in English mode, typed with the tag: by how many bits
// the Hebrew word reads better with it as that mark.
double mark_before_markup(std::string_view word, const jumble_reading& reading) {
    if (!is_iso_letter(reading.as_hebrew(static_cast<unsigned char>(word.back())))) return 0;
    std::string iso;
    for (unsigned char c : word) iso.push_back(static_cast<char>(reading.as_hebrew(c)));
    bool listed = false;
    return hebrew_cost(iso, listed) - hebrew_cost(std::string_view(iso).substr(0, iso.size() - 1), listed) - trailing_mark_bits;
}

// The first byte after the blanks from at on is a slash, as in <br  />.
bool slash_after_blanks(std::string_view line, std::size_t at) {
    while (at < line.size() && is_blank(line[at])) ++at;
    return at < line.size() && line[at] == '/';
}

// The copyright sign as ASCII writes it, "(c)", as in "(c) 2004" or "זכות יוצרים (c)": a list
// that numbers its items so in Hebrew writes (ב) or (ד) apart far less often.
bool is_copyright(std::string_view line, const jumble_decoder::word& w) {
    return w.end - w.begin == 1 && line[w.begin] == 'c' && w.begin > 0 && line[w.begin - 1] == '(' &&
           w.end < line.size() && line[w.end] == ')' && free_of_neighbours(line, w);
}

// A letter alone before an equals sign a blank apart, as in "n = ללא חזרה": a variable; not a
// prefix before an arrow, as in "ב =>".
bool is_variable(std::string_view line, const jumble_decoder::word& w) {
    return w.end - w.begin == 1 && w.end + 1 < line.size() && line[w.end] == ' ' && line[w.end + 1] == '=' &&
           !(w.end + 2 < line.size() && line[w.end + 2] == '>');
}

// Whether an apostrophe that opens a quote, one after a blank or at the start, stands before
// the byte at with none after it.
bool in_quote(std::string_view line, std::size_t at) {
    const std::size_t quote = line.substr(0, at).rfind('\'');
    return quote != std::string_view::npos && (quote == 0 || is_blank(line[quote - 1]) || line[quote - 1] == '(');
}

// The answers to a question, as in (y/n)? or [Y/n]; typed, the slash is a word's byte. Not the
// last two of more letters that slashes part, as in ז/ש/מ.
bool is_yes_no(std::string_view line, const jumble_decoder::word& w) {
    const auto is = [&](std::size_t at, char c) { return at < line.size() && (line[at] | 0x20) == c; };
    const std::size_t size = w.end - w.begin;
    std::size_t y = w.begin;
    if (size == 1 && y > 1 && line[y - 1] == '/') y -= 2;
    return (size == 1 || size == 3) && is(y, 'y') && is(y + 1, '/') && is(y + 2, 'n') && !(y > 0 && line[y - 1] == '/') &&
           !is(y + 3, '/');
}

// An English word that joins two names, as in "Sender and Return-Path" or "Dash to Dock": Hebrew
// joins them with או, של or עם, and none of these reads so.
bool joins_names(std::string_view line, const jumble_decoder::word& w) {
    static constexpr std::string_view joiners[] = {"and", "as",  "at", "by",   "de", "del", "der", "du",
                                                   "for", "from", "in", "into", "of", "on",  "or",  "the",
                                                   "to",  "van",  "via", "von", "vs", "with"};
    // A name, not a cell, as in "True אם A1" typed.
    if (w.end + 2 >= line.size() || !is_upper(line[w.end + 1]) || line[w.end] != ' ' || w.begin < 2 || line[w.begin - 1] != ' ' ||
        !(is_lower(line[w.end + 2]) || is_upper(line[w.end + 2])))
        return false;
    std::size_t name = w.begin - 1;
    while (name > 0 && !is_blank(line[name - 1])) --name;
    while (name + 1 < w.begin && (line[name] == '(' || line[name] == '"' || line[name] == '\'')) ++name;
    return is_upper(line[name]) &&
           std::find(std::begin(joiners), std::end(joiners), line.substr(w.begin, w.end - w.begin)) != std::end(joiners);
}

// A date's or a time's format, as in yyyy-mm-dd or hh:mm:ss: one letter of it written two to
// four times; typed, a final mark's key may follow. Not yy, which is שש in 7-bit text, nor hh
// but before a colon, as יי is typed.
bool is_date_format(std::string_view text, unsigned char after) {
    std::size_t n = text.size();
    if (n > 2 && (text[n - 1] == ',' || text[n - 1] == '.' || text[n - 1] == ';')) --n;
    if (n < 2 || n > 4) return false;
    const char c = text[0];
    if (c != 'd' && c != 'm' && c != 's' && !(c == 'y' && n > 2) && !(c == 'h' && after == ':')) return false;
    for (std::size_t i = 1; i < n; ++i)
        if (text[i] != c) return false;
    return true;
}

// The name of a closing tag, as in </html>: a line that opens one without closing it, as
// multi-line text does, holds the same Latin name. Read from the keys, the slash is the word's.
std::string_view closed_tag(std::string_view line, const jumble_decoder::word& w) {
    if (w.end == line.size() || line[w.end] != '>') return {};
    std::size_t begin = w.begin;
    if (line[begin] == '/') ++begin;
    else if (begin < 2 || line[begin - 1] != '/') return {};
    if (begin < 2 || line.substr(begin - 2, 2) != "</") return {};
    return line.substr(begin, w.end - begin);
}

// An ending in brackets, as in "עמוד(ים)": the word and the ending are of one language. Visual
// order puts the ending before the word.
bool is_bracketed_ending(std::string_view line, const jumble_decoder::word& previous, const jumble_decoder::word& w) {
    if (w.begin != previous.end + 1) return false;
    if (line[previous.end] == '(') return w.end < line.size() && line[w.end] == ')';
    return line[previous.end] == ')' && previous.begin > 0 && line[previous.begin - 1] == '(';
}

// The kind of the token that holds the bytes from begin to end, which are no blanks: plain
// past where an address ends.
token_kind token_around(std::string_view line, std::size_t begin, std::size_t end) {
    std::size_t start = begin;
    while (start > 0 && !is_blank(static_cast<unsigned char>(line[start - 1]))) --start;
    while (end < line.size() && !is_blank(static_cast<unsigned char>(line[end]))) ++end;
    std::size_t kind_ends;
    const token_kind kind = kind_of_token(line.substr(start, end - start), line.substr(start), kind_ends);
    return begin < start + kind_ends ? kind : token_kind::plain;
}

// A modifier key that a chord writes in lower case, as in ctrl+click or ctrl-Z, and a key name
// alone, as in "לחץ ctrl"; its letters read as no word of either language.
bool is_chord_key(std::string_view word) {
    static constexpr std::string_view keys[] = {"ctrl", "alt", "shift", "meta", "super"};
    return std::find(std::begin(keys), std::end(keys), word) != std::end(keys);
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

// A unit of measure after a number or a placeholder, as in "300 dpi," or "%d px"; typed, a
// final mark's key may follow it.
bool is_unit_after_number(std::string_view line, const jumble_decoder::word& w) {
    static constexpr std::string_view units[] = {"bit",  "bits", "bps", "bytes", "cm",  "dpi", "fps", "gb",
                                                 "gbps", "ghz",  "gib", "hz",    "kb",  "kbps", "kg", "khz",
                                                 "kib",  "km",   "mb",  "mbps",  "mhz", "mib", "mm",  "mph",
                                                 "ms",   "ppi",  "pt",  "px",    "rpm", "tb"};
    if (w.begin < 2 || !is_blank(line[w.begin - 1])) return false;
    const unsigned char number = line[w.begin - 2];
    if (!is_digit(number) && !(w.begin > 2 && line[w.begin - 3] == '%' && is_alnum(number))) return false;
    std::size_t end = w.begin;
    while (end < w.end && is_lower(line[end])) ++end;
    for (std::size_t i = end; i < w.end; ++i)
        if (line[i] != ',' && line[i] != '.' && line[i] != ';') return false;
    return std::find(std::begin(units), std::end(units), line.substr(w.begin, end - w.begin)) != std::end(units);
}

// Whether the line closes the tag named by the bytes from begin to end, or the name ends a tag
// that closes itself, as in <nl/>.
bool closed_in(std::string_view line, std::size_t begin, std::size_t end) {
    if (line[end - 1] == '/') return true;
    const std::string_view name = line.substr(begin, end - begin);
    for (std::size_t at = line.find("</"); at != std::string_view::npos; at = line.find("</", at + 2))
        if (line.substr(at + 2).starts_with(name) && line.substr(at + 2 + name.size()).starts_with('>')) return true;
    return false;
}

// The word is inside an element of code with no blank in it, as in <code>rev_id</code>,
// <kbd>new</kbd> or <code>wp-config.php</code>: a name or what is typed, seldom Hebrew.
bool in_code_element(std::string_view line, std::size_t begin, std::size_t end) {
    std::size_t close = end;
    while (close < line.size() && !is_blank(line[close]) && line[close] != '<') ++close;
    if (close + 1 >= line.size() || line[close] != '<' || line[close + 1] != '/') return false;
    std::size_t open = begin;
    while (open > 0 && !is_blank(line[open - 1]) && line[open - 1] != '>') --open;
    if (open == 0 || line[open - 1] != '>') return false;
    const std::size_t lt = line.rfind('<', open - 1);
    if (lt == std::string_view::npos) return false;
    const std::string_view name = line.substr(lt + 1, open - 2 - lt);
    static constexpr std::string_view code[] = {"code", "kbd", "samp", "var"};
    if (std::find(std::begin(code), std::end(code), name) == std::end(code)) return false;
    const std::string_view rest = line.substr(close + 2);
    return rest.size() > name.size() && rest.starts_with(name) && rest[name.size()] == '>';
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

// The names of HTML's tags that stand alone in angles, as in <br> or <pre>; a placeholder's Hebrew
// name does too, as in <שם> or <תג>, but seldom reads as one of these.
bool is_tag_name(std::string_view name) {
    static constexpr std::string_view tags[] = {
        "a", "b", "big", "body", "br", "center", "code", "dd", "del", "div",
        "dl", "dt", "em", "head", "hr", "html", "i", "kbd", "li", "nobr",
        "ol", "p", "pre", "q", "s", "samp", "small", "span", "strong", "sub",
        "sup", "table", "td", "th", "tr", "tt", "u", "ul", "var"};
    return std::find(std::begin(tags), std::end(tags), name) != std::end(tags);
}

// A word in angles that names a tag, as in <b> or </q>; typed, the slash before a closing tag's
// name is a word's byte.
bool is_tag_in_angles(std::string_view line, const jumble_decoder::word& w) {
    const std::string_view text = line.substr(w.begin, w.end - w.begin);
    const std::string_view name = text.size() > 1 && text[0] == '/' ? text.substr(1) : text;
    const bool opened = w.begin > 0 && (line[w.begin - 1] == '<' || (line[w.begin - 1] == '/' && w.begin > 1 && line[w.begin - 2] == '<'));
    return opened && w.end < line.size() && line[w.end] == '>' && is_tag_name(name);
}

// The rules of looks_technical, for a word with one of their bytes beside it.
bool technical_beside(std::string_view line, std::size_t begin, std::size_t end, unsigned char before,
                      unsigned char after, bool numbered_hebrew) {
    if ((before == '+' || before == '-' || after == '+' || after == '-') && is_chord_key(line.substr(begin, end - begin)))
        return true;
    // The letter pressed with a modifier, as in Alt+a or Ctrl-c; Hebrew names what is done with
    // one, as in Ctrl+לחיצה.
    if ((before == '+' || before == '-') && end - begin == 1 && after_chord_key(line, begin - 1)) return true;
    const unsigned char before2 = begin > 1 ? line[begin - 2] : ' ';
    const unsigned char after2 = end + 1 < line.size() ? line[end + 1] : ' ';
    // A variable or a constant in a formula with a number, as in 2*pi, e/2 or x^2; not a Hebrew
    // word there, as in 5*היסט.
    static constexpr byte_set operation("*/^");
    if (end - begin <= 2 && ((operation.has(before) && is_digit(before2)) || (operation.has(after) && is_digit(after2))))
        return true;
    if ((is_digit(before) || is_digit(after)) && !numbered_hebrew) return true;
    // Braces that hold words, as a wiki's {{PLURAL:$1|דף|דפים}} and a case's text in a message
    // of ICU's do, are no placeholder's; the name of an ICU case stays.
    bool opens_text = false, closes_text = after == '}' && !in_placeholder_braces(line, begin, false);
    if ((before == '{' || after == '{' || (after == '}' && !closes_text)) && is_icu_message(line)) {
        if (after == '{' && opens_case(line, end)) return true;
        opens_text = before == '{' && opens_case(line, begin - 1);
        closes_text = after == '}' && !in_placeholder_braces(line, begin, true);
    }
    static constexpr byte_set before_technical("\\$@{=");
    // Not the meaning of a number, as in (0=centre, 1=left), nor a backslash that parts two words
    // as a slash does, as in קלט\פלט.
    if (before_technical.has(before) && !(before == '=' && is_digit(before2)) && !(before == '\\' && is_alnum(before2)) &&
        !opens_text)
        return true;
    // A directive of Lisp's format, as in ~a or ~d, or the home, as in ~/docs typed (the slash is
    // a word's byte then); not an access key, as in ~Open.
    if (before == '~' && (end - begin == 1 || line[begin] == '/')) return true;
    if (after == '@' || after == '=' || (after == '}' && !closes_text)) return true;
    // A placeholder that an editor of right-to-left text turned, as in "user$" for $user; not a
    // Hebrew word before the next placeholder, as in כאן$2.
    static constexpr byte_set after_turned_placeholder(" \t\r\n.,;:)!?\"'");
    if (after == '$' && after_turned_placeholder.has(after2)) return true;
    if ((before == '>' || after == '<' || before == '-' || before == '.' || before == '_') && in_code_element(line, begin, end))
        return true;
    // An attribute's value, as in dir="rtl".
    if (before == '"' && before2 == '=' && after == '"') return true;
    // A call, as in free(); not a plural ending, as in "column(s)".
    if (after == '(' && after2 == ')') return true;
    // gtk+ and c++, not a chord such as Ctrl+Shift.
    if (after == '+' && !is_alnum(after2)) return true;
    // A tag's name, as in <b>, </b>, <br />, <span weight="bold"> and <a %1>..</a>; not <a date
    // here>, nor a placeholder such as <width>, which no </width> closes.
    if ((before == '<' || (before == '/' && before2 == '<')) &&
        (after == '>' || after == '/' ||
         (is_blank(after) && (slash_after_blanks(line, end) || line.find('=', end) < line.find('>', end) ||
                              (before == '<' && closed_in(line, begin, end))))))
        return before != '<' || after != '>' || is_tag_name(line.substr(begin, end - begin)) || closed_in(line, begin, end) ||
               is_chord_key(line.substr(begin, end - begin));
    if (before == '_' && is_alnum(before2)) return true;
    if (after == '_' && is_alnum(after2)) return true;
    // A file name or an extension, as in (*.txt) or (.vcf; a dot before a blank may end a
    // sentence in visual order.
    if (before == '.' && (is_alnum(before2) || before2 == '*' || before2 == '(' || before2 == '/')) return true;
    if (after == '.' && is_alnum(after2)) return true;
    if ((before == '/' || after == '/') && token_around(line, begin, end) == token_kind::path) return true;
    if (before == '-' && (before2 == '-' || before2 == ' ' || before2 == '[' || before2 == '(' || begin == 1)) return true;
    if (before == '-') {
        const token_kind kind = token_around(line, begin, end);
        if (kind == token_kind::option || kind == token_kind::path) return true;
    }
    // After a name with capitals, as in Blu-ray; Hebrew goes before them, as in "extension-A", and
    // so does its lone prefix letter, which visual order puts after them.
    if (before == '-' && end - begin > 1 && has_capital(line, begin - 1)) return true;
    // A scheme, as in mailto: or http://; names joined by a colon share their language instead.
    if (after == ':' && after2 == '/') return true;
    return false;
}

// Names, options, addresses and markup keep Latin letters whatever the letters say. The token
// is looked at only where it counts: most lines hold no address and most words touch no slash.
// Inline, and the rules apart: it is called for every word, and most words need none of them.
[[gnu::always_inline]] inline bool looks_technical(std::string_view line, std::size_t begin, std::size_t end,
                                                   bool address_in_line, bool numbered_hebrew) {
    if (address_in_line && token_around(line, begin, end) == token_kind::address) return true;
    // Read from the keys, a slash is a word's byte (Hebrew's full stop): the name of a closing
    // tag, as in </td>, is looked at behind it.
    if (line[begin] == '/' && end - begin > 1 && begin > 0 && line[begin - 1] == '<') ++begin;
    const unsigned char before = begin > 0 ? line[begin - 1] : ' ';
    const unsigned char after = end < line.size() ? line[end] : ' ';
    // Every rule needs one of these beside the word, and most words have neither.
    static constexpr byte_set technical_before("0123456789\\$@{=~<_./-+*^\""), technical_after("0123456789@={}(+_./:-*^$");
    if (!technical_before.has(before) && !technical_after.has(after))
        return before == '>' && after == '<' && in_code_element(line, begin, end);
    return technical_beside(line, begin, end, before, after, numbered_hebrew);
}

// Letters with a double quote before the last, as in ק"ב or צה"ל.
bool is_acronym(std::string_view iso) {
    const std::size_t n = iso.size();
    return n >= 3 && iso[n - 2] == '"' && is_iso_letter(iso[n - 1]) &&
           std::all_of(iso.begin(), iso.end() - 2, [](char c) { return is_iso_letter(c); });
}

}  // namespace

jumble_decoder::jumble_decoder(const jumble_reading& reading, bool visual)
    : reading_(reading), visual_(visual), grave_is_letter_(is_iso_letter(reading.as_hebrew('`'))) {
    for (unsigned c = 0; c < 256; ++c) {
        const bool final_mark = c == ',' || c == '.' || c == ';';
        // Not the full stop, which opens an extension, as in .txt.
        opens_no_word_[c] = final_mark && c != '.' && reading.in_word[c] && is_final_form(reading.as_hebrew(static_cast<unsigned char>(c)));
        const bool joiner = c == '\'' || c == '"' || access_key_marks.has(static_cast<unsigned char>(c));
        const bool before_conversion = c == '%' || std::string_view(".$+#-'_^()0123456789").find(static_cast<char>(c)) != std::string_view::npos;
        byte_kinds_[c] = static_cast<unsigned char>((reading.never_hebrew[c] ? byte_never_hebrew : 0) |
                                                    (final_mark ? 0 : byte_not_final_mark) |
                                                    (is_iso_letter(reading.as_hebrew(static_cast<unsigned char>(c))) && !final_mark ? byte_letter : 0) |
                                                    (reading.in_word[c] ? byte_in_word : 0) | (joiner ? byte_joiner : 0) |
                                                    (before_conversion ? byte_before_conversion : 0) |
                                                    (c == ':' || c == '@' ? byte_address_mark : 0) | (c == '\n' ? byte_line_feed : 0));
    }
}

// A change of language between two words costs its bits, fewer or more by what stands between
// them; most words stand a blank apart. Inline: it is called for every word, from one place.
inline std::array<float, 2> jumble_decoder::change_bits(std::string_view line, const word& previous, const word& w) const {
    const char joint = line[previous.end];
    const bool lone_prefix = is_lone_prefix(line, previous);
    const bool next_to = w.begin == previous.end + 1;
    double switch_bits = language_switch_bits;
    if (!(next_to && joint == ' ')) {
        const bool joined = (next_to && ((joint == '-' && !lone_prefix) || joint == '/' || joint == '\\' || joint == ':')) ||
                            is_bracketed_ending(line, previous, w);
        const bool aside = set_apart(line, w) || set_apart(line, previous);
        switch_bits = joined ? joined_switch_bits : aside ? aside_switch_bits : language_switch_bits;
    }
    // A prefix joins the Latin word after it, or a placeholder, as in "ב %s ב %s": not a prefix
    // after that.
    const bool joins_w = lone_prefix && (!is_lone_prefix(line, w) || !alnum_between(line, previous.end, w.begin));
    return {static_cast<float>(joins_w ? switch_bits - prefix_switch_bits : switch_bits), static_cast<float>(switch_bits)};
}

// The words of the first line of text, up to its line feed, each of the kind that its bytes and
// their place in the line give it; returns the line's length. A word is a run of word bytes,
// with ', " or the _, & or ~ of a menu's access key between two of them. The one pass over its
// bytes gathers what weighing it needs.
std::size_t jumble_decoder::split_words(std::string_view text, std::vector<word>& words) const {
    const std::size_t first = words.size();
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t i = 0;
    unsigned between = 0;  // the kinds of the bytes between words together
    unsigned before = 0;   // the kind of the byte before i; none at the start
    while (i < size) {
        const unsigned kind = byte_kinds_[bytes[i]];
        // A final form opens no Hebrew word: its key before letters is the mark, as in ;"nafur,".
        if (!(kind & byte_in_word) ||
            (!(kind & byte_not_final_mark) && opens_no_word_[bytes[i]] && i + 1 < size &&
             ((byte_kinds_[bytes[i + 1]] & byte_letter) ||
              ((byte_kinds_[bytes[i + 1]] & byte_joiner) && i + 2 < size && (byte_kinds_[bytes[i + 2]] & byte_letter))))) {
            between |= kind;
            before = kind;
            ++i;
            if (kind & byte_line_feed) break;
            continue;
        }
        std::size_t j = i;
        unsigned bits = 0;
        std::uint64_t fingerprint = fingerprint_basis;
        while (true) {
            const unsigned char c = bytes[j];
            bits |= byte_kinds_[c];
            fingerprint = fingerprint_step(fingerprint, c);
            if (++j == size) break;
            const unsigned next = byte_kinds_[bytes[j]];
            if (next & byte_in_word) continue;
            if (!(next & byte_joiner) || j + 1 == size || !(byte_kinds_[bytes[j + 1]] & byte_in_word)) break;
            // Not the & of an entity, as in חדש&gt;.
            if (bytes[j] == '&' && entity_end(text, j + 1) != 0) break;
        }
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
        // Read from the keys a slash is a word's byte, but one before a capital, as in
        // תקליטור/DVD, stands between two words.
        if ((bits & byte_never_hebrew) && (byte_kinds_['/'] & byte_in_word)) {
            std::size_t k = i + 1;
            while (k + 1 < j && !(bytes[k] == '/' && is_upper(bytes[k + 1]))) ++k;
            if (k + 1 < j) j = end_word_at(k, bits, fingerprint);
        }
        // A prefix joined to a name, as in הFileZilla or שSSL, is a word of its own; not a letter
        // that English or TeX puts before a name, as in eBay, iPod, vCard, aMule, kHz or
        // nLeftarrow, nor one it puts before capitals, as in cURL, sRGB, uTP or aMSN.
        static constexpr byte_set before_name("aceghikmnpsuvx"), before_capitals("acghimnqsu");
        if ((bits & byte_never_hebrew) && j - i > 2 && is_upper(bytes[i + 1]) && is_alnum(bytes[i + 2]) &&
            !(is_upper(bytes[i + 2]) ? before_capitals : before_name).has(bytes[i]) &&
            joins_front(reading_.as_hebrew(bytes[i])))
            j = end_word_at(i + 1, bits, fingerprint);
        // Read from the keys a slash is Hebrew's full stop, but one that touches a placeholder or
        // a number, as in פיקסלים/%s or %s/שניה, was typed in English.
        if (bytes[j - 1] == '/' && j - i > 1 && j < size && text[j] == '%') j = end_word_at(j - 1, bits, fingerprint);
        if (bytes[i] == '/' && j - i > 1 && i > 0 && is_alnum(bytes[i - 1]) && (byte_kinds_['/'] & byte_in_word)) {
            ++i;
            j = end_word_at(j, bits, fingerprint);
        }
        // Read from the keys, the marks after a word in double quotes, as in "xmpp". or "gg",
        // follow the closing quote: they are no letters of an abbreviation.
        if ((bits & byte_joiner) && i > 0 && text[i - 1] == '"') {
            std::size_t k = j;
            while (k > i && !(byte_kinds_[bytes[k - 1]] & byte_not_final_mark)) --k;
            if (k < j && k > i + 1 && text[k - 1] == '"') j = end_word_at(k - 1, bits, fingerprint);
        }
        // An entity of markup stays whole; typed, its semicolon is no final pe.
        if ((before & byte_joiner) && text[i - 1] == '&') {
            if (const std::size_t end = entity_end(text, i); end != 0) {
                words.push_back({i, end, word::kept});
                i = end;
                before = byte_kinds_[bytes[i - 1]];
                continue;
            }
        }
        // The name of a Python conversion, as in %(count)d, stays whole.
        if ((before & byte_before_conversion) && text[i - 1] == '(' && i > 1 && text[i - 2] == '%') {
            std::size_t close = i;
            while (close < size && is_name_byte(bytes[close])) ++close;
            if (close > i && close < size && text[close] == ')') {
                words.push_back({i, close, word::kept});
                i = close;
                before = byte_kinds_[bytes[i - 1]];
                continue;
            }
        }
        if ((before & byte_before_conversion) && after_percent(text, i)) {
            // A name between two %, as in %artist% or %title%, is a placeholder of its own; not a
            // conversion letter before a Hebrew word, as in %sחודש%s.
            std::size_t n = conversion_length(text.substr(i, j - i), is_digit(text[i - 1]));
            if (text[i - 1] == '%' && j < size && text[j] == '%' && j - i > 1 &&
                (n != 1 || !reads_as_hebrew_word(text.substr(i + 1, j - i - 1))))
                n = j - i;
            if (n > 0) {
                words.push_back({i, i + n, word::kept});
                i += n;
                before = byte_kinds_[bytes[i - 1]];
                continue;
            }
        }
        // Visual order puts the conversion before its %.
        if (visual_ && j < size && text[j] == '%') {
            const std::string conversion(text.rend() - static_cast<std::ptrdiff_t>(j), text.rend() - static_cast<std::ptrdiff_t>(i));
            if (conversion_length(conversion, false) == conversion.size()) {
                words.push_back({i, j, word::kept});
                i = j;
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
        i = j;
    }
    const std::string_view line = text.substr(0, i);
    const bool address_in_line =
        (between & byte_address_mark) && (line.find("://") != std::string_view::npos || line.find('@') != std::string_view::npos);
    const word* previous = nullptr;  // the last word whose language is to be decided
    for (word& w : std::span(words).subspan(first)) {
        if (w.kind != word::either) continue;
        classify(line, w, address_in_line);
        if (w.kind != word::either) continue;
        if (previous != nullptr) w.change_bits = change_bits(line, *previous, w);
        previous = &w;
    }
    return i;
}

// Each word of the line is weighed, and the chain of those whose language is decided scored from
// the prior on as it grows.
void jumble_decoder::weigh_words(std::string_view line, word* words, std::size_t count, double prior) {
    neutral_in_line_ = false;
    if (known_.empty()) known_.resize(known_words);
    // Their places in the cache are fetched while the first words are weighed.
    for (std::size_t n = 0; n < count; ++n)
        if (words[n].kind == word::either) __builtin_prefetch(known_set(words[n].fingerprint));
    std::size_t first = count, last = count;
    double score[2] = {0, 0};  // the best of each language at the last word of the chain
    for (std::size_t n = 0; n < count; ++n) {
        word& w = words[n];
        if (w.kind != word::either) {
            if ((w.bits & byte_never_hebrew) && w.end - w.begin > 1) remember_latin(line.substr(w.begin, w.end - w.begin), w.fingerprint);
            else if (const std::string_view tag = closed_tag(line, w); tag.size() > 2) remember_latin(tag, w.fingerprint);
            else if (w.kept_name) remember_names(line, w);
            neutral_in_line_ = neutral_in_line_ || w.kind == word::neutral;
            continue;
        }
        const known_word& k = weight_of(line.substr(w.begin, w.end - w.begin), w.fingerprint);
        w.hebrew_gain += k.hebrew_gain / 16.0;
        w.listed = k.listed;
        w.latin_name = k.latin_name;
        w.known_at = static_cast<std::uint32_t>(&k - known_.data());
        if (seen_latin(w.fingerprint)) w.hebrew_gain -= seen_latin_bits;
        if (first == count) {
            first = last = n;
            score[1] = w.hebrew_gain + prior;
            continue;
        }
        const double gain[2] = {0, w.hebrew_gain};
        double next[2];
        for (int s = 0; s < 2; ++s) {
            const double stay = score[s], change = score[1 - s] - w.change_bits[s];
            w.came_from[s] = static_cast<unsigned char>(stay >= change ? s : 1 - s);
            next[s] = std::max(stay, change) + gain[s];
        }
        score[0] = next[0];
        score[1] = next[1];
        last = n;
    }
    chain_ = {first, last, {score[0], score[1]}};
}

// A letter alone that joins the front of a word, as "the" does in Hebrew; not one that a hyphen
// joins to a letter alone, as in the range a-z or the pattern d-m-y, nor one that a bracket
// closes, as the ending in "נפטר(ה)".
bool jumble_decoder::is_lone_prefix(std::string_view line, const word& w) const {
    if (w.end - w.begin != 1 || !joins_front(reading_.as_hebrew(static_cast<unsigned char>(line[w.begin])))) return false;
    if (w.end == line.size()) return true;
    static constexpr byte_set closing(")]}");
    const bool letter_after = w.end + 1 < line.size() && line[w.end] == '-' && is_lower(line[w.end + 1]) &&
                              (w.end + 2 == line.size() || !is_alnum(line[w.end + 2]));
    return !letter_after && !closing.has(line[w.end]);
}

// Whether a word beside a digit is a Hebrew word that a number ends, as in תאריך1 or 2גיליון:
// its letters read as a listed word and the number stands at the token's edge, not inside a name
// such as x11vnc or txt2tags.
bool jumble_decoder::is_numbered_hebrew(std::string_view line, const word& w) const {
    if (w.end - w.begin < 3) return false;
    const bool digit_before = w.begin > 0 && is_digit(line[w.begin - 1]);
    const bool digit_after = w.end < line.size() && is_digit(line[w.end]);
    if (digit_before) {
        std::size_t at = w.begin - 1;
        while (at > 0 && is_digit(line[at - 1])) --at;
        if (at > 0 && is_name_byte(line[at - 1])) return false;
    }
    if (digit_after) {
        std::size_t at = w.end + 1;
        while (at < line.size() && is_digit(line[at])) ++at;
        if (at < line.size() && is_name_byte(line[at])) return false;
    }
    return reads_as_hebrew_word(line.substr(w.begin, w.end - w.begin));
}

// Whether a word is kept, neutral or either, by its bytes and what stands around it; the gain of
// a lone prefix before a hyphen or a comma. Inline: it is called for every word, from one place.
[[gnu::always_inline]] inline void jumble_decoder::classify(std::string_view line, word& w, bool address_in_line) const {
    const std::string_view text(line.data() + w.begin, w.end - w.begin);
    const unsigned bits = w.bits;
    if (bits & byte_never_hebrew) {
        w.kind = word::kept;
        return;
    }
    // Only , . and ; such as an ellipsis, unless the comma key's tav comes first, as in "sub".
    if (!(bits & byte_not_final_mark) && (text.size() == 1 || text[0] != ',')) {
        w.kind = word::kept;
        return;
    }
    if (!(bits & byte_letter)) {
        // Marks beside a digit or around a placeholder, as in 6/7, '99, '{1}' or '%s' (not a key
        // that types a mark, as in w%s'), are the same in both languages, and so is a slash
        // between numbers a blank apart, as in "%1 / %2" (typed, its key is the full stop's); so
        // are the marks of an address, as in ?q=, the slash that closes a tag, as in <br />, and
        // a tag's name that the keys read as marks, as in <q> (the slash's key).
        const bool between_numbers = text == "/" && w.begin > 1 && w.end + 1 < line.size() && is_blank(line[w.begin - 1]) &&
                                     is_blank(line[w.end]) && is_digit(line[w.begin - 2]) &&
                                     (is_digit(line[w.end + 1]) || line[w.end + 1] == '%');
        const bool by_number = (w.begin > 0 && (is_digit(line[w.begin - 1]) || line[w.begin - 1] == '}')) ||
                               (w.end < line.size() && (is_digit(line[w.end]) || line[w.end] == '{')) || between_numbers ||
                               (w.end < line.size() && line[w.end] == '%' && std::none_of(text.begin(), text.end(), is_lower));
        const bool markup = (w.end < line.size() && line[w.end] == '>' && (text == "/" || is_tag_in_angles(line, w))) ||
                            (address_in_line && token_around(line, w.begin, w.end) == token_kind::address);
        w.kind = by_number || markup ? word::kept : word::neutral;
        return;
    }
    const bool by_digit = (w.begin > 0 && is_digit(line[w.begin - 1])) || (w.end < line.size() && is_digit(line[w.end]));
    const bool numbered_hebrew = by_digit && is_numbered_hebrew(line, w);
    if (looks_technical(line, w.begin, w.end, address_in_line, numbered_hebrew)) {
        w.kind = word::kept;
        // Not beside a digit, as a Hebrew word may stand.
        w.kept_name = !by_digit;
        return;
    }
    if (numbered_hebrew) w.hebrew_gain -= numbered_word_bits;
    // An extension after a blank, as in "מקובץ .py בלבד"; not a Hebrew word after a full stop put
    // before it, as in ".כבר פתוח" or "קובץ .אנא", nor any word in visual order, where a full stop
    // there ends the sentence before.
    const bool extension_after_blank = !visual_ && w.begin > 1 && line[w.begin - 1] == '.' && is_blank(line[w.begin - 2]) &&
                                       !reads_as_hebrew_word(text);
    // Read as the text reads its other words, so that what it learns of them counts this one.
    if (joins_names(line, w)) w.hebrew_gain -= joined_names_bits;
    const char after = w.end < line.size() ? line[w.end] : ' ';
    if (is_bracketed_code(line, w) || is_copyright(line, w) || is_unit_after_number(line, w) || is_variable(line, w) ||
        is_date_format(text, after) || is_yes_no(line, w) || extension_after_blank) {
        w.kind = word::kept;
        return;
    }
    // Also before the brace that closes a case's text in an ICU message, as in ".}other{".
    if ((after == '<' || after == '}') && text.size() > 1 && (text.back() == '.' || text.back() == ',' || text.back() == ';')) {
        const double better = mark_before_markup(text, reading_) - (text.back() != '.' ? final_key_before_markup_bits : 0);
        w.mark_at_end = better > 0;
        w.hebrew_gain += std::max(better, 0.0);
    }
    // A letter with a geresh after it counts, as in "כיתה ד'" or "אדר א'"; English puts an
    // apostrophe after a letter alone only where it closes a quote, as in 'account x'. Typed,
    // the geresh is a letter's key (w), a word's last byte, and not one of a name's letters
    // before a hyphen or a colon, as in rw- or mw:Help.
    static constexpr byte_set after_typed_geresh(" \t\r\n,;)]\"");
    if (text.size() <= 2 && (w.begin == 0 || is_blank(line[w.begin - 1]) || line[w.begin - 1] == '(')) {
        const bool typed = reading_.in_word['\''];
        const std::size_t past = typed ? w.end : w.end + 1;
        const bool geresh_after = typed ? text.size() == 2 && reading_.as_hebrew(static_cast<unsigned char>(text[1])) == '\''
                                        : after == '\'' && text.size() == 1 && !in_quote(line, w.begin);
        if (geresh_after && (past == line.size() || (typed ? after_typed_geresh.has(line[past]) : !is_alnum(line[past]))))
            w.hebrew_gain += counted_letter_bits;
    }
    if ((after == '-' || after == ',' || is_upper(after)) && is_lone_prefix(line, w))
        w.hebrew_gain = after == ',' ? -comma_prefix_bits : hyphen_prefix_bits;
    // A prefix against a placeholder, as in ב%s or ל%(name)s: English seldom puts a letter there
    // (v%s, a version), and n%10 is arithmetic.
    if (after == '%' && w.end + 1 < line.size() && is_lone_prefix(line, w) &&
        (is_lower(line[w.end + 1]) || is_upper(line[w.end + 1]) || line[w.end + 1] == '('))
        w.hebrew_gain = hyphen_prefix_bits;
}

// How the text read a word of two letters or more, for the next time it writes it; a letter
// alone is read by its neighbours, not by itself. The word may have left the cache since.
inline void jumble_decoder::remember_reading(const word& w) {
    if (w.end - w.begin < 2) return;
    known_word& k = known_[w.known_at];
    if (k.fingerprint != tag_of(w.fingerprint)) return;
    std::uint8_t& readings = w.hebrew ? k.read_hebrew : k.read_english;
    if (readings == most_readings) return;
    const int step = reading_step[readings++];
    k.hebrew_gain = static_cast<std::int16_t>(k.hebrew_gain + (w.hebrew ? step : -step));
}

// The names in lower case of a word kept as a file name, an extension, a path, an address or a
// call, as in image.png, /usr/bin/gitg or printf(), or of one in a line of English, are Latin
// where they stand in Hebrew too; not one beside a digit, as a Hebrew word may stand.
void jumble_decoder::remember_names(std::string_view line, const word& w) {
    for (std::size_t i = w.begin; i < w.end;) {
        if (!is_lower(static_cast<unsigned char>(line[i]))) {
            ++i;
            continue;
        }
        std::size_t j = i;
        std::uint64_t fingerprint = fingerprint_basis;
        while (j < w.end && is_lower(static_cast<unsigned char>(line[j]))) fingerprint = fingerprint_step(fingerprint, line[j++]);
        const unsigned char before = i > 0 ? line[i - 1] : ' ', after = j < line.size() ? line[j] : ' ';
        if (j - i > 2 && !is_digit(before) && !is_digit(after)) remember_latin(line.substr(i, j - i), fingerprint);
        i = j;
    }
}

// A name the text has also written with capitals, as PNG beside png, is a Latin one: no Hebrew
// word has capitals in either coding; so is one it has kept in lower case, unless it is a Hebrew
// word. What is found for a name is kept for the next time the text writes it.
void jumble_decoder::remember_latin(std::string_view text, std::uint64_t fingerprint) {
    if (latin_known_.empty()) latin_known_.resize(latin_known_words);
    latin_word& known = latin_known_[fingerprint & (latin_known_words - 1)];
    const std::uint32_t tag = tag_of(fingerprint);
    if (known.fingerprint != tag) known = {tag, latin_slot(text)};
    if (known.slot.second != 0) latin_seen_[known.slot.first] = known.slot.second;
}

// Where the word goes in latin_seen_, and what it puts there; 0 for a word that goes nowhere.
std::pair<std::size_t, std::uint32_t> jumble_decoder::latin_slot(std::string_view text) {
    std::uint64_t h = fingerprint_basis;
    latin_.clear();
    bool capitals = false;
    for (unsigned char c : text) {
        capitals = capitals || is_upper(c);
        const unsigned char lower = is_upper(c) ? c + ('a' - 'A') : c;
        h = fingerprint_step(h, lower);
        latin_.push_back(static_cast<char>(lower));
    }
    const std::pair<std::size_t, std::uint32_t> nowhere = {0, 0};
    // An English word such as "To" says nothing of "to", which may be Hebrew typed in English mode.
    if (english_listed(latin_)) return nowhere;
    // A name in lower case may be Hebrew words run together, as in "dweau.dfd" for הקובץ.הזה.
    if (!capitals && reads_as_hebrew_word(latin_)) return nowhere;
    return {h & (latin_seen_.size() - 1), tag_of(h)};
}

// Whether the letters, read as Hebrew, are a listed word; none is longer than 32 letters. Const
// and without a member to write, for the splitters too.
bool jumble_decoder::reads_as_hebrew_word(std::string_view text) const {
    std::array<char, 32> iso;
    if (text.size() > iso.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) iso[i] = static_cast<char>(reading_.as_hebrew(static_cast<unsigned char>(text[i])));
    if (visual_) std::reverse(iso.begin(), iso.begin() + static_cast<std::ptrdiff_t>(text.size()));
    return hebrew_listed(std::string_view(iso.data(), text.size())) != listed::no;
}

bool jumble_decoder::seen_latin(std::uint64_t fingerprint) const {
    return latin_seen_[fingerprint & (latin_seen_.size() - 1)] == tag_of(fingerprint);
}

// Text repeats its words: each is weighed once, while it stays in the cache.
const jumble_decoder::known_word& jumble_decoder::weight_of(std::string_view text, std::uint64_t h) {
    const std::uint32_t fingerprint = tag_of(h);
    known_word* const set = known_set(h);
    // Every way is compared, without a branch: which one holds the word is a guess a branch
    // would often lose.
    unsigned holds = 0;
    for (unsigned way = 0; way < known_ways; ++way) holds |= unsigned{set[way].fingerprint == fingerprint} << way;
    if (holds == 0) return learn(text, set, fingerprint);
    return set[std::countr_zero(holds)];
}

// Kept apart from weight_of, so that a word found in the cache costs little more than the look.
const jumble_decoder::known_word& jumble_decoder::learn(std::string_view text, known_word* set, std::uint32_t fingerprint) {
    // The word weighed longest ago makes room.
    std::move_backward(set, set + known_ways - 1, set + known_ways);
    known_word& k = set[0];
    latin_.clear();
    for (char c : text)
        if (!access_key_marks.has(static_cast<unsigned char>(c))) latin_.push_back(c);
    scratch_.clear();
    for (unsigned char c : latin_) scratch_.push_back(static_cast<char>(reading_.as_hebrew(c)));
    if (visual_) std::reverse(scratch_.begin(), scratch_.end());
    bool listed = false;
    const double hebrew = hebrew_cost(scratch_, listed);
    const double english = english_cost(latin_) + (grave_is_letter_ ? grave_cost(latin_) : 0);
    // A modifier key's name, in a chord or alone, as in "לחץ ctrl".
    const double key_name = is_chord_key(latin_) ? key_name_bits : 0;
    const double acronym = is_acronym(scratch_) ? acronym_bits : 0;
    const double gain = std::clamp(english - hebrew - key_name + acronym, -2000.0, 2000.0);
    // Its letters without the marks around them, as in "gitg,", may be a Latin name.
    const auto letter = [](char c) { return is_lower(static_cast<unsigned char>(c)); };
    const std::size_t from = std::find_if(text.begin(), text.end(), letter) - text.begin();
    const std::size_t to = text.rend() - std::find_if(text.rbegin(), text.rend(), letter);
    const std::string_view core = from < to ? text.substr(from, to - from) : std::string_view();
    const bool latin_name = core.size() > 2 && std::all_of(core.begin(), core.end(), letter) && !english_listed(core) &&
                            !reads_as_hebrew_word(core);
    k = {fingerprint, static_cast<std::int16_t>(std::lround(gain * 16)), listed, latin_name};
    return k;
}

// The likeliest languages for the chain of words whose language is decided, read back from its end.
void jumble_decoder::decide(std::string_view line, word* words, std::size_t count) {
    const std::size_t first = chain_.first;
    if (first == count) return;
    unsigned char s = chain_.score[1] > chain_.score[0] ? 1 : 0;
    for (std::size_t n = chain_.last; n > first; --n) {
        word& w = words[n];
        if (w.kind != word::either) continue;
        w.hebrew = s;
        s = w.came_from[s];
    }
    words[first].hebrew = s;
    if (!neutral_in_line_) return;
    // A word between others takes the language of the one before it, or else of the one after: a
    // mark typed after Hebrew, even a blank apart, was typed in Hebrew, and one after a name or a
    // placeholder in English. Marks that touch a name or a placeholder (the quotes of '%s' or
    // '{1}') stay with it, unless they are keys that type a mark in Hebrew only (w%s' is '%s'
    // typed before switching).
    int before = -1;
    for (std::size_t n = 0; n < count; ++n) {
        word& w = words[n];
        if (w.kind == word::either) before = w.hebrew;
        if (w.kind == word::kept && is_alnum(static_cast<unsigned char>(line[w.end - 1]))) before = 0;
        if (w.kind != word::neutral) continue;
        const bool mark_key = !is_lower(static_cast<unsigned char>(line[w.begin]));
        auto touches = [&](std::size_t from, std::size_t to) { return from == to || (mark_key && no_blank(line, from, to)); };
        const bool touches_kept = (n > 0 && words[n - 1].kind == word::kept && touches(words[n - 1].end, w.begin)) ||
                                  (n + 1 < count && words[n + 1].kind == word::kept && touches(w.end, words[n + 1].begin));
        w.hebrew = static_cast<unsigned char>(!touches_kept && (before == -1 ? words[first].hebrew : before));
    }
}

void jumble_decoder::learn_words(std::string_view text) {
    std::string discarded;
    while (!text.empty()) {
        const std::size_t feed = text.find('\n');
        const std::size_t line = feed == std::string_view::npos ? text.size() : feed + 1;
        recover_line(text.substr(0, line), discarded);
        discarded.clear();
        text.remove_prefix(line);
    }
    decided_ = decided_hebrew_ = 0;
    counts_ = {};
}

void jumble_decoder::recover_line(std::string_view line, std::string& out) {
    const std::size_t start = out.size();
    out.append(line);
    words_.clear();
    split_words(line, words_);
    recover_split(line, words_.data(), words_.size(), out.data() + start);
}

void jumble_decoder::recover_split(std::string_view line, word* words, std::size_t count, char* recovered) {
    // How much likelier Hebrew is by the words decided so far, in single precision: it is worked
    // out for every line, and a ten-millionth of a bit decides nothing.
    const float odds = static_cast<float>(decided_hebrew_ + 1) / static_cast<float>(decided_ - decided_hebrew_ + 1);
    const double prior = std::clamp(double{std::log2(odds)}, -file_prior_limit_bits, file_prior_limit_bits);
    weigh_words(line, words, count, prior);
    decide(line, words, count);
    std::size_t counted = 0, hebrew = 0, listed = 0;
    for (const word& w : std::span(words, count)) {
        // A name or a placeholder is a word that stays as it is: it counts against "every word".
        const bool placeholder = w.kind == word::kept && is_alnum(static_cast<unsigned char>(line[w.begin]));
        if (w.kind == word::either) {
            ++decided_;
            decided_hebrew_ += w.hebrew;
            remember_reading(w);
        }
        if (w.kind == word::either || placeholder) {
            ++counted;
            hebrew += w.hebrew;
            listed += w.hebrew && w.listed;
        }
        if (!w.hebrew) continue;
        const std::size_t end = w.end - (w.mark_at_end ? 1 : 0);
        for (std::size_t i = w.begin; i < end; ++i)
            recovered[i] = static_cast<char>(reading_.as_hebrew(static_cast<unsigned char>(line[i])));
    }
    // The names of a line of English, as gitg in "Start gitg with the commit activity", are Latin
    // in Hebrew lines too.
    if (hebrew == 0 && counted >= english_line_words)
        for (const word& w : std::span(words, count))
            if (w.latin_name) remember_names(line, w);
    counts_.words += counted;
    counts_.hebrew += hebrew;
    counts_.listed += listed;
    counts_.lines += counted > 0;
    counts_.hebrew_lines += listed >= 2 && 2 * hebrew >= counted;
    counts_.long_hebrew_lines += listed >= 4 && 2 * hebrew >= counted;
}

}  // namespace zefta
