#include "visual_to_logical.h"

#include <cstdint>
#include <cstring>

#include "bidi_class.h"

namespace zefta {

bool is_utf8(const unsigned char* p, std::size_t n) {
    std::size_t i = 0;
    while (i < n) {
        if (i + 8 <= n) {  // ASCII eight bytes at a time: most lines are mostly ASCII
            std::uint64_t word;
            std::memcpy(&word, p + i, 8);
            if ((word & 0x8080808080808080u) == 0) {
                i += 8;
                continue;
            }
        }
        const unsigned char b = p[i];
        if (b < 0x80) {
            ++i;
            continue;
        }
        std::size_t len;
        unsigned char low = 0x80, high = 0xBF;  // the bounds of the second byte
        if (b >= 0xC2 && b <= 0xDF) len = 2;
        else if (b >= 0xE0 && b <= 0xEF) {
            len = 3;
            if (b == 0xE0) low = 0xA0;        // overlong
            else if (b == 0xED) high = 0x9F;  // surrogates
        } else if (b >= 0xF0 && b <= 0xF4) {
            len = 4;
            if (b == 0xF0) low = 0x90;
            else if (b == 0xF4) high = 0x8F;  // past U+10FFFF
        } else return false;
        if (n - i < len || p[i + 1] < low || p[i + 1] > high) return false;
        for (std::size_t k = 2; k < len; ++k)
            if ((p[i + k] & 0xC0) != 0x80) return false;
        i += len;
    }
    return true;
}

bool has_hebrew_letter(const unsigned char* p, std::size_t n, line_coding coding) {
    if (coding == line_coding::eight_bit) {
        for (std::size_t i = 0; i < n; ++i)
            if (eight_bit_letters[p[i]]) return true;
        return false;
    }
    // U+05D0-U+05EA is D7 90 to D7 AA.
    const unsigned char* end = p + n;
    while (const auto* lead = static_cast<const unsigned char*>(std::memchr(p, 0xD7, static_cast<std::size_t>(end - p)))) {
        if (lead + 1 < end && lead[1] >= 0x90 && lead[1] <= 0xAA) return true;
        p = lead + 1;
    }
    return false;
}

namespace {

// Each character's byte: its class after the weak rules, and what the later passes learn of it.
constexpr unsigned char class_bits = 0x0F;
constexpr unsigned char ltr_run = 0x10;       // level 2: keeps its order
constexpr unsigned char paired_open = 0x20;   // a bracket pair not around right-to-left text
constexpr unsigned char paired_close = 0x40;
constexpr unsigned char combining = 0x80;     // a mark that stays after its base

// Two neutrals that the runs tell apart: the quotation marks around a Latin phrase.
constexpr auto double_quote = static_cast<bidi_class>(10);
constexpr auto single_quote = static_cast<bidi_class>(11);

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
    static unsigned char mirrored(unsigned char b) { return eight_bit_mirrors[b]; }
};

// Valid UTF-8 only: the line was checked before.
struct utf8_text {
    static constexpr bool single_bytes = false;
    static std::size_t length(const unsigned char* p) { return *p < 0x80 ? 1 : *p < 0xE0 ? 2 : *p < 0xF0 ? 3 : 4; }
    static char32_t code(const unsigned char* p) {
        const std::size_t len = length(p);
        if (len == 1) return *p;
        char32_t c = *p & (0x7F >> len);
        for (std::size_t k = 1; k < len; ++k) c = (c << 6) | (p[k] & 0x3F);
        return c;
    }
    static bidi_class class_at(const unsigned char* p) { return *p < 0x80 ? class_of(*p) : class_of(code(p)); }
    static void put_mirrored(const unsigned char* p, std::size_t len, unsigned char* out) {
        char32_t c = mirror_of(code(p));
        if (len == 1) {
            *out = static_cast<unsigned char>(c);
            return;
        }
        for (std::size_t k = len - 1; k > 0; --k, c >>= 6) out[k] = static_cast<unsigned char>(0x80 | (c & 0x3F));
        out[0] = static_cast<unsigned char>((0xF00 >> len) | c);
    }
};

// The depth at which the rule for paired brackets gives up.
constexpr int max_open_brackets = 63;

// Classes with combining marks taken from their base, and the bracket pairs: a pair around a
// right-to-left character is right to left itself. Returns the number of characters, and whether
// a digit is among them.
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
    for (std::size_t pos = 0; pos < n; pos += Text::length(in + pos)) {
        bidi_class c = Text::class_at(in + pos);
        unsigned char flags = 0;
        if (c == bidi_class::NSM) {
            c = previous;
            flags = combining;
        }
        if (*(in + pos) == '"') c = double_quote;
        if (*(in + pos) == '\'') c = single_quote;
        if (c == bidi_class::R) {
            ++rtl_seen;
        } else if (c == bidi_class::EN) {
            digits = true;
        } else if (c == bidi_class::ON && pairing && !flags) {
            const char32_t code = Text::code(in + pos);
            if (const char32_t closer = closer_of(code)) {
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
// the word's direction; a bracket pair opened inside a run closes inside it. Where the visual
// order fits both, the longer run is taken, except that a quoted phrase before a number ends at
// its closing quotation mark: "Warty Warthog" 4.10, not 4.10" Warty Warthog".
void mark_runs(unsigned char* marks, std::size_t count) {
    bool open_in_run[max_open_brackets];
    int depth = 0;
    bool run_has_letter = false;
    std::size_t run_start = 0;
    for (std::size_t i = 0; i < count;) {
        const bidi_class c = class_in(marks[i]);
        if (c == bidi_class::R) {  // most of a Hebrew line
            run_has_letter = false;
            ++i;
            continue;
        }
        if (!is_neutral(c)) {
            if ((c == bidi_class::L || c == bidi_class::EN) && !(i > 0 && (marks[i - 1] & ltr_run))) run_start = i;
            if (c == bidi_class::L || c == bidi_class::EN) marks[i] |= ltr_run;
            run_has_letter = c == bidi_class::L || (c == bidi_class::EN && run_has_letter);
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < count && is_neutral(class_in(marks[j]))) ++j;
        const bool after_run = i > 0 && (marks[i - 1] & ltr_run) && run_has_letter;
        const bidi_class next = j < count ? class_in(marks[j]) : bidi_class::R;
        const bool quoted = (class_in(marks[i]) == double_quote || class_in(marks[i]) == single_quote) &&
                            run_start > 0 && class_in(marks[run_start - 1]) == class_in(marks[i]);
        const bool before_run = next == bidi_class::L || (next == bidi_class::EN && !quoted);
        std::size_t end = i;  // [i, end) joins the run on the left
        if (after_run && before_run) {
            end = j;
        } else if (after_run) {
            int inner = 0, outer = depth;
            for (std::size_t k = i; k < j; ++k) {
                if (marks[k] & paired_open) ++inner;
                else if ((marks[k] & paired_close) && inner > 0) --inner;
                else if ((marks[k] & paired_close) && outer > 0 && open_in_run[--outer]) end = k + 1;
            }
        }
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
            for (; i < count && !(marks[i] & ltr_run); ++i, ++pos) out[n - 1 - pos] = Text::mirrored(in[pos]);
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

}  // namespace

void visual_to_logical(const unsigned char* in, std::size_t n, line_coding coding, unsigned char* out,
                       reorder_scratch& scratch) {
    if (!has_hebrew_letter(in, n, coding)) {
        if (n > 0) std::memmove(out, in, n);
        return;
    }
    if (coding == line_coding::utf8) reorder<utf8_text>(in, n, out, scratch);
    else reorder<eight_bit_text>(in, n, out, scratch);
}

}  // namespace zefta
