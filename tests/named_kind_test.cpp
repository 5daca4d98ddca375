// g and G with the coding or the order named instead of judged, through the built program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "convert/maps/code_pages.h"
#include "convert/utf8/utf8.h"
#include "tests/case_names.h"
#include "tests/run_case.h"
#include "tests/run_zefta.h"

using namespace zefta;
using namespace zefta_test;

namespace {

// Has to be defined above letter_text: globals of one file are initialised in the order they are
// written, and sample() reads this one while letter_text is being built.
const std::string samples = ZEFTA_SOURCE_DIR "/tests/guess_samples/";
std::string sample(const std::string& name) { return "'" + samples + name + "'"; }
const std::string letter_text = "cat " + sample("hebrew.utf8");
// Returns a command line and runs nothing: iconv_to("CP862") is the cat of hebrew.utf8, a pipe,
// and iconv writing CP862. The coding goes in unquoted, so it has to be one plain shell word.
std::string iconv_to(const std::string& coding) { return letter_text + " | iconv -f UTF-8 -t " + coding; }

struct named_case {
    const char* name;      // as the user gives it
    std::string make;      // a shell command that writes the input
    std::string original;  // the sample that g gives back
    std::string report;    // G's line, after "-: "
};

void PrintTo(const named_case& c, std::ostream* os) { *os << c.name; }

class NamedCodings : public testing::TestWithParam<named_case> {};

// Each row runs its command twice, once for g and once for G, because a pipe can be read only
// once. g must give back the UTF-8 sample byte for byte, so the input's coding has to hold every
// character of the sample.
TEST_P(NamedCodings, ReadTheirOwnText) {
    ZEFTA_NEEDS_LINUX("shell pipelines through iconv and tr");
    const named_case& c = GetParam();
    // The single quotes keep a name such as PC Hebrew (code page 862) one argument; bare, its
    // blanks would split it, and its parentheses are shell syntax.
    const std::string option = std::string(" '--from=") + c.name + "' ";
    const outcome g = run_shell(c.make + " | \"$ZEFTA\"" + option + "g -");
    EXPECT_EQ(g.out, read_file(samples + c.original));
    EXPECT_EQ(g.err, "");
    EXPECT_EQ(g.status, 0);
    const outcome report = run_shell(c.make + " | \"$ZEFTA\"" + option + "G -");
    EXPECT_EQ(report.out, "-: " + c.report + "\n");
    EXPECT_EQ(report.err, "");
    EXPECT_EQ(report.status, 0);
}

// G's names, in any case, and the aliases.
INSTANTIATE_TEST_SUITE_P(
    Samples, NamedCodings,
    testing::Values(named_case{"UTF-8", letter_text, "hebrew.utf8", "UTF-8, logical order, coding named; plain modes: v"},
                    named_case{"iso-8859-8", iconv_to("ISO-8859-8"), "hebrew.utf8",
                               "ISO Hebrew (ISO 8859-8), logical order, coding named; plain modes: u"},
                    named_case{"iso hebrew (iso 8859-8)", iconv_to("ISO-8859-8"), "hebrew.utf8",
                               "ISO Hebrew (ISO 8859-8), logical order, coding named; plain modes: u"},
                    named_case{"CP1255", "cat " + sample("windows.utf8") + " | iconv -f UTF-8 -t CP1255", "windows.utf8",
                               "windows-1255, logical order, coding named; plain modes: none"},
                    named_case{"dos", iconv_to("CP862"), "hebrew.utf8",
                               "PC Hebrew (code page 862), logical order, coding named; plain modes: U"},
                    named_case{"PC Hebrew (code page 862)", iconv_to("CP862"), "hebrew.utf8",
                               "PC Hebrew (code page 862), logical order, coding named; plain modes: U"},
                    named_case{"mixed",
                               "{ head -n 11 " + sample("hebrew.utf8") + " | iconv -f UTF-8 -t ISO-8859-8; tail -n +12 " +
                                   sample("hebrew.utf8") + " | iconv -f UTF-8 -t CP862; }",
                               "hebrew.utf8", "PC and ISO Hebrew mixed, logical order, coding named; plain modes: d then u"},
                    named_case{"7bit", iconv_to("ISO-8859-8") + " | tr '\\340-\\372' '\\140-\\172'", "hebrew.utf8",
                               "7-bit old PC Hebrew, logical order, coding named; plain modes: none"},
                    named_case{"KEYBOARD", "cat " + sample("keyboard.txt"), "keyboard.utf8",
                               "Israeli keys typed in English, logical order, coding named; plain modes: none"}),
    case_names);

class NamedRuns : public testing::TestWithParam<run_case> {};

TEST_P(NamedRuns, WriteExactly) { expect_run(GetParam()); }

// The tail of the message for an unknown coding, shared by the rows for latin1, no Hebrew and the
// empty name. The match is exact, so a coding or alias added to the program's list changes this
// text too.
const std::string known_codings =
    "the codings are 'UTF-8' (utf8), 'ISO Hebrew (ISO 8859-8)' (iso, iso-8859-8), 'windows-1255' (cp1255), "
    "'PC Hebrew (code page 862)' (pc, cp862, dos), 'PC and ISO Hebrew mixed' (mixed, pc+iso), "
    "'7-bit old PC Hebrew' (7bit), 'Israeli keys typed in English' (keys, keyboard)\n";
// Key by key: a is ש, k is ל, u is ו and o is ם. The rows with ouka hold the same keys from last
// to first, which naming visual order turns back.
const std::string typed_shalom = "akuo\n";
// אין typed: as likely English as Hebrew.
const std::string typed_ein = "thi\n";
const std::string shalom = "שלום\n";
const std::string shalom_olam = "שלום עולם\n";
const std::string shalom_olam_backwards = "םלוע םולש\n";
// "שלום עולם" in ISO Hebrew, backwards.
const std::string iso_backwards = "\xED\xEC\xE5\xF2 \xED\xE5\xEC\xF9\n";

// A row gives the arguments, the input, then the expected output, error text and exit status.
// Naming a coding settles the answer: even empty input is reported as windows-1255 with status 0.
// Naming only an order does not: abc stays no Hebrew with status 1. A named order is taken at its
// word, so logical leaves a backwards line as it is. The in-place row expects nothing on standard
// output; InPlaceReplacesWithTheNamedReading checks the file itself.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, NamedRuns,
    testing::Values(
        // One typed word that reads as well as English is too little to be judged Hebrew.
        run_case{"one typed word judged", {"g", "FILE"}, typed_ein, typed_ein, "", 0},
        run_case{"one typed word judged reported",
                 {"G", "FILE"}, typed_ein, "FILE: no Hebrew, 1 word; plain modes: v\n", "", 1},
        run_case{"one unsure typed word named", {"-f", "keys", "g", "FILE"}, typed_ein, "אין\n", "", 0},
        run_case{"one typed word named", {"--from=keys", "g", "FILE"}, typed_shalom, shalom, "", 0},
        run_case{"named apart", {"--from", "keys", "g", "FILE"}, typed_shalom, shalom, "", 0},
        run_case{"named short", {"-f", "keys", "g", "FILE"}, typed_shalom, shalom, "", 0},
        run_case{"named short joined", {"-fkeys", "g", "FILE"}, typed_shalom, shalom, "", 0},
        run_case{"named twice the last counts", {"-f", "utf8", "--from=keys", "g", "FILE"}, typed_shalom, shalom, "", 0},
        run_case{"named with in place", {"-f", "keys", "-i", "g", "FILE"}, typed_shalom, "", "", 0},
        run_case{"one typed word named reported",
                 {"-fkeys", "G", "FILE"}, typed_shalom,
                 "FILE: Israeli keys typed in English, logical order, coding named; plain modes: k then u\n", "", 0},
        run_case{"logical named visual", {"--order=visual", "g", "FILE"}, shalom_olam, shalom_olam_backwards, "", 0},
        run_case{"logical named visual reported",
                 {"--order", "VISUAL", "G", "FILE"}, shalom_olam, "FILE: UTF-8, visual order, order named; plain modes: l\n", "", 0},
        run_case{"visual named logical", {"--order=logical", "g", "FILE"}, shalom_olam_backwards, shalom_olam_backwards, "", 0},
        run_case{"order named on no Hebrew", {"--order=visual", "G", "FILE"}, "abc\n", "FILE: no Hebrew, 1 word; plain modes: v\n", "", 1},
        run_case{"iso visual named both", {"-f", "iso", "--order=visual", "g", "FILE"}, iso_backwards, shalom_olam, "", 0},
        run_case{"iso visual named both reported",
                 {"-f", "iso", "--order=visual", "G", "FILE"}, iso_backwards,
                 "FILE: ISO Hebrew (ISO 8859-8), visual order, coding and order named; plain modes: l then u\n", "", 0},
        run_case{"iso named order judged",
                 {"-f", "iso", "G", "FILE"}, iso_backwards,
                 "FILE: ISO Hebrew (ISO 8859-8), visual order, coding named; plain modes: l then u\n", "", 0},
        run_case{"keys named visual", {"-f", "keys", "--order=visual", "g", "FILE"}, "ouka\n", shalom, "", 0},
        run_case{"keys named visual reported",
                 {"-f", "keys", "--order=visual", "G", "FILE"}, "ouka\n",
                 "FILE: Israeli keys typed in English, visual order, coding and order named; plain modes: none\n", "", 0},
        run_case{"empty named", {"-f", "cp1255", "G", "FILE"}, "",
                 "FILE: windows-1255, logical order, coding named; plain modes: none\n", "", 0},
        run_case{"unknown coding", {"--from=latin1", "g", "FILE"}, shalom, "", "zefta: unknown coding 'latin1'; " + known_codings, 1},
        run_case{"no Hebrew is no coding", {"--from=no Hebrew", "G", "FILE"}, shalom, "",
                 "zefta: unknown coding 'no Hebrew'; " + known_codings, 1},
        run_case{"empty coding", {"-f", "", "g", "FILE"}, shalom, "", "zefta: unknown coding ''; " + known_codings, 1},
        run_case{"unknown order", {"--order=up", "g", "FILE"}, shalom, "",
                 "zefta: unknown order 'up'; the orders are logical, visual, letter-reversed, word-reversed\n", 1},
        run_case{"coding missing", {"--from"}, "", "", "zefta: option '--from' needs an argument; try 'zefta --help'\n", 1},
        run_case{"order missing", {"--order"}, "", "", "zefta: option '--order' needs an argument; try 'zefta --help'\n", 1},
        run_case{"named with d", {"--from=pc", "d", "FILE"}, shalom, "", "zefta: mode 'd' takes no coding or order; try 'zefta --help'\n", 1},
        run_case{"named with a screen", {"--order=visual", "h"}, "", "", "zefta: mode 'h' takes no coding or order; try 'zefta --help'\n", 1},
        run_case{"a word like the option", {"--fromage", "g", "FILE"}, shalom, "", "zefta: unknown option '--fromage'; try 'zefta --help'\n", 1}),
    case_names);

// In place, the file gets what g writes.
TEST(NamedKind, InPlaceReplacesWithTheNamedReading) {
    const std::string file = file_with(typed_shalom);
    EXPECT_EQ(run_zefta({"--from=keys", "-i", "g", file}).status, 0);
    EXPECT_EQ(read_file(file), shalom);
}

// Builds the expected text from the table windows_1255, one byte at a time and without regard to
// its neighbours, so a point after a letter stays a character of its own. Byte 0x96, a dash,
// becomes U+2013 and goes out as E2 80 93.
std::string windows_1255_utf8(const std::string& bytes) {
    std::string out;
    // The unsigned type matters: as a signed char, bytes from 0x80 up would be negative and index
    // before the table.
    for (const unsigned char b : bytes) {
        const char32_t c = windows_1255.to_unicode[b];
        unsigned char encoded[utf8_max_length];
        // encode_utf8 returns the number of bytes it wrote, and append needs it because the buffer
        // has no closing zero. An undefined byte goes out as U+FFFD, the three bytes EF BF BD.
        out.append(reinterpret_cast<const char*>(encoded), encode_utf8(c == no_character ? replacement_character : c, encoded));
    }
    return out;
}

// Every byte by its table, the ones it leaves undefined as U+FFFD, from the first byte on.
TEST(NamedKind, Windows1255IsEveryByteByItsTable) {
    const outcome o = run_zefta({"--from=windows-1255", "g", file_with(all_bytes())});
    EXPECT_EQ(o.out, windows_1255_utf8(all_bytes()));
    EXPECT_EQ(o.status, 0);
}

// Pointed words after more English than g judges at once: judged, the English is copied as it
// is and its dash stays a windows-1255 byte; named, the dash is read too.
TEST(NamedKind, Windows1255WithPointsFromItsStart) {
    ZEFTA_NEEDS_LINUX("iconv");
    // Lines of 31 bytes are added until 40960 is reached: 1321 lines make 40951, so one more
    // brings the text to 40982 bytes before the Hebrew line.
    std::string text;
    while (text.size() < 40 * 1024) text += "An English line \x96 with a dash.\n";
    // Pointed letters that iconv composes into no presentation form.
    text += "\xF9\xC8\xEC\xE5\xED \xF2\xC7\xEC\xC8\xED\n";
    const std::string file = file_with(text);
    const outcome oracle = run_shell("iconv -f WINDOWS-1255 -t UTF-8 '" + file + "'");
    // Checked first and fatal: if iconv stopped at a byte, its partial output would be no measure
    // for the runs below.
    ASSERT_EQ(oracle.status, 0);
    const outcome named = run_zefta({"--from=cp1255", "g", file});
    EXPECT_EQ(named.out, oracle.out);
    EXPECT_EQ(named.status, 0);
    const std::string first_line = "An English line \x96 with a dash.\n";
    // Only the first line is compared, where the raw byte 0x96 must still stand; in the named run
    // the same byte has become E2 80 93.
    EXPECT_EQ(run_zefta({"g", file}).out.substr(0, first_line.size()), first_line);
}

}  // namespace
