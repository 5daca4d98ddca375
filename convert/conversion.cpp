#include "convert/conversion.h"

#include <array>

#include "convert/guess/guess_text.h"
#include "convert/logical/logical_lines.h"
#include "convert/maps/byte_map.h"
#include "convert/maps/convert_bytes.h"
#include "convert/maps/reverse_lines.h"
#include "convert/utf8/utf8_modes.h"

namespace zefta {
namespace {

template <const byte_map& map>
void run_map(conversion& c) {
    convert_bytes(c.io, map);
}

template <const code_page& page>
void run_to_utf8(conversion& c) {
    convert_to_utf8(c.io, page, c.faults);
}

template <const code_page& page>
void run_from_utf8(conversion& c) {
    convert_from_utf8(c.io, page, c.faults);
}

void run_reverse(conversion& c) { reverse_lines(c.io); }
void run_logical(conversion& c) { logical_lines(c.io); }

struct conversion_row {
    char letter;
    conversion_run run;
};

constexpr std::array<conversion_row, 21> conversions{{
    {'t', run_map<toggle_dos_iso>},
    {'d', run_map<dos_to_iso>},
    {'i', run_map<iso_to_dos>},
    {'p', run_map<toggle_old_pc_iso>},
    {'k', run_map<israeli_keys_to_iso>},
    {'K', run_map<israeli_keys_to_pc>},
    {'e', run_map<phonetic_keys_to_iso>},
    {'E', run_map<phonetic_keys_to_pc>},
    {'q', run_map<iso_to_phonetic_keys>},
    {'Q', run_map<pc_to_phonetic_keys>},
    {'x', run_map<iso_to_expanded>},
    {'X', run_map<pc_to_expanded>},
    {'r', run_reverse},
    {'v', run_map<identity_map>},
    {'u', run_to_utf8<iso_8859_8>},
    {'U', run_to_utf8<code_page_862>},
    {'w', run_from_utf8<iso_8859_8>},
    {'W', run_from_utf8<code_page_862>},
    {'l', run_logical},
    {'g', recover_hebrew},
    {'G', report_hebrew},
}};

}  // namespace

conversion_run find_conversion(char letter) {
    for (const conversion_row& row : conversions)
        if (row.letter == letter) return row.run;
    return nullptr;
}

bool judges_kind(char letter) { return letter == 'g' || letter == 'G'; }

}  // namespace zefta
