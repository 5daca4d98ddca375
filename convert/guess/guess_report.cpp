// Mode G: one line on what mode g would find.
#include <charconv>
#include <string>

#include "convert/guess/guess_text.h"
#include "convert/guess/line_source.h"
#include "convert/guess/jumble_reading.h"
#include "convert/guess/mojibake.h"
#include "convert/guess/text_kind.h"

namespace zefta {
namespace {

std::string_view coding_name(hebrew_coding coding) {
    switch (coding) {
        case hebrew_coding::none: return "no Hebrew";
        case hebrew_coding::utf8: return "UTF-8";
        case hebrew_coding::iso: return "ISO Hebrew (ISO 8859-8)";
        case hebrew_coding::windows: return "windows-1255";
        case hebrew_coding::pc: return "PC Hebrew (code page 862)";
        case hebrew_coding::pc_and_iso: return "PC and ISO Hebrew mixed";
        case hebrew_coding::seven_bit: return "7-bit old PC Hebrew";
        case hebrew_coding::keyboard: return "Israeli keys typed in English";
    }
    return {};
}

std::string_view misreading_name(misreading m) {
    switch (m) {
        case misreading::none: return {};
        case misreading::windows_1252: return "windows-1252";
        case misreading::latin_1: return "Latin-1";
        case misreading::latin_1_or_1252: return "Latin-1 or windows-1252";
        case misreading::code_page_437: return "code page 437";
    }
    return {};
}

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

// The plain modes that give the same output, one after the other; empty where none do.
std::string_view plain_modes(const text_kind& kind, std::string_view start) {
    const bool every_word = kind.hebrew == kind.words && !jumble_with_others(start, kind.coding);
    const bool visual = kind.order == text_order::visual;
    switch (kind.coding) {
        case hebrew_coding::none: return "v";
        case hebrew_coding::utf8: return visual ? "l" : "v";
        case hebrew_coding::iso: return visual ? "l then u" : "u";
        case hebrew_coding::pc: return visual ? "l then U" : "U";
        case hebrew_coding::pc_and_iso: return visual ? "l then d then u" : "d then u";
        case hebrew_coding::seven_bit: return every_word && !visual ? "p then u" : "";
        case hebrew_coding::keyboard: return every_word ? "k then u" : "";
        case hebrew_coding::windows: return {};
    }
    return {};
}

void put_number(std::string& s, std::size_t n) {
    char digits[24];
    s.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
}

}  // namespace

void report_hebrew(const input_file& in) {
    line_source src(in);
    const std::string_view start = src.look_ahead(look_ahead_size);
    if (file_failed()) return;  // unread, it has no coding to tell
    const text_kind kind = find_any_kind(start);
    std::string line = in.name ? in.name : "-";
    line += ": ";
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
        line += kind.order == text_order::visual ? ", visual order, " : ", logical order, ";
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
    // No plain mode undoes a misreading.
    const std::string_view modes = kind.misread[0] == misreading::none ? plain_modes(kind, start) : "";
    line += "; plain modes: ";
    line += modes.empty() ? "none" : modes;
    line += '\n';
    write_output(line.data(), line.size());
    if (kind.coding == hebrew_coding::none) note_failure();
}

}  // namespace zefta
