/*
 * Builds the program's pages of text and hands each to write_standard_output in a single call. The
 * usage page, the expanded help and the page on codings are gathered in a screen, a fixed buffer
 * filled by chained calls and sent by show(). The long help grows in a std::string instead, as it
 * takes its rows from modes() and its coding and order names from functions. The usage page and
 * the expanded help share a list of mode lines kept apart from the mode table, so a new letter
 * reaches the long help by itself but not those two.
 */
#include "cli/screens.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "convert/maps/letter_table.h"
#include "convert/guess/named_kind.h"
#include "convert/io/stream_io.h"
#include "cli/mode_table.h"

namespace zefta {
namespace {

// ZEFTA_VERSION is joined to its neighbours as adjacent literals, so it must be defined as a
// quoted string, not as a bare number.
constexpr std::string_view title_line = "ZEFTA version " ZEFTA_VERSION ", released 22 December 2026";
constexpr std::string_view purpose_line = "Convert Hebrew text PC mapping methods";
constexpr std::string_view command_line = "ZEFTA [arg] [filename] >stdout";
constexpr std::string_view help_closing = "ZEFTA ? for Help, ZEFTA h for PC Hebrew Types";

struct mode_line {
    std::string_view text;
    bool in_help;  // the help leaves out the reversal
};

// The size is written out: a twelfth line without a larger size does not compile, while a size too
// large leaves an empty entry that show_usage prints as a blank line.
constexpr std::array<mode_line, 11> mode_lines{{
    {"ZEFTA  i   converts ISO => DOS", true},
    {"ZEFTA  d   converts DOS => ISO", true},
    {"ZEFTA  p   converts PC  => ISO", true},
    {"ZEFTA  k/K  ISRAELI Keyboard  => ISO/DOS", true},
    {"ZEFTA  e/E  ENGLISH PHONETICS => ISO/DOS", true},
    {"ZEFTA  q/Q  ENGLISH PHONETICS <= ISO/DOS", true},
    {"ZEFTA  x/X  ISO/DOS to=> EXPANDED phonetics (No Undo)", true},
    {"ZEFTA  r    REVERSE lines in file to output", false},
    {"            for use with Right-Left languages", false},
    {"ZEFTA  t    toggles HEBREW letters only DOS><ISO", true},
    {"ZEFTA  v    VOID (Tests Standard Output ONLY)", true},
}};

// Every line but the closing one, which the help shares.
constexpr std::array<std::string_view, 22> hebrew_types_page{{
    "________________________________________________________________________",
    "                    ABOUT HEBREW E-MAIL",
    "PC Hebrew: aleph is ascii 128, and Hebrew goes up from there.",
    "        It lies low in the extended range, so it needs all 8 bits.",
    "        It is the DOS standard: a DOS Hebrew screen font shows it.",
    "        Your DOS editor writes and reads Hebrew in this coding.",
    "ISO Hebrew: aleph is ascii 224, and alphabet goes up from there.",
    "        It is the internet and international standard, and in practice",
    "        the standard of Windows and Macintosh systems as well.",
    "        Your Windows mail reader uses it too, though it can read PC Hebrew.",
    "        So convert a text from PC to ISO before you upload it, and from",
    "        ISO to PC after you download it, when you will read it with a",
    "        DOS Hebrew editor rather than with your Windows mail reader.",
    "OLD PC Hebrew: this is 7-bit, and obsolete, as it occupies essentially",
    "        the range of the English lower-case letters: best avoided.",
    "        When a mail program strips the eighth bit from ISO Hebrew, the",
    "        Hebrew part of a message turns into a jumble of English letters,",
    "        mixed with the regular English text, reversed or not.",
    "        Such a text must then be converted to PC or ISO Hebrew (mode p).",
    "        Where English was mixed with the Hebrew, the result is either",
    "        Hebrew plus jumble or English plus jumble, since one conversion",
    "        cannot tell the English letters from the stripped Hebrew ones.",
}};

// A screen is gathered whole and written at once.
class screen {
public:
    // Copies the bytes as they are and adds no newline; returning the screen is what lets the
    // calls be chained.
    screen& text(std::string_view s) {
        for (char c : s) put(static_cast<unsigned char>(c));
        return *this;
    }
    screen& line(std::string_view s) { return text(s).text("\n"); }
    screen& repeat(char c, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) put(static_cast<unsigned char>(c));
        return *this;
    }
    // The row's bytes go out unconverted. Nothing is put between them and the label, so each label
    // brings its own leading blank.
    screen& row(const display_row& letters, std::string_view label) {
        for (unsigned char b : letters) put(b);
        return line(label);
    }
    // Writes the size_ bytes filled so far, not the zeroes behind them.
    void show() const { write_standard_output(bytes_.data(), size_); }

private:
    // Each byte of a screen passes through here. at() checks the index, so a byte past the 4096th
    // throws std::out_of_range instead of landing outside the array; a page that outgrows the
    // buffer needs a larger one.
    void put(unsigned char b) { bytes_.at(size_++) = b; }

    std::array<unsigned char, 4096> bytes_{};
    std::size_t size_ = 0;
};

}  // namespace

// Prints all eleven mode lines, the reversal included. The page ends without a newline, as its
// last piece goes through text() and not line().
void show_usage() {
    screen s;
    s.text("\n\n").line(title_line).line(purpose_line).line("\tUsage: ").line(command_line);
    for (const mode_line& m : mode_lines) s.line(m.text);
    s.text("\n\nZEFTA ? for Expanded Help, ZEFTA h for PC Hebrew Types");
    s.show();
}

void show_expanded_help() {
    screen s;
    s.text("\n").repeat('_', 55).text("\n");
    s.line(title_line).line(purpose_line).line(command_line);
    for (const mode_line& m : mode_lines)
        if (m.in_help) s.line(m.text);
    s.repeat('-', 56).text("\n");
    s.line("ALEPH-TAV order. with Sofit letters. See Zefta.Gif");
    s.row(pc_row, " DOS Hebrew  ascii 128-154");
    s.row(iso_row, " ISO Hebrew  ascii 224-250");
    s.row(israeli_row, " Phonetic Israeli-Keyboard");
    s.row(phonetic_row, " Phonetic English-Keyboard");
    // The labels above speak of 27 letters (128 to 154); with the blank that opens each label that
    // makes 28 columns, so this note starts under the labels' words.
    s.repeat(' ', 28).line("MUST USE DOS Hebrew font to view");
    s.text("\n").text(help_closing);
    s.show();
}

void show_hebrew_types() {
    screen s;
    for (std::string_view text : hebrew_types_page) s.line(text);
    s.text("\n").text(help_closing);
    s.show();
}

// Walks modes() twice, first for the rows without a screen and then for those with one, so a row
// lands under the right heading wherever it stands in the table.
void show_long_help() {
    std::string s =
        "Usage: zefta [OPTION]... MODE [FILE]...\n"
        "Convert Hebrew text between its codings: PC Hebrew (code page 862), ISO Hebrew\n"
        "(ISO 8859-8), 7-bit old PC Hebrew, Hebrew typed on a Latin keyboard,\n"
        "windows-1255 and UTF-8, in visual or logical order.\n"
        "\n"
        "Each FILE is converted in turn to standard output. With no FILE, standard input\n"
        "is read when it is not a terminal; a FILE of - is standard input.\n"
        "\n"
        "Modes (only the first letter of MODE counts; case matters):\n";
    // Two blanks, the letter, two blanks and the summary: the row of d comes out as "  d  PC
    // Hebrew to ISO Hebrew (ISO 8859-8)".
    auto row = [&s](const mode& m) { s.append("  ").append(1, m.letter).append("  ").append(m.summary).append("\n"); };
    for (const mode& m : modes())
        if (!m.show) row(m);
    // Five blanks set the note under the summaries. It speaks of G, so G has to stay the last
    // converting row of the mode table for the note to follow it.
    s += "     G prints each FILE's name, a colon and a blank before its line.\n"
         "\n"
         "Screens:\n";
    for (const mode& m : modes())
        if (m.show) row(m);
    s += "  With no arguments, zefta shows its usage screen.\n"
         "\n"
         "Options, before MODE:\n"
         "  -i, --in-place  replace each FILE by its conversion; the new file is renamed\n"
         "                  over the old one only when all went well (not with G)\n"
         "  -f, --from=CODING\n"
         "                  with g and G, read the text as CODING instead of judging it:\n"
         "                  ";
    // The names continue the line whose indent has just been appended, so they bring no newline of
    // their own from here.
    s += short_coding_names();
    s += ", or as G names it\n"
         "      --order=ORDER\n"
         "                  with g and G, read the lines in ORDER instead of judging it:\n"
         "                  ";
    s += order_names();
    s += "\n"
         "      --help      display this help and exit\n"
         "      --version   output version information and exit\n"
         "\n"
         "Exit status is 0 when every FILE was converted, 1 otherwise; G gives 1 where it\n"
         "finds no Hebrew.\n"
         "Full documentation: man zefta\n";
    write_standard_output(s.data(), s.size());
}

void show_version() {
    // The view's length leaves out the null byte that closes the literal, so none reaches the
    // output.
    constexpr std::string_view line = "zefta " ZEFTA_VERSION "\n";
    write_standard_output(line.data(), line.size());
}

}  // namespace zefta
