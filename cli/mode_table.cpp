/*
 * Lists the letters a user can give, with what each one shows or promises about its output, and
 * answers lookups in that list. A row holds either a screen function or a null pointer; with a
 * null pointer the letter has its working code in the table of convert/conversion.cpp, so a
 * converting letter needs a row in both. The rows are constants with static storage, so the
 * pointers and spans handed out stay valid for the whole run.
 */
#include "cli/mode_table.h"

#include <array>

#include "cli/screens.h"
#include "convert/conversion.h"

namespace zefta {
namespace {

// One row a letter, in the order of --help: a letter is found wherever its row stands.
constexpr std::array<mode, 23> mode_table{{
    {'t', nullptr, false, true, "toggle PC Hebrew (code page 862) and ISO Hebrew letters"},
    {'d', nullptr, false, true, "PC Hebrew to ISO Hebrew (ISO 8859-8)"},
    {'i', nullptr, false, true, "ISO Hebrew to PC Hebrew"},
    {'p', nullptr, false, true, "toggle 7-bit old PC Hebrew and ISO Hebrew"},
    {'k', nullptr, false, true, "Hebrew typed with Israeli keys on a Latin layout to ISO"},
    {'K', nullptr, false, true, "the same to PC Hebrew"},
    {'e', nullptr, false, true, "English phonetic keys to ISO Hebrew"},
    {'E', nullptr, false, true, "English phonetic keys to PC Hebrew"},
    {'q', nullptr, false, true, "ISO Hebrew to English phonetic keys"},
    {'Q', nullptr, false, true, "PC Hebrew to English phonetic keys"},
    {'x', nullptr, false, true, "ISO Hebrew to expanded phonetics (no undo)"},
    {'X', nullptr, false, true, "PC Hebrew to expanded phonetics (no undo)"},
    {'r', nullptr, false, true, "reverse the bytes of each line"},
    {'v', nullptr, false, true, "copy unchanged (tests standard output)"},
    {'u', nullptr, true, true, "ISO Hebrew to UTF-8"},
    {'U', nullptr, true, true, "PC Hebrew to UTF-8"},
    {'w', nullptr, false, true, "UTF-8 to ISO Hebrew"},
    {'W', nullptr, false, true, "UTF-8 to PC Hebrew"},
    {'l', nullptr, false, true, "UTF-8 or 8-bit Hebrew in visual order to logical order"},
    {'g', nullptr, true, true, "find the coding and order, write UTF-8 in logical order"},
    // One line a file, which can be longer than a short file.
    {'G', nullptr, true, false, "tell the coding and order that g finds, one line a file"},
    {'?', show_expanded_help, false, false, "the expanded help with the table of letters"},
    {'h', show_hebrew_types, false, false, "a page about the Hebrew codings"},
}};

}  // namespace

// Compares exactly, from the top: 'k' and 'K' reach different rows, and a letter such as 'z' runs
// off the end to the null pointer, which a caller must test for before using the row.
const mode* find_mode(char letter) {
    for (const mode& m : mode_table)
        if (m.letter == letter) return &m;
    return nullptr;
}

// Asks the conversion side instead of keeping a flag in the row, so the two cannot disagree.
bool takes_named_kind(const mode& m) { return judges_kind(m.letter); }

std::span<const mode> modes() { return mode_table; }

}  // namespace zefta
