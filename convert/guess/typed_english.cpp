#include "convert/guess/typed_english.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "convert/guess/costs.h"
#include "convert/guess/jumble_reading.h"
#include "convert/guess/named_kind.h"
#include "convert/guess/short_text.h"
#include "convert/guess/word_model.h"
#include "convert/guess/text_lines.h"
#include "convert/maps/letter_table.h"

namespace zefta {
namespace {

constexpr std::size_t sign_search_size = 16 * 1024, unsigned_search_size = 2 * 1024;
constexpr unsigned char first_iso = letter_table[0].iso, first_pc = letter_table[0].pc;

// The key that typed each ISO letter and each mark of the layout.
constexpr std::array<unsigned char, 256> key_of = [] {
    std::array<unsigned char, 256> k{};
    for (const letter& l : letter_table) k[l.iso] = l.israeli_key;
    for (auto [key, typed] : hebrew_layout_punctuation) k[typed] = key;
    for (unsigned char c = 'A'; c <= 'Z'; ++c) k[c] = c;  // shifted, the keys type Latin capitals
    for (unsigned char c : {')', ']', '"', ':', '!', '?'}) k[c] = c;
    return k;
}();

// Closes a word, as ")" does in "(ago).": the period's key after it types a Hebrew letter.
bool is_closer(unsigned char c) { return c == ')' || c == ']' || c == '"' || c == ':' || c == '!' || c == '?'; }
bool is_mark(unsigned char c) { return c == ',' || c == '.' || c == '/' || c == '\'' || c == ';'; }
bool is_iso_letter(unsigned char c) { return c >= first_iso && c < first_iso + letter_count; }
bool is_space(unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
// Around a word: closes or opens it, and is typed alike on both layouts.
bool is_outer(unsigned char c) {
    return c == '(' || c == ')' || c == '[' || c == ']' || c == '!' || c == '?' || c == ':' || c == '"' || c == '-' || is_mark(c);
}

// The Hebrew letter at p[i] as ISO, and how many bytes it takes; 0 where none is.
std::size_t letter_at(const unsigned char* p, std::size_t n, std::size_t i, hebrew_coding coding, unsigned char& iso) {
    const unsigned char b = p[i];
    switch (coding) {
        case hebrew_coding::utf8:
            if (b != 0xD7 || i + 1 >= n || p[i + 1] < 0x90 || p[i + 1] >= 0x90 + letter_count) return 0;
            iso = static_cast<unsigned char>(first_iso + (p[i + 1] - 0x90));
            return 2;
        case hebrew_coding::pc_and_iso:
        case hebrew_coding::pc:
            if (b >= first_pc && b < first_pc + letter_count) {
                iso = static_cast<unsigned char>(first_iso + (b - first_pc));
                return 1;
            }
            if (coding == hebrew_coding::pc) return 0;
            [[fallthrough]];
        default:
            if (!is_iso_letter(b)) return 0;
            iso = b;
            return 1;
    }
}

// A typographic apostrophe, as in Couldn’t, is typed alike on both layouts: in a piece's ISO
// letters it stands as windows-1255 writes it.
constexpr unsigned char curly_apostrophe = 0x92;

std::size_t curly_apostrophe_at(const unsigned char* p, std::size_t n, std::size_t i, hebrew_coding coding) {
    if (coding == hebrew_coding::utf8) return i + 2 < n && p[i] == 0xE2 && p[i + 1] == 0x80 && p[i + 2] == 0x99 ? 3 : 0;
    return coding == hebrew_coding::windows && p[i] == curly_apostrophe ? 1 : 0;
}

// One word between spaces whose middle is Hebrew letters, Latin capitals and the layout's marks.
struct piece {
    std::size_t from = 0, to = 0;  // the bytes that become English
    std::string iso;               // the middle as ISO letters, capitals and marks
    std::string english;           // as typed on the English layout
    std::string lower;             // english without closing punctuation, in lower case: for the list
    bool sign = false;             // shows that it is no Hebrew word
    bool capital = false;          // a Latin capital among Hebrew letters: no Hebrew word at all
    std::size_t letters = 0;       // Hebrew letters
    bool english_word = false;     // read as English
    // Beside the middle and left out of it: the keys of w, and the apostrophe's before it.
    bool loose_w_before = false, loose_w_after = false, open_quote = false;
};

// A word made English takes the keys beside it that Hebrew would not type there.
void widen(piece& p) {
    if (p.loose_w_before || p.open_quote) {
        --p.from;
        p.english.insert(0, 1, p.loose_w_before ? 'w' : '\'');
    }
    if (p.loose_w_after) {
        ++p.to;
        p.english += 'w';
    }
}

constexpr bool has_final_form(unsigned char iso) {
    return iso == letter_table[11].iso || iso == letter_table[14].iso || iso == letter_table[16].iso ||
           iso == letter_table[20].iso || iso == letter_table[22].iso;
}

std::string lower_of(std::string_view english) {
    std::size_t b = 0, e = english.size();
    while (b < e && (english[b] == '\'' || english[b] == '`' || english[b] == '.')) ++b;  // also an ellipsis before
    while (e > b && (english[e - 1] == ',' || english[e - 1] == '.' || english[e - 1] == ';' || english[e - 1] == '\'' ||
                     english[e - 1] == '`' || is_closer(static_cast<unsigned char>(english[e - 1]))))
        --e;
    std::string s;
    for (std::size_t i = b; i < e; ++i) {
        const char c = english[i];
        if (static_cast<unsigned char>(c) == 0xE2 && i + 2 < e && english.substr(i, 3) == "\u2019") {
            s += '\'';
            i += 2;
        } else {
            s += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : static_cast<unsigned char>(c) == curly_apostrophe ? '\'' : c;
        }
    }
    return s;
}

bool plain_lower(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!(c >= 'a' && c <= 'z') && c != '\'') return false;
    return true;
}

// Whether line[i, e) holds nothing but closers and the letters that the keys of comma, period and
// semicolon type, one such letter at least.
bool only_typed_marks(const unsigned char* line, std::size_t n, std::size_t i, std::size_t e, hebrew_coding coding) {
    bool letter = false;
    while (i < e) {
        unsigned char iso;
        if (const std::size_t len = letter_at(line, n, i, coding, iso)) {
            const unsigned char key = key_of[iso];
            if (key != ',' && key != '.' && key != ';') return false;
            letter = true;
            i += len;
        } else if (is_closer(line[i])) {
            ++i;
        } else {
            return false;
        }
    }
    return letter;
}

// The piece in line[b, e), or false where it is none.
bool read_piece(const unsigned char* line, std::size_t n, std::size_t b, std::size_t e, hebrew_coding coding, piece& p) {
    std::size_t mb = b, me = e;
    while (mb < me && is_outer(line[mb])) ++mb;
    while (me > mb && is_outer(line[me - 1])) --me;
    if (mb == me) return false;
    p.iso.clear();
    bool hebrew = false, capital = false, closed = false;
    for (std::size_t i = mb; i < me;) {
        unsigned char iso;
        if (const std::size_t len = letter_at(line, n, i, coding, iso)) {
            p.iso += static_cast<char>(iso);
            hebrew = true;
            i += len;
        } else if (const std::size_t quote = curly_apostrophe_at(line, n, i, coding)) {
            p.iso += static_cast<char>(curly_apostrophe);
            i += quote;
        } else if ((line[i] >= 'A' && line[i] <= 'Z') || is_mark(line[i])) {
            capital |= line[i] >= 'A' && line[i] <= 'Z';
            p.iso += static_cast<char>(line[i++]);
        } else if (is_closer(line[i]) && only_typed_marks(line, n, i + 1, me, coding)) {
            closed = true;
            p.iso += static_cast<char>(line[i++]);
        } else {
            return false;
        }
    }
    if (!hebrew) return false;
    p.capital = capital;
    p.letters = 0;
    for (unsigned char c : p.iso) p.letters += is_iso_letter(c);
    p.from = mb;
    p.to = me;
    p.english.clear();
    for (unsigned char c : p.iso) {
        if (c == curly_apostrophe) p.english += coding == hebrew_coding::utf8 ? "\u2019" : "\x92";
        else p.english += static_cast<char>(key_of[c]);
    }
    p.sign = capital || closed;
    for (std::size_t i = 1; i < p.iso.size(); ++i) {
        const auto c = static_cast<unsigned char>(p.iso[i]), before = static_cast<unsigned char>(p.iso[i - 1]);
        if (is_final_form(before) && is_iso_letter(c)) p.sign = true;
        if (c == ',' && is_iso_letter(before) && i + 1 < p.iso.size()) p.sign = true;  // an apostrophe, as in don't
    }
    // The keys of w and q before the middle, and of w after it.
    const bool w_before = mb > b && line[mb - 1] == '\'', q_before = mb > b && line[mb - 1] == '/';
    const bool w_after = me < e && line[me] == '\'';
    // A geresh or gershayim after a letter that has a final form abbreviates, as in יונ' for June.
    const bool abbreviated = me < e && (line[me] == '\'' || line[me] == '"');
    if (p.iso.size() > 1 && has_final_form(static_cast<unsigned char>(p.iso.back())) && !abbreviated) p.sign = true;
    p.lower = lower_of(p.english);
    // A Hebrew comma opens no word: before one made English it is the apostrophe's key.
    p.open_quote = mb > b && line[mb - 1] == ',';
    p.loose_w_before = w_before;
    p.loose_w_after = w_after;
    if (w_before || q_before || w_after) {
        std::string wider = (w_before ? "w" : q_before ? "q" : "") + p.english + (w_after ? "w" : "");
        std::string wider_lower = lower_of(wider);
        // A word with a capital is no Hebrew, and the key of w after it no geresh, as in "TreeView".
        if (english_listed(wider_lower) || (capital && w_after && !w_before && !q_before)) {
            p.sign |= w_before && !(w_after && !english_listed(lower_of(wider.substr(0, wider.size() - 1))));
            p.sign |= q_before;
            p.from -= w_before || q_before;
            p.to += w_after;
            p.iso = (w_before ? "'" : q_before ? "/" : "") + p.iso + (w_after ? "'" : "");
            p.english = std::move(wider);
            p.lower = std::move(wider_lower);
            p.loose_w_before = p.loose_w_after = false;
        }
    }
    return plain_lower(p.lower);
}

// What a byte is to the search for signs.
enum : unsigned char { other_byte, space_byte, plain_letter, final_letter, open_letter, capital_letter, comma_mark, apostrophe_mark, quote_mark, class_count };

constexpr unsigned char ascii_class(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return capital_letter;
    if (c == ',') return comma_mark;
    if (c == '\'') return apostrophe_mark;
    if (c == '"') return quote_mark;
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') return space_byte;
    return other_byte;
}

constexpr unsigned char iso_class(unsigned char iso) {
    if (iso == letter_table[10].iso || iso == letter_table[13].iso || iso == letter_table[15].iso ||
        iso == letter_table[19].iso || iso == letter_table[21].iso)
        return final_letter;
    if (has_final_form(iso)) return open_letter;
    return plain_letter;
}

constexpr std::array<unsigned char, 256> make_classes(bool iso, bool pc) {
    std::array<unsigned char, 256> t{};
    for (unsigned c = 0; c < 128; ++c) t[c] = ascii_class(static_cast<unsigned char>(c));
    for (const letter& l : letter_table) {
        if (iso) t[l.iso] = iso_class(l.iso);
        if (pc) t[l.pc] = iso_class(l.iso);
    }
    return t;
}

constexpr auto iso_classes = make_classes(true, false), pc_classes = make_classes(false, true),
               pc_and_iso_classes = make_classes(true, true), ascii_classes = make_classes(false, false);
// The second byte of a UTF-8 letter after 0xD7.
constexpr auto utf8_classes = [] {
    std::array<unsigned char, 256> t{};
    for (const letter& l : letter_table) t[0x90 + (l.iso - first_iso)] = iso_class(l.iso);
    return t;
}();

const std::array<unsigned char, 256>& classes_of(hebrew_coding coding) {
    switch (coding) {
        case hebrew_coding::utf8: return ascii_classes;
        case hebrew_coding::pc: return pc_classes;
        case hebrew_coding::pc_and_iso: return pc_and_iso_classes;
        default: return iso_classes;
    }
}

constexpr bool is_letter_class(unsigned char c) { return c == plain_letter || c == final_letter || c == open_letter; }

// The pairs of classes at which a sign may show: a final form before a letter, a letter that has
// a final form at a word's end, a capital beside a letter, a comma or a w's key before one.
constexpr auto may_show_sign = [] {
    std::array<bool, 16 * 16> t{};
    for (unsigned char a = 0; a < class_count; ++a)
        for (unsigned char b = 0; b < class_count; ++b)
            t[a * 16 + b] = (a == final_letter && is_letter_class(b)) ||
                                     (a == open_letter && !is_letter_class(b) && b != apostrophe_mark && b != quote_mark && b != capital_letter) ||
                                     (a == capital_letter && is_letter_class(b)) || (is_letter_class(a) && b == capital_letter) ||
                                     ((a == comma_mark || a == apostrophe_mark) && is_letter_class(b));
    return t;
}();

// Hebrew reading against English reading, in bits.
struct weighed {
    listed hebrew;
    double hebrew_bits, english_bits;
    bool english_listed;
};

weighed weigh(const piece& p) {
    weighed w{hebrew_listed(p.iso), 0, english_word_bits(p.lower), english_listed(p.lower)};
    bool in_list = false;
    w.hebrew_bits = hebrew_word_bits(p.iso, in_list);
    return w;
}

// Plainly English: a Latin capital among the letters, or a sign and the English reading listed.
// Hebrew read with its words backwards shows signs too, and its English reading seldom makes a
// listed word.
bool listed_english(const piece& p, const weighed& w) { return p.sign && w.hebrew != listed::yes && w.english_listed; }
bool plainly_english(const piece& p, const weighed& w) { return p.capital || listed_english(p, w); }

// A word with a capital, whose English reading is likelier than its Hebrew one read backwards.
bool likelier_english(const piece& p, std::string_view backwards) {
    bool in_list = false;
    return p.capital && english_word_bits(p.lower) < hebrew_word_bits(backwards, in_list);
}

// A capital before two letters or more, as in "Cארך" for Ctrl: UTF-8 Hebrew writes a Latin name
// or abbreviation apart, or in capitals before a Hebrew ending, as "PDFים".
bool capital_then_letters(const piece& p) {
    const auto* at = reinterpret_cast<const unsigned char*>(p.iso.data());
    return p.iso.size() > 2 && at[0] >= 'A' && at[0] <= 'Z' && is_iso_letter(at[1]) && is_iso_letter(at[2]);
}

// The pieces of each line, found by one pass of the line.
template <class Each>
void for_each_line(std::string_view text, Each each) {
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view line = line_at(text, at);
        if (!each(reinterpret_cast<const unsigned char*>(line.data()), line.size())) return;
        at += line.size();
    }
}

// Splits a line at spaces and hyphens, as in well-known; each(b, e) for every word, until it
// gives false.
template <class Each>
bool for_each_word(const unsigned char* line, std::size_t n, Each each) {
    for (std::size_t i = 0; i < n;) {
        while (i < n && (is_space(line[i]) || line[i] == '-')) ++i;
        const std::size_t b = i;
        while (i < n && !is_space(line[i]) && line[i] != '-') ++i;
        if (b < i && !each(b, i)) return false;
    }
    return true;
}

// Most text shows no sign at all: its bytes are read by classes, pairs of them marking the
// places where one may be, and only the word at such a place is read as a word.
template <bool utf8>
bool shows_sign(std::string_view text, hebrew_coding coding) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    const std::array<unsigned char, 256>& classes = classes_of(coding);
    unsigned char before = other_byte;
    piece w;
    for (std::size_t i = 0; i < n;) {
        const std::size_t at = i;
        unsigned char c;
        if (utf8 && p[i] == 0xD7 && i + 1 < n) {
            c = utf8_classes[p[i + 1]];
            i += 2;
        } else {
            c = classes[p[i++]];
        }
        const bool maybe = may_show_sign[before * 16u + c];
        before = c;
        if (!maybe) [[likely]]
            continue;
        std::size_t b = at, e = at;
        while (b > 0 && !is_space(p[b - 1]) && p[b - 1] != '-') --b;
        while (e < n && !is_space(p[e]) && p[e] != '-') ++e;
        // The text's own sign needs a listed word: bytes at random show capitals among letters.
        if (read_piece(p, n, b, e, coding, w) && w.sign && listed_english(w, weigh(w))) return true;
        i = e;
        before = other_byte;
    }
    return false;
}

// The pieces of one line, each with its weights and its word's place in the line.
struct line_reading {
    std::vector<piece> pieces;
    std::vector<weighed> weights;
    std::vector<std::size_t> word_of;
    bool sure = false;  // a word of it is English by more than a capital, which bytes at random show
};

// Reads line[0, n) and marks the pieces that are English; false where none is.
bool read_line(const unsigned char* line, std::size_t n, hebrew_coding coding, line_reading& r) {
    r.pieces.clear();
    r.weights.clear();
    r.word_of.clear();
    std::size_t words = 0;
    piece p;
    for_each_word(line, n, [&](std::size_t b, std::size_t e) {
        if (read_piece(line, n, b, e, coding, p)) {
            r.pieces.push_back(p);
            r.weights.push_back(weigh(p));
            r.word_of.push_back(words);
        }
        ++words;
        return true;
    });
    std::vector<piece>& pieces = r.pieces;
    const std::vector<weighed>& weights = r.weights;
    const std::vector<std::size_t>& word_of = r.word_of;
    bool any = false;
    r.sure = false;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        any |= pieces[k].english_word = plainly_english(pieces[k], weights[k]);
        r.sure |= listed_english(pieces[k], weights[k]) || likelier_english(pieces[k], pieces[k].iso) ||
                  (coding == hebrew_coding::utf8 && capital_then_letters(pieces[k]));
    }
    // A word alone needs more than its neighbours below, as a Hebrew word outside the list may
    // read as English.
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        const weighed& w = weights[k];
        if (!pieces[k].english_word && pieces[k].letters >= lone_typed_english_letters && w.hebrew == listed::no && w.english_listed &&
            w.english_bits + lone_typed_english_bits < w.hebrew_bits)
            r.sure = any = pieces[k].english_word = true;
    }
    // A word that no list holds, as "metadata" or "filename", told by its letters alone: the two
    // letter models without the cost of the marks, as a Hebrew word mistyped shows a sign too.
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        const piece& q = pieces[k];
        if (q.english_word || q.lower.size() < unlisted_typed_english_letters || weights[k].hebrew != listed::no) continue;
        const double english = english_letter_bits(q.lower);
        const double margin = q.sign ? unlisted_typed_sign_bits : unlisted_typed_english_bits;
        if (english <= unlisted_english_letter_bits * static_cast<double>(q.lower.size()) && english + margin < hebrew_letter_bits(q.iso))
            r.sure = any = pieces[k].english_word = true;
    }
    // A line whose every word is outside the Hebrew list and reads as listed English, of three
    // letters or more, as "צקמו" for "menu" alone.
    if (!pieces.empty() && std::all_of(pieces.begin(), pieces.end(), [&](const piece& q) {
            const weighed& w = weights[static_cast<std::size_t>(&q - pieces.data())];
            return q.english_word || (w.hebrew == listed::no && w.english_listed && q.letters >= lone_typed_english_letters);
        }))
        for (piece& q : pieces) r.sure = any = q.english_word = true;
    // Beside a word of it, a word whose English reading is likelier is one too, where that
    // reading is listed or the word shows a sign.
    for (bool grew = any; grew;) {
        grew = false;
        std::size_t made = 0;
        for (const piece& q : pieces) made += q.english_word;
        const bool half = 2 * made >= pieces.size();
        for (std::size_t k = 0; k < pieces.size(); ++k) {
            if (pieces[k].english_word) continue;
            const bool before = k > 0 && pieces[k - 1].english_word && word_of[k - 1] + 1 == word_of[k];
            const bool after = k + 1 < pieces.size() && pieces[k + 1].english_word && word_of[k] + 1 == word_of[k + 1];
            const weighed& w = weights[k];
            if ((before || after) && w.hebrew != listed::yes && (w.english_listed || pieces[k].sign) && w.english_bits < w.hebrew_bits)
                grew = any = pieces[k].english_word = true;
            // Inside a run of it, a listed word of both, as "to" is as אם in "want to go"; in a
            // line of it at least half, beside one; not where a letter reads as a mark, as את does
            // as "t,".
            else if (((before && after) || ((before || after) && half)) && w.english_listed && pieces[k].lower.size() >= pieces[k].letters)
                grew = any = pieces[k].english_word = true;
        }
    }
    // In a line typed in English but for a few words, a word whose English reading is listed
    // is English too, though it reads as a listed Hebrew word, as "to" does as אם.
    std::size_t english = 0;
    for (const piece& q : pieces) english += q.english_word;
    if (english >= 2 && english >= typed_english_line_share * (pieces.size() - english))
        for (std::size_t k = 0; k < pieces.size(); ++k) pieces[k].english_word |= weights[k].english_listed;
    for (piece& q : pieces)
        if (q.english_word) widen(q);
    return any;
}

// ISO letters behind a Latin capital read as no Hebrew to the judgement of the coding, as "Hקךךם"
// for "Hello" does: a text with no Hebrew is ISO Hebrew where two of its words, or all of a text of
// one, and two thirds of those with a letter read as listed English words, by a sign or a
// capital, or as words with a capital likelier English than Hebrew, as "Bועזןךךש" for Bugzilla
// is, or with three letters or more: Latin-1 shows no capital before accented letters alone.
// Only its start is
// looked at: past a stretch of Latin-1, a list of names shows such words now and then.
// No key of the Hebrew layout types a small Latin letter: one beside a letter's byte is Latin-1,
// as in Dajabón or Région.
bool is_accented_latin(const unsigned char* w, std::size_t n) {
    const auto small = [](unsigned char c) { return c >= 'a' && c <= 'z'; };
    for (std::size_t i = 0; i < n; ++i)
        if (is_iso_letter(w[i]) && ((i > 0 && small(w[i - 1])) || (i + 1 < n && small(w[i + 1])))) return true;
    return false;
}

bool typed_english_alone(text_kind& kind, std::string_view start, const named_kind& named) {
    if (named.order == text_order::visual ||
        std::none_of(start.begin(), start.end(), [](char c) { return is_iso_letter(static_cast<unsigned char>(c)); }))
        return false;
    std::size_t words = 0, english = 0, accented = 0;
    piece p;
    for_each_line(start, [&](const unsigned char* line, std::size_t n) {
        return for_each_word(line, n, [&](std::size_t b, std::size_t e) {
            accented += is_accented_latin(line + b, e - b);
            if (read_piece(line, n, b, e, hebrew_coding::iso, p)) {
                ++words;
                english += ((p.sign || p.capital) && english_listed(p.lower) && hebrew_listed(p.iso) != listed::yes) ||
                           (p.letters >= 2 && likelier_english(p, p.iso)) || (p.capital && p.letters >= 3);
            }
            return true;
        });
    });
    if (english == 0 || english < std::min<std::size_t>(2, words) || 3 * english < 2 * words || accented >= english) return false;
    kind.coding = hebrew_coding::iso;
    kind.order = text_order::logical;
    kind.words = words;
    kind.hebrew = 0;
    return true;
}

}  // namespace

bool find_typed_english(text_kind& kind, std::string_view start, const named_kind& named) {
    if (kind.misread[0] != misreading::none) return false;
    if (kind.coding == hebrew_coding::none) return typed_english_alone(kind, start, named);
    switch (kind.coding) {
        case hebrew_coding::utf8:
        case hebrew_coding::iso:
        case hebrew_coding::windows:
        case hebrew_coding::pc:
        case hebrew_coding::pc_and_iso: break;
        default: return false;
    }
    if (kind.order == text_order::logical) return holds_typed_english(start, kind.coding);
    if (named.order) return false;
    // Against the words of two letters or more that read as listed English, those that read as
    // listed Hebrew backwards: no word of one letter counts, nor one with a capital unlisted unless
    // its English reading is the likelier, as bytes at random show many, and as "PDFים" read
    // backwards is not. Each by its letters: short words read as listed words both ways, as ןמ
    // does as מן, a long one seldom by chance.
    constexpr std::size_t enough = 80;
    std::size_t english = 0, backwards = 0;
    piece p;
    std::string reversed;
    // On a short line of Hebrew letters alone, a short word that opens with a final form reads as
    // well as Hebrew ending in it, as ןס does as סן against "ix": a sign only beside a listed
    // Hebrew word, which shows logical order, or where every word reads as English.
    const bool alone = is_short_line_alone(start);
    std::size_t english_short = 0, forward = 0, not_english = 0;
    for_each_line(start, [&](const unsigned char* line, std::size_t n) {
        return for_each_word(line, n, [&](std::size_t b, std::size_t e) {
            if (!read_piece(line, n, b, e, kind.coding, p)) return true;
            reversed.assign(p.iso.rbegin(), p.iso.rend());
            const listed ahead = hebrew_listed(p.iso);
            forward += ahead != listed::no;
            const bool opens_final = alone && p.letters < lone_typed_english_letters && is_final_form(static_cast<unsigned char>(p.iso.front()));
            const bool reads_english = english_listed(p.lower) || likelier_english(p, reversed);
            not_english += !reads_english;
            if (hebrew_listed(reversed) != listed::no) backwards += p.letters;
            else if (p.letters > 1 && ahead != listed::yes && reads_english) (opens_final ? english_short : english) += p.letters;
            return backwards < english + enough;
        });
    });
    if (forward > 0 || not_english == 0) english += english_short;
    if (english <= backwards) return false;
    kind.order = text_order::logical;
    kind.hebrew = kind.words - kind.hebrew;
    return true;
}

bool holds_typed_english(std::string_view text, hebrew_coding coding) {
    // Half the look-ahead: where the text holds such words, its start shows one soon.
    text = text.substr(0, sign_search_size);
    if (coding == hebrew_coding::utf8 ? shows_sign<true>(text, coding) : shows_sign<false>(text, coding)) return true;
    // Words with no sign, told by their letters and their lines, in a shorter start, as reading
    // every word costs more than the classes do: in a long text of Hebrew, a name now and then
    // reads so by chance.
    text = text.substr(0, unsigned_search_size);
    line_reading r;
    std::size_t words = 0, english = 0;
    for_each_line(text, [&](const unsigned char* line, std::size_t n) {
        if (read_line(line, n, coding, r) && r.sure)
            for (const piece& q : r.pieces) english += q.english_word;
        words += r.pieces.size();
        return true;
    });
    return english > 0 && english * typed_english_text_share >= words;
}

std::optional<double> typed_english_bits(std::string_view iso) {
    std::array<char, 24> keys;  // longer words are few and show their order by their letters
    if (iso.size() > keys.size()) return std::nullopt;
    for (std::size_t i = 0; i < iso.size(); ++i) keys[i] = static_cast<char>(key_of[static_cast<unsigned char>(iso[i])]);
    const std::string_view lower(keys.data(), iso.size());
    if (!english_listed(lower)) return std::nullopt;
    return english_word_bits(lower);
}

void undo_typed_english(std::string& text, hebrew_coding coding) {
    std::string out;
    out.reserve(text.size());
    line_reading r;
    for_each_line(text, [&](const unsigned char* line, std::size_t n) {
        const char* chars = reinterpret_cast<const char*>(line);
        if (!read_line(line, n, coding, r)) {
            out.append(chars, n);
            return true;
        }
        std::size_t copied = 0;
        for (const piece& q : r.pieces) {
            if (!q.english_word) continue;
            out.append(chars + copied, q.from - copied);
            out += q.english;
            copied = q.to;
        }
        out.append(chars + copied, n - copied);
        return true;
    });
    text.swap(out);
}

}  // namespace zefta
