// The options beside the mode letter: --help, --version, and the word for a wrong one.
#include <gtest/gtest.h>

#include "tests/run_zefta.h"

using namespace zefta_test;

namespace {

// The expected text of --help, byte for byte. Each mode's row starts with two blanks, the letter
// and two blanks, and the tests at the end of the file search for that layout; a new mode needs
// its row here and its letter in HelpListsEveryLetter.
const std::string long_help =
    "Usage: zefta [OPTION]... MODE [FILE]...\n"
    "Convert Hebrew text between its codings: PC Hebrew (code page 862), ISO Hebrew\n"
    "(ISO 8859-8), 7-bit old PC Hebrew, Hebrew typed on a Latin keyboard,\n"
    "windows-1255 and UTF-8, in visual or logical order.\n"
    "\n"
    "Each FILE is converted in turn to standard output. With no FILE, standard input\n"
    "is read when it is not a terminal; a FILE of - is standard input.\n"
    "\n"
    "Modes (only the first letter of MODE counts; case matters):\n"
    "  t  toggle PC Hebrew (code page 862) and ISO Hebrew letters\n"
    "  d  PC Hebrew to ISO Hebrew (ISO 8859-8)\n"
    "  i  ISO Hebrew to PC Hebrew\n"
    "  p  toggle 7-bit old PC Hebrew and ISO Hebrew\n"
    "  k  Hebrew typed with Israeli keys on a Latin layout to ISO\n"
    "  K  the same to PC Hebrew\n"
    "  e  English phonetic keys to ISO Hebrew\n"
    "  E  English phonetic keys to PC Hebrew\n"
    "  q  ISO Hebrew to English phonetic keys\n"
    "  Q  PC Hebrew to English phonetic keys\n"
    "  x  ISO Hebrew to expanded phonetics (no undo)\n"
    "  X  PC Hebrew to expanded phonetics (no undo)\n"
    "  r  reverse the bytes of each line\n"
    "  v  copy unchanged (tests standard output)\n"
    "  u  ISO Hebrew to UTF-8\n"
    "  U  PC Hebrew to UTF-8\n"
    "  w  UTF-8 to ISO Hebrew\n"
    "  W  UTF-8 to PC Hebrew\n"
    "  l  UTF-8 or 8-bit Hebrew in visual order to logical order\n"
    "  g  find the coding and order, write UTF-8 in logical order\n"
    "  G  tell the coding and order that g finds, one line a file\n"
    "     G prints each FILE's name, a colon and a blank before its line.\n"
    "\n"
    "Screens:\n"
    "  ?  the expanded help with the table of letters\n"
    "  h  a page about the Hebrew codings\n"
    "  With no arguments, zefta shows its usage screen.\n"
    "\n"
    "Options, before MODE:\n"
    "  -i, --in-place  replace each FILE by its conversion; the new file is renamed\n"
    "                  over the old one only when all went well (not with G)\n"
    "  -f, --from=CODING\n"
    "                  with g and G, read the text as CODING instead of judging it:\n"
    "                  utf8, iso, cp1255, pc, mixed, 7bit, keys, or as G names it\n"
    "      --order=ORDER\n"
    "                  with g and G, read the lines in ORDER instead of judging it:\n"
    "                  logical, visual, letter-reversed, word-reversed\n"
    "      --unescape  with g and G, first make Hebrew behind escapes characters:\n"
    "                  %D7%A9 and %F9 in URLs, &#1513; and &#x5E9;, \\u05e9 and \\xF9\n"
    "      --help      display this help and exit\n"
    "      --version   output version information and exit\n"
    "\n"
    "Exit status is 0 when every FILE was converted, 1 otherwise; G gives 1 where it\n"
    "finds no Hebrew.\n"
    "Full documentation: man zefta\n";

// args may not be empty, because its first word labels the failures.
struct option_case {
    std::vector<std::string> args;
    std::string out, err;
    int status;
};

// --help wins over what stands beside it: the row with d and the file missing expects no error
// about that file. A lone - is no option, so the x after it is taken as a FILE; the row relies on
// there being no file of that name where the program runs. --in-place alone is a known option, so
// the complaint is about the mode.
TEST(Options, HelpVersionAndWrongWords) {
    for (const option_case& c : {
             option_case{{"--help"}, long_help, "", 0},
             option_case{{"--help", "d", "missing"}, long_help, "", 0},
             option_case{{"-i", "--help"}, long_help, "", 0},
             option_case{{"--version"}, "zefta 2.0\n", "", 0},
             option_case{{"--verbose", "d"}, "", "zefta: unknown option '--verbose'; try 'zefta --help'\n", 1},
             option_case{{"-", "x"}, "", "Can't open file x\n", 1},
             option_case{{"--in-place"}, "", "zefta: a MODE is missing; try 'zefta --help'\n", 1},
         }) {
        const outcome o = run_zefta(c.args);
        EXPECT_EQ(o.out, c.out) << c.args[0];
        EXPECT_EQ(o.err, c.err) << c.args[0];
        EXPECT_EQ(o.status, c.status) << c.args[0];
    }
}

// Every mode and screen that the program knows has its row.
TEST(Options, HelpListsEveryLetter) {
    const std::string help = run_zefta({"--help"}).out;
    for (const char* letter : {"t", "d", "i", "p", "k", "K", "e", "E", "q", "Q", "x", "X", "r", "v", "u", "U", "w", "W",
                               "l", "g", "G", "?", "h"}) {
        // The line break and the blanks on both sides belong to the search: W must not be found in
        // "  With no arguments", nor G in the deeper indented line that explains it.
        EXPECT_NE(help.find(std::string("\n  ") + letter + "  "), std::string::npos) << letter;
    }
}

// A mode letter beyond the screens: every letter the program runs is a row of --help.
TEST(Options, EveryLetterThatRunsIsInTheHelp) {
    ZEFTA_NEEDS_LINUX("127 runs, slow to start under wine");
    const std::string help = run_zefta({"--help"}).out;
    // Starts at 1 because a zero byte ends an argument and cannot be passed in one; ends at 127,
    // the last ASCII character.
    for (int c = 1; c < 128; ++c) {
        const std::string letter(1, static_cast<char>(c));
        if (letter == "-" || letter == " ") continue;  // an option's start; a continued line's
        // Only the words "unknown mode" count against a letter. The exit status would mislead: G
        // gives 1 where it finds no Hebrew, though it is a mode that runs.
        const bool known = run_zefta({letter, "-"}).err.find("unknown mode") == std::string::npos;
        // Comparing the two answers catches both gaps, a mode without a row and a row without a
        // mode. The number is printed because some of these characters are control characters.
        EXPECT_EQ(help.find("\n  " + letter + "  ") != std::string::npos, known) << c;
    }
}

}  // namespace
