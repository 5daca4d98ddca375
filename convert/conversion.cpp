/*
 * Ties each converting letter to the code that runs it, in one table that four lookups search.
 * find_conversion gives the function that runs the mode on a conversion's own stream; the other
 * three offer ways in for callers that hold the data themselves, and give a null pointer where a
 * mode has no such way. The templates turn a map or a code page into a plain function, because the
 * table holds function pointers, which carry no data of their own.
 */
#include "convert/conversion.h"

#include <array>

#include "convert/guess/guess_text.h"
#include "convert/logical/logical_lines.h"
#include "convert/maps/byte_map.h"
#include "convert/maps/convert_bytes.h"
#include "convert/maps/reverse_lines.h"
#include "convert/pushed_conversion.h"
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

using push_function = std::unique_ptr<pushed_conversion> (*)(conversion&);

template <const code_page& page>
std::unique_ptr<pushed_conversion> push_to_coding(conversion& c) {
    return push_from_utf8(c, page);
}

// The letter and run are set in each row; a member left out stays null, which is how a row says
// that it lacks that way in. The rows of g and G lack all three.
struct conversion_row {
    char letter;
    conversion_run run;
    const byte_map* map = nullptr;
    const code_page* to_utf8_page = nullptr;
    push_function push = nullptr;
};

// Names the map once for both the function and the pointer, so the two ways of running a letter
// cannot use different maps.
template <const byte_map& map>
constexpr conversion_row map_row(char letter) {
    return {letter, run_map<map>, &map};
}

template <const code_page& page>
constexpr conversion_row to_utf8_row(char letter) {
    return {letter, run_to_utf8<page>, nullptr, &page};
}

constexpr std::array<conversion_row, 21> conversions{{
    map_row<toggle_dos_iso>('t'),
    map_row<dos_to_iso>('d'),
    map_row<iso_to_dos>('i'),
    map_row<toggle_old_pc_iso>('p'),
    map_row<israeli_keys_to_iso>('k'),
    map_row<israeli_keys_to_pc>('K'),
    map_row<phonetic_keys_to_iso>('e'),
    map_row<phonetic_keys_to_pc>('E'),
    map_row<iso_to_phonetic_keys>('q'),
    map_row<pc_to_phonetic_keys>('Q'),
    map_row<iso_to_expanded>('x'),
    map_row<pc_to_expanded>('X'),
    {'r', run_reverse, nullptr, nullptr, push_reversal},
    map_row<identity_map>('v'),
    to_utf8_row<iso_8859_8>('u'),
    to_utf8_row<code_page_862>('U'),
    {'w', run_from_utf8<iso_8859_8>, nullptr, nullptr, push_to_coding<iso_8859_8>},
    {'W', run_from_utf8<code_page_862>, nullptr, nullptr, push_to_coding<code_page_862>},
    {'l', run_logical, nullptr, nullptr, push_reordering},
    {'g', recover_hebrew},
    {'G', report_hebrew},
}};

}  // namespace

conversion_run find_conversion(char letter) {
    for (const conversion_row& row : conversions)
        if (row.letter == letter) return row.run;
    return nullptr;
}

// Null has two sources: 'r' has a row without a map, and 'z' has no row.
const byte_map* byte_map_of(char letter) {
    for (const conversion_row& row : conversions)
        if (row.letter == letter) return row.map;
    return nullptr;
}

const code_page* to_utf8_page_of(char letter) {
    for (const conversion_row& row : conversions)
        if (row.letter == letter) return row.to_utf8_page;
    return nullptr;
}

// For 'w' this calls push_to_coding<iso_8859_8>, which passes c and that page to push_from_utf8.
std::unique_ptr<pushed_conversion> push_conversion(char letter, conversion& c) {
    for (const conversion_row& row : conversions)
        if (row.letter == letter && row.push) return row.push(c);
    return nullptr;
}

bool judges_kind(char letter) { return letter == 'g' || letter == 'G'; }

}  // namespace zefta
