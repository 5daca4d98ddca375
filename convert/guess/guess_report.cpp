// Mode G: one line on what mode g would find.
#include <charconv>
#include <string>

#include "convert/guess/guess_text.h"
#include "convert/guess/judgement.h"
#include "convert/guess/guess_input.h"
#include "convert/guess/line_source.h"
#include "convert/guess/jumble_reading.h"
#include "convert/guess/mojibake.h"
#include "convert/mail/mail_stream.h"
#include "convert/guess/named_kind.h"
#include "convert/guess/pdf_order.h"
#include "convert/guess/text_kind.h"
#include "convert/guess/typed_english.h"
#include "convert/guess/text_lines.h"
#include "convert/logical/visual_to_logical.h"
#include "convert/maps/letter_table.h"

namespace zefta {
namespace {

// Bytes that a plain mode treats otherwise than g: what p takes back to 7-bit, and the
// punctuation keys of the Hebrew layout, which k leaves alone.
bool jumble_with_others(std::string_view text, hebrew_coding coding) {
    for (unsigned char c : text) {
        if (c >= 0x80) return true;
        if (coding == hebrew_coding::keyboard)
            for (auto [key, typed] : hebrew_layout_punctuation)
                if (c == key) return true;
    }
    return false;
}

bool is_pc_letter(unsigned char c) { return c >= letter_table[0].pc && c <= letter_table[letter_count - 1].pc; }
bool is_iso_letter(unsigned char c) { return c >= letter_table[0].iso && c <= letter_table[letter_count - 1].iso; }

// Whether the plain modes read every line as g does. l reads a line that is valid UTF-8 by
// characters, and any other with the letters of both 8-bit codings as Hebrew and its other bytes
// past ASCII as neutrals, where g reads a sign such as the degree sign of PC Hebrew (an ISO
// letter's byte) or the superscript two of ISO Hebrew with a direction of its own. g makes the
// faults of UTF-8 U+FFFD, which v and l keep.
bool read_alike(std::string_view text, hebrew_coding coding) {
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view line = line_at(text, at);
        at += line.size();
        const bool utf8 = is_utf8(reinterpret_cast<const unsigned char*>(line.data()), line.size());
        if (coding == hebrew_coding::utf8) {
            if (!utf8) return false;
            continue;
        }
        bool past_ascii = false;
        for (unsigned char c : line) {
            if (c < 0x80) continue;
            past_ascii = true;
            const bool pc = is_pc_letter(c) && coding != hebrew_coding::iso;
            const bool iso = is_iso_letter(c) && coding != hebrew_coding::pc;
            if (!pc && !iso) return false;
        }
        if (past_ascii && utf8) return false;
    }
    return true;
}

// The plain modes that give the same output, one after the other; empty where none do.
std::string_view plain_modes(const text_kind& kind, std::string_view start) {
    const bool every_word = kind.hebrew == kind.words && !jumble_with_others(start, kind.coding);
    const bool visual = kind.order == text_order::visual;
    if (is_pdf_order(kind.order)) return {};
    switch (kind.coding) {
        case hebrew_coding::none: return "v";
        case hebrew_coding::seven_bit: return every_word && !visual ? "p then u" : "";
        case hebrew_coding::keyboard: return every_word ? "k then u" : "";
        case hebrew_coding::windows: return {};
        default: break;
    }
    if ((visual || kind.coding == hebrew_coding::utf8) && !read_alike(start, kind.coding)) return {};
    switch (kind.coding) {
        case hebrew_coding::utf8: return visual ? "l" : "v";
        case hebrew_coding::iso: return visual ? "l then u" : "u";
        case hebrew_coding::pc: return visual ? "l then U" : "U";
        case hebrew_coding::pc_and_iso: return visual ? "l then d then u" : "d then u";
        default: return {};
    }
}

void put_number(std::string& s, std::size_t n) {
    char digits[24];
    s.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
}

}  // namespace

hebrew_judgement describe_kind(const text_kind& kind, bool typed_english, std::string_view start,
                               const named_kind& named, bool unescaped) {
    hebrew_judgement j;
    j.kind = kind;
    j.named_coding = named.coding.has_value();
    j.named_order = named.order.has_value();
    j.typed_english = typed_english;
    std::string& line = j.line;
    line += coding_name(kind.coding);
    if (kind.misread[0] != misreading::none) {
        line += " read as ";
        line += misreading_name(kind.misread[0]);
    }
    if (kind.misread[1] == kind.misread[0] && kind.misread[1] != misreading::none) {
        line += " twice";
    } else if (kind.misread[1] != misreading::none) {
        line += ", then as ";
        line += misreading_name(kind.misread[1]);
    }
    if (kind.coding == hebrew_coding::none) {
        line += ", ";
        put_number(line, kind.words);
        line += kind.words == 1 ? " word" : " words";
    } else {
        line.append(", ").append(order_name(kind.order)).append(" order, ");
        if (const std::string_view what = what_was_named(named); !what.empty()) {
            line += what;
        } else {
            put_number(line, kind.hebrew);
            line += " of ";
            put_number(line, kind.words);
            const bool jumble = kind.coding == hebrew_coding::seven_bit || kind.coding == hebrew_coding::keyboard;
            line += jumble ? " words read as Hebrew" : " Hebrew words read better in this order";
            if (kind.words > 0) {
                line += " (";
                put_number(line, kind.hebrew * 100 / kind.words);
                line += "%)";
            }
        }
    }
    if (typed_english) line += ", with English typed on Hebrew keys";
    // Typed keys in visual order only come named, and no plain mode reads them, nor undoes a
    // misreading, nor English so typed, nor escapes.
    const bool visual_keys = kind.coding == hebrew_coding::keyboard && kind.order == text_order::visual;
    const bool plain = !visual_keys && kind.misread[0] == misreading::none && !typed_english && !unescaped;
    j.plain_modes = plain ? plain_modes(kind, start) : std::string_view();
    line += "; plain modes: ";
    line += j.plain_modes.empty() ? "none" : j.plain_modes;
    line += '\n';
    return j;
}

hebrew_judgement judge_hebrew(std::string_view start, const named_kind& named, bool unescaped) {
    text_kind kind = named_text_kind(start, named);
    const bool typed_english = find_typed_english(kind, start, named);
    return describe_kind(kind, typed_english, start, named, unescaped);
}

void report_hebrew(conversion& c) {
    guess_input input(c.io, c.named);
    line_source src(input.stream());
    const std::string_view start = src.look_ahead(look_ahead_size);
    if (c.io.read_failed) return;  // unread, it has no coding to tell
    if (const mail_form form = mail_form_of(start); form != mail_form::none) return report_mail(src, form, c);
    c.judgement = judge_hebrew(start, c.named, input.unescaped() > 0);
    c.judged = true;
    const std::string line = c.name + ": " + c.judgement.line;
    write_output(c.io, line.data(), line.size());
}

}  // namespace zefta
