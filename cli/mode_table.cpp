#include "cli/mode_table.h"

#include <array>

#include "convert/maps/byte_map.h"
#include "convert/maps/convert_bytes.h"
#include "convert/guess/guess_text.h"
#include "convert/logical/logical_lines.h"
#include "convert/maps/reverse_lines.h"
#include "convert/utf8/utf8_modes.h"
#include "cli/screens.h"

namespace zefta {
namespace {

template <const byte_map& map>
void run_map(const input_file& in) {
    convert_bytes(in, map);
}

template <const code_page& page>
void run_to_utf8(const input_file& in) {
    convert_to_utf8(in, page);
}

template <const code_page& page>
void run_from_utf8(const input_file& in) {
    convert_from_utf8(in, page);
}

// One row a letter, in the order of --help: a letter is found wherever its row stands.
constexpr std::array<mode, 23> mode_table{{
    {'t', nullptr, run_map<toggle_dos_iso>, false, true, "toggle PC Hebrew (code page 862) and ISO Hebrew letters"},
    {'d', nullptr, run_map<dos_to_iso>, false, true, "PC Hebrew to ISO Hebrew (ISO 8859-8)"},
    {'i', nullptr, run_map<iso_to_dos>, false, true, "ISO Hebrew to PC Hebrew"},
    {'p', nullptr, run_map<toggle_old_pc_iso>, false, true, "toggle 7-bit old PC Hebrew and ISO Hebrew"},
    {'k', nullptr, run_map<israeli_keys_to_iso>, false, true, "Hebrew typed with Israeli keys on a Latin layout to ISO"},
    {'K', nullptr, run_map<israeli_keys_to_pc>, false, true, "the same to PC Hebrew"},
    {'e', nullptr, run_map<phonetic_keys_to_iso>, false, true, "English phonetic keys to ISO Hebrew"},
    {'E', nullptr, run_map<phonetic_keys_to_pc>, false, true, "English phonetic keys to PC Hebrew"},
    {'q', nullptr, run_map<iso_to_phonetic_keys>, false, true, "ISO Hebrew to English phonetic keys"},
    {'Q', nullptr, run_map<pc_to_phonetic_keys>, false, true, "PC Hebrew to English phonetic keys"},
    {'x', nullptr, run_map<iso_to_expanded>, false, true, "ISO Hebrew to expanded phonetics (no undo)"},
    {'X', nullptr, run_map<pc_to_expanded>, false, true, "PC Hebrew to expanded phonetics (no undo)"},
    {'r', nullptr, reverse_lines, false, true, "reverse the bytes of each line"},
    {'v', nullptr, run_map<identity_map>, false, true, "copy unchanged (tests standard output)"},
    {'u', nullptr, run_to_utf8<iso_8859_8>, true, true, "ISO Hebrew to UTF-8"},
    {'U', nullptr, run_to_utf8<code_page_862>, true, true, "PC Hebrew to UTF-8"},
    {'w', nullptr, run_from_utf8<iso_8859_8>, false, true, "UTF-8 to ISO Hebrew"},
    {'W', nullptr, run_from_utf8<code_page_862>, false, true, "UTF-8 to PC Hebrew"},
    {'l', nullptr, logical_lines, false, true, "UTF-8 or 8-bit Hebrew in visual order to logical order"},
    {'g', nullptr, recover_hebrew, true, true, "find the coding and order, write UTF-8 in logical order"},
    // One line a file, which can be longer than a short file.
    {'G', nullptr, report_hebrew, true, false, "tell the coding and order that g finds, one line a file"},
    {'?', show_expanded_help, nullptr, false, false, "the expanded help with the table of letters"},
    {'h', show_hebrew_types, nullptr, false, false, "a page about the Hebrew codings"},
}};

}  // namespace

const mode* find_mode(char letter) {
    for (const mode& m : mode_table)
        if (m.letter == letter) return &m;
    return nullptr;
}

bool takes_named_kind(const mode& m) { return m.run == recover_hebrew || m.run == report_hebrew; }

std::span<const mode> modes() { return mode_table; }

}  // namespace zefta
