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

// One row a letter, in no order that matters: a letter is found wherever its row stands.
constexpr std::array<mode, 23> mode_table{{
    {'?', show_expanded_help, nullptr},
    {'h', show_hebrew_types, nullptr},
    {'t', nullptr, run_map<toggle_dos_iso>},
    {'d', nullptr, run_map<dos_to_iso>},
    {'i', nullptr, run_map<iso_to_dos>},
    {'p', nullptr, run_map<toggle_old_pc_iso>},
    {'v', nullptr, run_map<identity_map>},
    {'k', nullptr, run_map<israeli_keys_to_iso>},
    {'K', nullptr, run_map<israeli_keys_to_pc>},
    {'e', nullptr, run_map<phonetic_keys_to_iso>},
    {'E', nullptr, run_map<phonetic_keys_to_pc>},
    {'q', nullptr, run_map<iso_to_phonetic_keys>},
    {'Q', nullptr, run_map<pc_to_phonetic_keys>},
    {'x', nullptr, run_map<iso_to_expanded>},
    {'X', nullptr, run_map<pc_to_expanded>},
    {'r', nullptr, reverse_lines},
    {'u', nullptr, run_to_utf8<iso_8859_8>},
    {'U', nullptr, run_to_utf8<code_page_862>},
    {'w', nullptr, run_from_utf8<iso_8859_8>},
    {'W', nullptr, run_from_utf8<code_page_862>},
    {'l', nullptr, logical_lines},
    {'g', nullptr, recover_hebrew},
    {'G', nullptr, report_hebrew},
}};

}  // namespace

const mode* find_mode(char letter) {
    for (const mode& m : mode_table)
        if (m.letter == letter) return &m;
    return nullptr;
}

}  // namespace zefta
