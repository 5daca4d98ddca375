#include "convert/logical/visual_to_logical.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "convert/logical/bidi_class.h"
#include "convert/maps/code_pages.h"
#include "convert/maps/reverse_lines.h"
#include "convert/utf8/utf8.h"

namespace zefta {

bool is_utf8(const unsigned char* p, std::size_t n) {
    std::size_t i = 0;
    for (;;) {
        for (; i + 8 <= n; i += 8) {  // ASCII eight bytes at a time: most lines are mostly ASCII
            std::uint64_t word;
            std::memcpy(&word, p + i, 8);
            if (word & 0x8080808080808080u) break;
        }
        while (i < n && p[i] < 0x80) ++i;
        if (i == n) return true;
        const utf8_char c = decode_utf8(p + i, n - i);
        if (c.code_point == ill_formed || c.code_point == cut_short) return false;
        i += c.length;
    }
}

namespace {

// What an 8-bit line holds decides how much of the work it needs.
constexpr unsigned char hebrew_byte = 1, ltr_byte = 2, digit_byte = 4;
constexpr unsigned char paired_byte = 8;  // a bracket or a quotation mark
constexpr unsigned char mirrored_byte = 16;
// A line past ASCII that lacks either is no UTF-8, and needs no closer look to tell.
constexpr unsigned char continuation_byte = 32, lead_byte = 64;
inline constexpr std::array<unsigned char, 256> eight_bit_kinds = [] {
    std::array<unsigned char, 256> t{};
    for (std::size_t b = 0; b < 256; ++b) {
        const bidi_class c = eight_bit_classes[b];
        const auto code = static_cast<char32_t>(b);
        const bool paired = b < 128 && (closer_of(code) || is_closer(code) || code == U'"' || code == U'\'');
        t[b] = static_cast<unsigned char>((eight_bit_letters[b] ? hebrew_byte : 0) |
                                          (c == bidi_class::L || c == bidi_class::EN ? ltr_byte : 0) |
                                          (c == bidi_class::EN ? digit_byte : 0) | (paired ? paired_byte : 0) |
                                          (b < 128 && mirror_of(code) != code ? mirrored_byte : 0) |
                                          (b >= 0x80 && b < 0xC0 ? continuation_byte : 0) |
                                          (b >= 0xC0 ? lead_byte : 0));
    }
    return t;
}();

unsigned char eight_bit_kinds_in(const unsigned char* p, std::size_t n) {
    unsigned char seen = 0;
    for (std::size_t i = 0; i < n; ++i) seen |= eight_bit_kinds[p[i]];
    return seen;
}

// Each character's byte: its class after the weak rules, and what the later passes learn of it.
constexpr unsigned char class_bits = 0x0F;
constexpr unsigned char ltr_run = 0x10;       // level 2: keeps its order
constexpr unsigned char paired_open = 0x20;   // a bracket pair not around right-to-left text
constexpr unsigned char paired_close = 0x40;
constexpr unsigned char combining = 0x80;     // a mark that stays after its base

// Two neutrals that the runs tell apart: the quotation marks around a Latin phrase.
constexpr auto double_quote = static_cast<bidi_class>(10);
constexpr auto single_quote = static_cast<bidi_class>(11);
static_assert(static_cast<unsigned char>(single_quote) <= class_bits);

constexpr bidi_class class_in(unsigned char mark) { return static_cast<bidi_class>(mark & class_bits); }

void set_class(unsigned char& mark, bidi_class c) {
    mark = static_cast<unsigned char>((mark & ~class_bits) | static_cast<unsigned char>(c));
}

constexpr unsigned bit(bidi_class c) { return 1u << static_cast<unsigned>(c); }
constexpr bool is_neutral(bidi_class c) {
    return !(bit(c) & (bit(bidi_class::L) | bit(bidi_class::EN) | bit(bidi_class::R) | bit(bidi_class::S)));
}

// Bytes past ASCII pair and mirror with nothing, for PC and ISO Hebrew give them different meanings.
inline constexpr std::array<unsigned char, 256> eight_bit_mirrors = [] {
    std::array<unsigned char, 256> t{};
    for (std::size_t b = 0; b < 256; ++b)
        t[b] = static_cast<unsigned char>(b < 128 ? mirror_of(static_cast<char32_t>(b)) : b);
    return t;
}();

struct eight_bit_text {
    static constexpr bool single_bytes = true;
    static std::size_t length(const unsigned char*) { return 1; }
    static char32_t code(const unsigned char* p) { return *p < 128 ? *p : U'\uFFFD'; }
    static bidi_class class_at(const unsigned char* p) { return eight_bit_classes[*p]; }
};

// Valid UTF-8 only: the line was checked before.
struct utf8_text {
    static constexpr bool single_bytes = false;
    static std::size_t length(const unsigned char* p) { return *p < 0x80 ? 1 : *p < 0xE0 ? 2 : *p < 0xF0 ? 3 : 4; }
    static char32_t code(const unsigned char* p) { return decode_utf8(p, length(p)).code_point; }
    static bidi_class class_at(const unsigned char* p) { return *p < 0x80 ? class_of(*p) : class_of(code(p)); }
    // A mirrored character takes as many bytes as the original.
    static void put_mirrored(const unsigned char* p, std::size_t, unsigned char* out) {
        encode_utf8(mirror_of(code(p)), out);
    }
};

// The depth at which the rule for paired brackets gives up.
constexpr int max_open_brackets = 63;

// Classes with combining marks taken from their base, the quotation marks told apart, and the
// bracket pairs: a pair around a right-to-left character is right to left itself. Returns the
// number of characters, and whether a digit is among them.
template <class Text>
std::size_t classify(const unsigned char* in, std::size_t n, unsigned char* marks, bool& digits) {
    struct open_bracket {
        char32_t closer;
        std::size_t at;
        std::size_t rtl_before;
    };
    open_bracket open[max_open_brackets];
    int depth = 0;
    bool pairing = true;
    std::size_t count = 0, rtl_seen = 0;
    bidi_class previous = bidi_class::R;  // the start of a right-to-left paragraph
    bool digit_seen = false;
    for (std::size_t pos = 0; pos < n; pos += Text::length(in + pos)) {
        bidi_class c = Text::class_at(in + pos);
        unsigned char flags = 0;
        if constexpr (!Text::single_bytes) {
            if (c == bidi_class::NSM) {
                c = previous;
                flags = combining;
            }
        }
        rtl_seen += c == bidi_class::R;
        digit_seen |= c == bidi_class::EN;
        if (c == bidi_class::ON && !flags) {
            const char32_t code = Text::code(in + pos);
            if (code == U'"') {
                c = double_quote;
            } else if (code == U'\'') {
                c = single_quote;
            } else if (!pairing) {
            } else if (const char32_t closer = closer_of(code)) {
                if (depth == max_open_brackets) pairing = false;
                else open[depth++] = {closer, count, rtl_seen};
            } else if (is_closer(code)) {
                for (int k = depth - 1; k >= 0; --k) {
                    if (open[k].closer != code) continue;
                    if (rtl_seen != open[k].rtl_before) {
                        set_class(marks[open[k].at], bidi_class::R);
                        c = bidi_class::R;
                    } else {
                        marks[open[k].at] |= paired_open;
                        flags |= paired_close;
                    }
                    depth = k;
                    break;
                }
            }
        }
        marks[count++] = static_cast<unsigned char>(flags | static_cast<unsigned char>(c));
        previous = c;
    }
    digits = digit_seen;
    return count;
}

// A single separator between two digits, and terminators beside a digit, belong to the number.
void resolve_numbers(unsigned char* marks, std::size_t count) {
    for (std::size_t i = 1; i + 1 < count; ++i) {
        const bidi_class c = class_in(marks[i]);
        if ((c == bidi_class::ES || c == bidi_class::CS) && class_in(marks[i - 1]) == bidi_class::EN &&
            class_in(marks[i + 1]) == bidi_class::EN)
            set_class(marks[i], bidi_class::EN);
    }
    for (std::size_t i = 0; i < count;) {
        if (class_in(marks[i]) != bidi_class::ET) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < count && class_in(marks[j]) == bidi_class::ET) ++j;
        if ((i > 0 && class_in(marks[i - 1]) == bidi_class::EN) || (j < count && class_in(marks[j]) == bidi_class::EN))
            for (std::size_t k = i; k < j; ++k) set_class(marks[k], bidi_class::EN);
        i = j;
    }
}

// Marks the characters of the left-to-right runs. Latin letters and digits are in one; neutrals
// between two of them join it when a Latin letter came first in it, as a number after a word takes
// the word's direction; a bracket pair opened inside a run closes inside it, and one opened before
// it does not. Where the visual order fits both, the longer run is taken, except that a quoted
// phrase before a number ends at its closing quotation mark: the visual "Warty Warthog" 4.10 is
// 4.10 "Warty Warthog", not Warty Warthog" 4.10".
void mark_runs(unsigned char* marks, std::size_t count) {
    bool open_in_run[max_open_brackets];
    int depth = 0;
    bool run_has_letter = false;
    std::size_t run_start = 0;
    for (std::size_t i = 0; i < count;) {
        const bidi_class c = class_in(marks[i]);
        if (c == bidi_class::R) {  // most of a Hebrew line
            run_has_letter = false;
            for (++i; i < count && class_in(marks[i]) == bidi_class::R;) ++i;
            continue;
        }
        if (c == bidi_class::L || c == bidi_class::EN) {
            if (!(i > 0 && (marks[i - 1] & ltr_run))) run_start = i;
            for (; i < count && (class_in(marks[i]) == bidi_class::L || class_in(marks[i]) == bidi_class::EN); ++i) {
                run_has_letter |= class_in(marks[i]) == bidi_class::L;
                marks[i] |= ltr_run;
            }
            continue;
        }
        if (c == bidi_class::S) {
            run_has_letter = false;
            ++i;
            continue;
        }
        std::size_t j = i;
        bool brackets = false;
        for (; j < count && is_neutral(class_in(marks[j])); ++j) brackets |= (marks[j] & (paired_open | paired_close)) != 0;
        const bool after_run = i > 0 && (marks[i - 1] & ltr_run) && run_has_letter;
        if (!after_run && !brackets) {  // the blanks between Hebrew words
            run_has_letter = false;
            i = j;
            continue;
        }
        const bidi_class next = j < count ? class_in(marks[j]) : bidi_class::R;
        auto quoted = [&] {
            const bidi_class first = class_in(marks[i]);
            return (first == double_quote || first == single_quote) && run_start > 0 &&
                   class_in(marks[run_start - 1]) == first;
        };
        const bool before_run = next == bidi_class::L || (next == bidi_class::EN && !quoted());
        std::size_t end = i;  // [i, end) joins the run on the left
        bool closes_outside = false;  // a bracket opened before the run closes here
        if (after_run && brackets) {
            int inner = 0, outer = depth;
            for (std::size_t k = i; k < j; ++k) {
                if (marks[k] & paired_open) ++inner;
                else if ((marks[k] & paired_close) && inner > 0) --inner;
                else if ((marks[k] & paired_close) && outer > 0) {
                    if (open_in_run[--outer]) end = k + 1;
                    else closes_outside = true;
                }
            }
        }
        if (after_run && before_run && !closes_outside) end = j;
        if (end < j || !before_run) run_has_letter = false;
        for (std::size_t k = i; k < j; ++k) {
            if (k < end) marks[k] |= ltr_run;
            if (marks[k] & paired_open) open_in_run[depth++] = k < end;
            else if ((marks[k] & paired_close) && depth > 0) --depth;
        }
        i = j;
    }
}

// The runs in reverse order, each left-to-right run as it stands, each other character mirrored
// and followed by its combining marks.
template <class Text>
void write_logical(const unsigned char* in, std::size_t n, const unsigned char* marks, std::size_t count,
                   unsigned char* out) {
    std::size_t pos = 0;
    for (std::size_t i = 0; i < count;) {
        const std::size_t start = pos;
        if (marks[i] & ltr_run) {
            for (; i < count && (marks[i] & ltr_run); ++i) pos += Text::length(in + pos);
            std::memcpy(out + n - pos, in + start, pos - start);
        } else if constexpr (Text::single_bytes) {
            for (; i < count && !(marks[i] & ltr_run); ++i, ++pos) out[n - 1 - pos] = eight_bit_mirrors[in[pos]];
        } else {
            const std::size_t base = Text::length(in + pos);
            pos += base;
            for (++i; i < count && (marks[i] & (ltr_run | combining)) == combining; ++i) pos += Text::length(in + pos);
            unsigned char* to = out + n - pos;
            Text::put_mirrored(in + start, base, to);
            std::memcpy(to + base, in + start + base, pos - start - base);
        }
    }
}

template <class Text>
void reorder(const unsigned char* in, std::size_t n, unsigned char* out, reorder_scratch& scratch) {
    if (scratch.size() < n) scratch.resize(n);
    unsigned char* marks = scratch.data();
    bool digits = false;
    const std::size_t count = classify<Text>(in, n, marks, digits);
    if (digits) resolve_numbers(marks, count);
    mark_runs(marks, count);
    write_logical<Text>(in, n, marks, count, out);
}

// An 8-bit line without brackets or quotation marks: each byte's class is all that classify finds.
void reorder_unpaired(const unsigned char* in, std::size_t n, bool digits, unsigned char* out,
                      reorder_scratch& scratch) {
    if (scratch.size() < n) scratch.resize(n);
    unsigned char* marks = scratch.data();
    for (std::size_t i = 0; i < n; ++i) marks[i] = static_cast<unsigned char>(eight_bit_classes[in[i]]);
    if (digits) resolve_numbers(marks, n);
    mark_runs(marks, n);
    write_logical<eight_bit_text>(in, n, marks, n, out);
}

// A line of at most 64 characters without brackets or quotation marks: the rules of
// resolve_numbers and mark_runs on masks of a bit a character, with no branch that depends on
// the characters, for the branches of those loops cost more than their work on a short line.
using char_mask = std::uint64_t;
constexpr std::size_t mask_chars = 64;

// The classes that the rules tell apart, a byte each in the word of a byte value, so that the
// words of eight characters, each shifted by its place, add up to a mask of eight bits a class.
enum mask_class { latin_class, number_class, rtl_class, break_class, separator_class, terminator_class };
inline constexpr std::array<std::uint64_t, 256> eight_bit_mask_classes = [] {
    std::array<std::uint64_t, 256> t{};
    for (std::size_t b = 0; b < 256; ++b) {
        const bidi_class c = eight_bit_classes[b];
        const int m = c == bidi_class::L ? latin_class : c == bidi_class::EN ? number_class
                    : c == bidi_class::R ? rtl_class : c == bidi_class::S ? break_class
                    : c == bidi_class::ES || c == bidi_class::CS ? separator_class
                    : c == bidi_class::ET ? terminator_class : -1;
        t[b] = m < 0 ? 0 : std::uint64_t{1} << (8 * m);
    }
    return t;
}();

// The runs of through that hold a bit of starts at their first character, whole.
constexpr char_mask runs_from(char_mask starts, char_mask through) { return through & ~(through + starts); }

// Each bit of from carried down (to earlier characters) through the run of through that holds it.
constexpr char_mask spread_down(char_mask from, char_mask through) {
    for (unsigned s = 1; s < mask_chars; s *= 2) {
        from |= (from >> s) & through;
        through &= through >> s;
    }
    return from;
}

void reorder_unpaired_by_masks(const unsigned char* in, std::size_t n, unsigned char kinds, unsigned char* out) {
    char_mask latin = 0, number = 0, rtl = 0, breaks = 0, separator = 0, terminator = 0;
    for (std::size_t at = 0; at < n; at += 8) {
        std::uint64_t eight = 0;
        const std::size_t chars = n - at < 8 ? n - at : 8;
        for (std::size_t k = 0; k < chars; ++k) eight |= eight_bit_mask_classes[in[at + k]] << k;
        auto mask_of = [&](mask_class c) { return ((eight >> (8 * c)) & 0xFF) << at; };
        latin |= mask_of(latin_class);
        number |= mask_of(number_class);
        rtl |= mask_of(rtl_class);
        breaks |= mask_of(break_class);
        separator |= mask_of(separator_class);
        terminator |= mask_of(terminator_class);
    }
    const char_mask all = n == mask_chars ? ~char_mask{0} : (char_mask{1} << n) - 1;
    // resolve_numbers: a single separator between digits, then terminators beside a digit.
    number |= separator & (number << 1) & (number >> 1);
    number |= runs_from((number << 1) & terminator, terminator) | spread_down((number >> 1) & terminator, terminator);
    // mark_runs: a stretch of neutrals between two characters of runs joins them when a Latin
    // letter came before it in the chain of runs and stretches that it is part of.
    const char_mask kept = latin | number;
    const char_mask neutral = all & ~(kept | rtl | breaks);
    const char_mask between = runs_from((kept << 1) & neutral, neutral) & spread_down((kept >> 1) & neutral, neutral);
    const char_mask chain = kept | between, not_latin = chain & ~latin;
    const char_mask before_latin = runs_from(chain & ~(chain << 1), not_latin);  // and chains without one
    const char_mask ltr = kept | (between & ~before_latin);
    reverse_chunk(in, n, out);
    if (kinds & mirrored_byte)
        for (std::size_t i = 0; i < n; ++i) out[i] = eight_bit_mirrors[out[i]];
    for (char_mask rest = ltr; rest != 0;) {
        const auto start = static_cast<std::size_t>(std::countr_zero(rest));
        const auto length = static_cast<std::size_t>(std::countr_one(rest >> start));
        std::memcpy(out + n - start - length, in + start, length);
        rest = start + length < mask_chars ? rest & (~char_mask{0} << (start + length)) : 0;
    }
}

// The UTF-8 of the letters: one lead byte, then a second byte in a range.
constexpr std::array<unsigned char, utf8_max_length> utf8_of(char32_t c) {
    std::array<unsigned char, utf8_max_length> bytes{};
    encode_utf8(c, bytes.data());
    return bytes;
}
inline constexpr auto first_letter_utf8 = utf8_of(first_hebrew_letter);
inline constexpr auto last_letter_utf8 = utf8_of(first_hebrew_letter + letter_count - 1);
static_assert(first_letter_utf8[0] == last_letter_utf8[0] && first_letter_utf8[2] == 0);

}  // namespace

bool has_hebrew_letter(const unsigned char* p, std::size_t n, line_coding coding) {
    if (coding == line_coding::eight_bit) return eight_bit_kinds_in(p, n) & hebrew_byte;
    const unsigned char* end = p + n;
    while (const auto* lead = static_cast<const unsigned char*>(
               std::memchr(p, first_letter_utf8[0], static_cast<std::size_t>(end - p)))) {
        if (lead + 1 < end && lead[1] >= first_letter_utf8[1] && lead[1] <= last_letter_utf8[1]) return true;
        p = lead + 1;
    }
    return false;
}

namespace {

void utf8_to_logical(const unsigned char* in, std::size_t n, unsigned char* out, reorder_scratch& scratch) {
    // A byte order mark heads the text in either order: it tells how to read the bytes, and is
    // no character of the line. One at the start of any line is taken so, as where files are
    // joined.
    constexpr unsigned char byte_order_mark[] = {0xEF, 0xBB, 0xBF};
    if (n >= sizeof byte_order_mark && std::memcmp(in, byte_order_mark, sizeof byte_order_mark) == 0) {
        std::memcpy(out, in, sizeof byte_order_mark);
        in += sizeof byte_order_mark;
        out += sizeof byte_order_mark;
        n -= sizeof byte_order_mark;
    }
    if (has_hebrew_letter(in, n, line_coding::utf8)) reorder<utf8_text>(in, n, out, scratch);
    else if (n > 0) std::memcpy(out, in, n);
}

void eight_bit_to_logical(const unsigned char* in, std::size_t n, unsigned char kinds, unsigned char* out,
                          reorder_scratch& scratch) {
    if (!(kinds & hebrew_byte)) {
        if (n > 0) std::memcpy(out, in, n);
    } else if (!(kinds & ltr_byte)) {  // most Hebrew lines: no run keeps its order
        reverse_chunk(in, n, out);
        if (kinds & mirrored_byte)
            for (std::size_t i = 0; i < n; ++i) out[i] = eight_bit_mirrors[out[i]];
    } else if (kinds & paired_byte) {
        reorder<eight_bit_text>(in, n, out, scratch);
    } else {
        reorder_unpaired(in, n, kinds & digit_byte, out, scratch);
    }
}

}  // namespace

void visual_to_logical(const unsigned char* in, std::size_t n, line_coding coding, unsigned char* out,
                       reorder_scratch& scratch) {
    if (coding == line_coding::utf8) utf8_to_logical(in, n, out, scratch);
    else eight_bit_to_logical(in, n, eight_bit_kinds_in(in, n), out, scratch);
}

void line_to_logical(const unsigned char* in, std::size_t n, unsigned char* out, reorder_scratch& scratch) {
    const unsigned char kinds = eight_bit_kinds_in(in, n);
    constexpr unsigned char utf8_bytes = continuation_byte | lead_byte;
    if ((kinds & utf8_bytes) == utf8_bytes && is_utf8(in, n)) utf8_to_logical(in, n, out, scratch);
    else if ((kinds & (hebrew_byte | ltr_byte | paired_byte)) == (hebrew_byte | ltr_byte) && n <= mask_chars)
        reorder_unpaired_by_masks(in, n, kinds, out);
    else eight_bit_to_logical(in, n, kinds, out, scratch);
}

}  // namespace zefta
