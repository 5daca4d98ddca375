// Modes g and G through the built program on every form of one letter, with iconv and fribidi
// making the forms; the word decision on the words that are hard to tell apart.
#include <gtest/gtest.h>

#include <cctype>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "convert/logical/logical_lines.h"
#include "convert/maps/code_pages.h"
#include "convert/utf8/utf8_kernel.h"
#include "convert/utf8/utf8_repair.h"
#include "convert/utf8/utf8.h"
#include "convert/guess/word_decision.h"
#include "convert/guess/word_model.h"
#include "tests/case_names.h"
#include "tests/needs_package.h"
#include "tests/run_zefta.h"

using namespace zefta;
using namespace zefta_test;

namespace {

const std::string samples = ZEFTA_SOURCE_DIR "/tests/guess_samples/";
// fribidi's own defaults would pad lines and break long ones at the screen's width; these options
// keep one output line for one input line and take the text as right to left. packages_of searches
// commands for this exact string, so a command that runs fribidi has to be built from it.
const std::string visual = "fribidi --rtl --nopad --nobreak";
const std::vector<package_file> fribidi = {{"libfribidi-bin", "/usr/bin/fribidi"}};

std::string sample(const std::string& name) { return "'" + samples + name + "'"; }

// One way of writing a sample. The tests run make once for each mode they feed, so it must give
// the same bytes each time. status is G's exit status: 0 where it found Hebrew, 1 for the English
// sample; g ends with 0 for both.
struct form {
    const char* name;
    std::string make;      // a shell command that writes the input
    std::string original;  // the sample g must give back
    std::string report;    // G's line, after "-: "
    int status;
};

void PrintTo(const form& f, std::ostream* os) { *os << f.name; }

// Reads the need off the command itself, so that no field can disagree with it: fribidi's package
// where the command holds the visual string, an empty list otherwise. PcVisual holds it within a
// longer pipeline, Pc does not.
std::vector<package_file> packages_of(const form& f) {
    return f.make.find(visual) == std::string::npos ? std::vector<package_file>{} : fribidi;
}

// What G names after "plain modes: ", as "l then u", or "none".
std::string plain_modes(const form& f) {
    // The report must hold the marker, as each row of forms does. From "(89%); plain modes: l then
    // u" this returns "l then u", the rest of the string; the reports in the table have no line
    // feed that would have to be cut off.
    const std::string marker = "plain modes: ";
    return f.report.substr(f.report.find(marker) + marker.size());
}

// from is a shell command and so is the result, which lets these be nested: iso(letter_visual) is
// fribidi's output piped through iconv. The order counts, as fribidi reads UTF-8 here and iconv
// has to come after it.
std::string iso(const std::string& from) { return from + " | iconv -f UTF-8 -t ISO-8859-8"; }
std::string pc(const std::string& from) { return from + " | iconv -f UTF-8 -t CP862"; }
// Octal 340 to 372 are the bytes E0 to FA, the 27 Hebrew letters of ISO 8859-8, and 140 to 172 are
// 60 to 7A: each letter loses its high bit. Alef (E0) becomes a backquote and tav (FA) a z. The
// backslashes are doubled so that tr gets the escapes.
std::string stripped(const std::string& from) { return iso(from) + " | tr '\\340-\\372' '\\140-\\172'"; }
// The first half in ISO Hebrew, the rest in PC Hebrew, as a file edited on two systems.
std::string mixed(const std::string& through) {
    return "{ head -n 11 " + sample("hebrew.utf8") + through + " | iconv -f UTF-8 -t ISO-8859-8; tail -n +12 " +
           sample("hebrew.utf8") + through + " | iconv -f UTF-8 -t CP862; }";
}

// These strings are built from sample() and visual, and forms below is built from them; globals of
// one file are initialized from top to bottom, so this order has to be kept.
const std::string letter_text = "cat " + sample("hebrew.utf8");
const std::string letter_visual = visual + " < " + sample("hebrew.utf8");
const std::string shopping = "cat " + sample("windows.utf8");
const std::string shopping_visual = visual + " < " + sample("windows.utf8");
// The percentage is cut, not rounded: 139 of 155 is 89.7 and shown as 89. This string ends where
// the row adds its plain modes, while read_forward_shopping has its "none" built in.
const std::string read_forward = " Hebrew words read better in this order (89%); plain modes: ";
const std::string read_forward_shopping = " Hebrew words read better in this order (60%); plain modes: none";

class Forms : public testing::TestWithParam<form> {};

TEST_P(Forms, GiveTheLetterBackAndSayWhatTheyWere) {
    ZEFTA_NEEDS_LINUX("shell pipelines through iconv and fribidi");
    const form& f = GetParam();
    ZEFTA_NEEDS_PACKAGES(packages_of(f));
    // The quotes around $ZEFTA are for the shell, so a path to the program with blanks works. The
    // pipeline's status is that of its last command, so g.status is the program's own; a maker
    // that failed shows in the output or on standard error.
    const outcome g = run_shell(f.make + " | \"$ZEFTA\" g -");
    EXPECT_EQ(g.out, read_file(samples + f.original));
    EXPECT_EQ(g.err, "");
    EXPECT_EQ(g.status, 0);
    const outcome report = run_shell(f.make + " | \"$ZEFTA\" G -");
    EXPECT_EQ(report.out, "-: " + f.report + "\n");
    EXPECT_EQ(report.err, "");
    EXPECT_EQ(report.status, f.status);
}

// A fixture of its own, because a suite instantiated with forms would run for the rows without
// plain modes too.
class FormsWithPlainModes : public testing::TestWithParam<form> {};

// The input through the plain modes named as G names them, as "l then u".
std::string through_modes(const std::string& make, const std::string& modes) {
    // Each mode is one letter and " then " is six characters. For "l then u" the loop adds l at 0,
    // finds the separator at 1 and goes on at 7, adds u, finds no more and sets at to the size, 8,
    // which ends it. "none" would be taken as a mode n, so callers leave it out. The modes read
    // /dev/stdin, which ties the pipeline to systems that have it.
    std::string pipeline = make;
    for (std::size_t at = 0; at < modes.size();) {
        pipeline += " | \"$ZEFTA\" " + modes.substr(at, 1) + " /dev/stdin";
        at = modes.find(" then ", at);
        at = at == std::string::npos ? modes.size() : at + 6;
    }
    return pipeline;
}

// The plain modes that G names give what g gives.
TEST_P(FormsWithPlainModes, PlainModesThatGNamesDoTheSame) {
    ZEFTA_NEEDS_LINUX("shell pipelines through iconv and fribidi");
    const form& f = GetParam();
    ZEFTA_NEEDS_PACKAGES(packages_of(f));
    const std::string pipeline = through_modes(f.make, plain_modes(f));
    EXPECT_EQ(run_shell(pipeline).out, run_shell(f.make + " | \"$ZEFTA\" g -").out) << pipeline;
}

// The same where a line holds bytes that l reads otherwise than g: signs of code page 862 on
// the bytes of ISO letters, signs of ISO Hebrew with a direction of their own, faults of UTF-8.
TEST(Guess, PlainModesThatGNamesDoTheSameWithSigns) {
    ZEFTA_NEEDS_LINUX("shell pipelines through iconv and fribidi");
    ZEFTA_NEEDS_PACKAGES(fribidi);
    // The bytes are octal for printf. 370 and 372 are the degree sign and a middle dot in code
    // page 862, but resh and tav in ISO 8859-8; 262, 265 and 260 are a superscript two, the micro
    // sign and the degree sign of ISO; 327 begins a two-byte Hebrew letter in UTF-8 and is
    // followed by a blank, which makes it ill-formed.
    const std::string makes[] = {
        "{ " + pc(letter_visual) + "; printf 'Temperature 25\\370C today \\372 x\\n'; }",
        "{ " + iso(letter_visual) + "; printf 'area 5 m\\262, 3 \\265s, 20\\260\\n'; }",
        "{ " + mixed(" | " + visual) + "; printf 'Temperature 25\\370C today\\n'; }",
        "{ " + letter_visual + "; printf 'a broken \\327 line\\n'; }",
        "{ " + letter_text + "; printf 'a broken \\327 line\\n'; }",
    };
    for (const std::string& make : makes) {
        const outcome report = run_shell(make + " | \"$ZEFTA\" G -");
        ASSERT_EQ(report.status, 0) << make;
        const std::string marker = "plain modes: ";
        // Unlike plain_modes this reads G's real output, which ends in a line feed: it is part of
        // the "none" compared next and is cut off before through_modes sees the string.
        const std::string modes = report.out.substr(report.out.find(marker) + marker.size());
        // G may find that no plain modes do the same as g for such bytes; then there is nothing to
        // compare and the case passes.
        if (modes == "none\n") continue;
        const std::string pipeline = through_modes(make, modes.substr(0, modes.size() - 1));
        EXPECT_EQ(run_shell(pipeline).out, run_shell(make + " | \"$ZEFTA\" g -").out) << pipeline;
    }
}

// The reports pin the exact counts, so a change of the model, of the samples or of how words are
// counted shows here even where g still gives the text back. In the rows for visual order that
// name modes, l comes first and the coding's mode after it; mixed codings take d before u. A new
// row's report needs the marker that plain_modes looks for.
const form forms[] = {
    form{"Utf8", letter_text, "hebrew.utf8", "UTF-8, logical order, 139 of 155" + read_forward + "v", 0},
    form{"Utf8Visual", letter_visual, "hebrew.utf8", "UTF-8, visual order, 139 of 155" + read_forward + "l", 0},
    form{"Iso", iso(letter_text), "hebrew.utf8",
         "ISO Hebrew (ISO 8859-8), logical order, 139 of 155" + read_forward + "u", 0},
    form{"IsoVisual", iso(letter_visual), "hebrew.utf8",
         "ISO Hebrew (ISO 8859-8), visual order, 139 of 155" + read_forward + "l then u", 0},
    form{"Pc", pc(letter_text), "hebrew.utf8",
         "PC Hebrew (code page 862), logical order, 139 of 155" + read_forward + "U", 0},
    form{"PcVisual", pc(letter_visual), "hebrew.utf8",
         "PC Hebrew (code page 862), visual order, 139 of 155" + read_forward + "l then U", 0},
    form{"PcAndIso", mixed(""), "hebrew.utf8",
         "PC and ISO Hebrew mixed, logical order, 139 of 155" + read_forward + "d then u", 0},
    form{"PcAndIsoVisual", mixed(" | " + visual), "hebrew.utf8",
         "PC and ISO Hebrew mixed, visual order, 139 of 155" + read_forward + "l then d then u", 0},
    // Points, a dash, an ellipsis and the sheqel sign: bytes that ISO 8859-8 does not have.
    form{"Windows1255", shopping + " | iconv -f UTF-8 -t CP1255", "windows.utf8",
         "windows-1255, logical order, 15 of 25" + read_forward_shopping, 0},
    form{"Windows1255Visual", shopping_visual + " | iconv -f UTF-8 -t CP1255", "windows.utf8",
         "windows-1255, visual order, 15 of 25" + read_forward_shopping, 0},
    form{"SevenBit", stripped(letter_text), "hebrew.utf8",
         "7-bit old PC Hebrew, logical order, 156 of 196 words read as Hebrew (79%); plain modes: none", 0},
    form{"SevenBitVisual", stripped(letter_visual), "hebrew.utf8",
         "7-bit old PC Hebrew, visual order, 156 of 196 words read as Hebrew (79%); plain modes: none", 0},
    // Typed with the punctuation of the Hebrew layout after Hebrew words; the model reads two
    // words wrong, and the sample keeps them so that a change there shows.
    form{"Keyboard", "cat " + sample("keyboard.txt"), "keyboard.utf8",
         "Israeli keys typed in English, logical order, 156 of 193 words read as Hebrew (80%); plain modes: none", 0},
    form{"English", "cat " + sample("english.txt"), "english.txt", "no Hebrew, 235 words; plain modes: v", 1}};

// Leaves out the rows whose report ends in "none": of the 14 rows the two of windows-1255, the two
// of 7-bit Hebrew and the typed one, so 9 remain. ValuesIn copies the elements, so the returned
// vector need not outlive the call.
std::vector<form> forms_with_plain_modes() {
    std::vector<form> with;
    for (const form& f : forms)
        if (plain_modes(f) != "none") with.push_back(f);
    return with;
}

INSTANTIATE_TEST_SUITE_P(Samples, Forms, testing::ValuesIn(forms), case_names);
INSTANTIATE_TEST_SUITE_P(Samples, FormsWithPlainModes, testing::ValuesIn(forms_with_plain_modes()), case_names);

// A byte order mark before text in either order stays at its start.
TEST(Guess, AByteOrderMarkStaysAtTheStart) {
    ZEFTA_NEEDS_LINUX("shell pipelines through fribidi");
    ZEFTA_NEEDS_PACKAGES(fribidi);
    const std::string bom = "\xef\xbb\xbf", letter = read_file(samples + "hebrew.utf8");
    for (const std::string& make : {letter_text, letter_visual}) {
        // The braces join the mark and the letter into one stream, with no line feed between them:
        // 357 273 277 are EF BB BF in octal, the bytes of bom. In the visual letter the first line
        // is turned around, and the mark must not go to its other end with it.
        const outcome g = run_shell("{ printf '\\357\\273\\277'; " + make + "; } | \"$ZEFTA\" g -");
        EXPECT_TRUE(g.out == bom + letter) << make << ":\n" << g.out.substr(0, 200);
        EXPECT_EQ(g.status, 0) << make;
    }
}

TEST(Guess, EmptyAndShortInputs) {
    EXPECT_EQ(run_zefta({"g", file_with("")}).out, "");
    const outcome empty = run_zefta({"G", file_with("")});
    // The report begins with the file's path; the part compared starts at the first colon and
    // blank. A text of 0 words counts as one without Hebrew, hence status 1.
    EXPECT_EQ(empty.out.substr(empty.out.find(": ")), ": no Hebrew, 0 words; plain modes: v\n");
    EXPECT_EQ(empty.status, 1);
    // Two words are enough when they are all there is.
    EXPECT_EQ(run_zefta({"g", file_with("ylem relm\n")}).out, "שלום עולם\n");
    // With no line feed at the end of the input there is none in the output either.
    EXPECT_EQ(run_zefta({"g", file_with("ylem relm")}).out, "שלום עולם");
}

// k and p name no punctuation keys and take ISO letters back: G names them only where no such byte is.
TEST(Guess, PlainModesOfJumbleOnlyWhereTheyDoTheSame) {
    const std::string typed = file_with("akuo gukn\nakuo gukn\n");
    const outcome report = run_zefta({"G", typed});
    EXPECT_EQ(report.out.substr(report.out.find(": ") + 2),
              "Israeli keys typed in English, logical order, 4 of 4 words read as Hebrew (100%); plain modes: k then u\n");
    // Takes G's advice by hand: k writes its result to a file that u reads, and that must equal
    // g's output.
    EXPECT_EQ(run_zefta({"g", typed}).out, run_zefta({"u", file_with(run_zefta({"k", typed}).out)}).out);
    // The apostrophe's key types a comma in the Hebrew layout. One such key in the text is enough
    // for G to name no plain modes, since k does not handle it as g does.
    const outcome with_comma = run_zefta({"G", file_with("akuo' gukn\nakuo gukn\n")});
    EXPECT_EQ(with_comma.out.substr(with_comma.out.find("plain modes")), "plain modes: none\n");
    const outcome with_iso = run_zefta({"G", file_with("ylem relm \xF9\nylem relm\n")});
    EXPECT_EQ(with_iso.out.substr(with_iso.out.find("plain modes")), "plain modes: none\n");
}

TEST(Guess, BrokenUtf8BecomesReplacementCharacters) {
    const std::string hebrew = "שלום עולם, זה מבחן של הקובץ\n";
    // FF occurs nowhere in UTF-8, and D7 begins a two-byte letter that the line feed, or the end
    // of the file, cuts short. Each faulty byte gives one U+FFFD, and the line feed after D7 must
    // come through, not be taken as its second byte.
    const outcome o = run_zefta({"g", file_with(hebrew + "ab\xff\xd7" + "\n" + hebrew + "\xd7")});
    EXPECT_EQ(o.out, hebrew + "ab\uFFFD\uFFFD\n" + hebrew + "\uFFFD");
    EXPECT_EQ(o.status, 0);
}

// A line longer than the pieces it is read in: no character is cut, no word is lost.
TEST(Guess, LongLinesKeepTheirCharacters) {
    std::string line;
    while (line.size() < 200 * 1024) line += "שלום עולם, זה מבחן של הקובץ. ";
    EXPECT_EQ(run_zefta({"g", file_with(line + "\n")}).out, line + "\n");
    std::string seven_bit;
    while (seven_bit.size() < 200 * 1024) seven_bit += "ylem relm ";
    // The jumble phrase is 10 bytes; in UTF-8 its 8 letters take two bytes and its 2 blanks one,
    // 18 in all. 200 KiB is 204,800 bytes or 20,480 phrases, so hebrew has to reach 368,640 bytes
    // to hold the same number. The input ends without a line feed and so does the result.
    std::string hebrew;
    while (hebrew.size() < seven_bit.size() / 10 * 18) hebrew += "שלום עולם ";
    EXPECT_EQ(run_zefta({"g", file_with(seven_bit)}).out, hebrew);
}

// The way g takes any visual line: the line alone made UTF-8, then put in logical order.
std::string visual_line_alone(const code_page* page, const std::string& line) {
    // Three bytes are set aside for each byte of the line, as many as the replacement character EF
    // BF BD takes, and the slack on top. The pointer into the buffer stays good for the converter,
    // because resize cuts the string after the call has returned its length.
    std::string utf8(3 * line.size() + utf8_slack, '\0');
    auto* to = reinterpret_cast<unsigned char*>(utf8.data());
    const auto* from = reinterpret_cast<const unsigned char*>(line.data());
    // No page stands for UTF-8: such a line is not converted but repaired, so that ill-formed
    // bytes become well-formed text before the line is reordered.
    if (page) {
        conversion_faults ignored;
        utf8.resize(to_utf8_scalar(*page, from, line.size(), to, ignored, 0));
    } else {
        std::size_t written;
        repair_utf8(from, line.size(), true, to, &written);
        utf8.resize(written);
    }
    // The result is taken to be as long as the UTF-8 text, since reordering moves characters
    // about. The scratch is new for each call, so that nothing of one line can reach the next: the
    // tests need to know what a line gives when it is read alone.
    std::string logical(utf8.size(), '\0');
    reorder_scratch scratch;
    logical_line(reinterpret_cast<const unsigned char*>(utf8.data()), utf8.size(),
                 reinterpret_cast<unsigned char*>(logical.data()), scratch);
    return logical;
}

// Makes inputs, the other way from visual_line_alone: characters into the bytes of the page. A
// character takes at least as many bytes in UTF-8 as in a one-byte code page, so the input's size
// plus the slack is set aside. Faults are not looked at: what the tests expect is worked out from
// the bytes that came out, not from the characters that went in.
std::string in_coding(const code_page* page, const std::string& utf8) {
    if (!page) return utf8;
    std::string bytes(utf8.size() + utf8_slack, '\0');
    conversion_faults ignored;
    bytes.resize(from_utf8_scalar(*page, reinterpret_cast<const unsigned char*>(utf8.data()), utf8.size(), true,
                                  reinterpret_cast<unsigned char*>(bytes.data()), ignored, 1)
                     .written);
    return bytes;
}

// Visual lines of ASCII and letters, in UTF-8.
std::vector<std::string> plain_visual_lines() {
    // logical_line is used here in the other direction, to turn logical text into visual lines.
    // The tests do not rely on a second turn giving the first text back: they work out what to
    // expect with visual_line_alone. The lines have no line feed; the callers add the line end
    // after the coding is changed.
    std::vector<std::string> plain;
    reorder_scratch scratch;
    for (const std::string& line : {std::string("שלום לכולם, השבוע עברנו לשרת החדש של המשרד"),
                                    std::string("הכתובת החדשה היא mail.example.org והשם שלכם לא השתנה (2)"),
                                    std::string("מי שמשתמש ב-Thunderbird צריך לשנות את ההגדרות בתפריט Edit")}) {
        std::string reversed(line.size(), '\0');
        logical_line(reinterpret_cast<const unsigned char*>(line.data()), line.size(),
                     reinterpret_cast<unsigned char*>(reversed.data()), scratch);
        plain.push_back(reversed);
    }
    return plain;
}

// Lines that l would read otherwise as bytes than as the characters they stand for, among visual
// lines that it reads alike either way: each odd one comes out as it would alone.
TEST(Guess, VisualLinesReadAsTheirCharacters) {
    struct coding {
        const char* name;
        const code_page* page;  // none: UTF-8
        std::string odd_bytes;  // a line that only its coding's bytes can hold
    };
    // The first two odd lines can be read in two ways. E0 A0 A0 is one character as UTF-8, and
    // alef with two no-break spaces as ISO. C2 80 C3 81 is two characters as UTF-8, and alef and
    // bet, each behind a line-drawing sign, as code page 862. The third has a byte FF and a D7
    // without its second byte, which UTF-8 does not allow.
    const coding codings[] = {
        {"ISO", &iso_8859_8, "\xE0\xA0\xA0 \xF9\xEC\xE5\xED abc"},  // UTF-8 too, as bytes
        {"PC", &code_page_862, "\xC2\x80\xC3\x81 abc"},             // UTF-8 too, as bytes
        {"UTF-8", nullptr, "\xD7\xA9\xD7\x9C\xFF \xD7 abc"},         // ill-formed
    };
    // Signs that are neutral as bytes, and in Unicode a number, a Latin letter, a mirrored
    // quotation mark, a mark or a direction.
    const char* odd_characters[] = {
        "«שלום» (abc) 12%", "שלום\u00A0עולם abc 3°", "x² µm שלום", "שלום \u200F\u200Eabc def",
        "שָׁלוֹם abc", "αβ שלום 1",
    };
    const std::vector<std::string> plain = plain_visual_lines();
    for (const coding& c : codings) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines;
        // Each of the three plain lines comes ten times, so that the text shows its order before
        // the first odd line.
        for (int n = 0; n < 30; ++n) lines.push_back(in_coding(c.page, plain[n % plain.size()]) + "\n");
        // A plain line follows each odd one, so that a wrong reading that carries over from the
        // odd line shows in the next.
        auto add = [&](const std::string& odd) {
            lines.push_back(odd + "\n");
            lines.push_back(in_coding(c.page, plain[0]) + "\n");
        };
        add(c.odd_bytes);
        for (const char* odd : odd_characters) add(in_coding(c.page, odd));
        // A carriage return before the line feed, on a plain line and on an odd one, then a last
        // line without a line feed: the ends of lines must stay where they are when the characters
        // before them are turned around.
        lines.push_back(in_coding(c.page, plain[1]) + "\r\n");
        lines.push_back(in_coding(c.page, odd_characters[0]) + "\r\n");
        lines.push_back(in_coding(c.page, plain[2]));  // no line feed
        std::string text, expected;
        // Each line is worked out alone, with its line end, and the results are joined: g on the
        // whole file must not let one line change how another is read.
        for (const std::string& line : lines) {
            text += line;
            expected += visual_line_alone(c.page, line);
        }
        const std::string file = file_with(text);
        const outcome report = run_zefta({"G", file});
        EXPECT_NE(report.out.find("visual order"), std::string::npos) << report.out;
        EXPECT_EQ(run_zefta({"g", file}).out, expected);
    }
}

// So too in visual 7-bit jumble, where the bytes past ASCII are letters in neither coding: each
// line as the decoder recovers it after reading the text's first lines, then as it would alone.
TEST(Guess, VisualJumbleLinesReadAsTheirCharacters) {
    // Takes hex 80 from the letters' bytes, as tr does in stripped(): shin, F9, becomes 79, a y.
    // The cast to unsigned is needed because char may be signed, and F9 would then compare as a
    // negative number. Bytes below E0 stay.
    auto seven_bit = [](std::string iso) {
        for (char& c : iso)
            if (static_cast<unsigned char>(c) >= 0xE0) c = static_cast<char>(c - 0x80);
        return iso;
    };
    const std::vector<std::string> plain = plain_visual_lines();
    std::vector<std::string> lines;
    for (int n = 0; n < 30; ++n) lines.push_back(seven_bit(in_coding(&iso_8859_8, plain[n % plain.size()])) + "\n");
    // Each odd line mixes jumble with bytes past ASCII. The literal with FE FD is split because a
    // hex escape takes in as many hex digits as follow, and abc are such digits.
    for (const char* odd : {"mely ly \xA9 abc", "\xABmely\xBB (abc) 12%", "mely\xA0relm 3\xB0", "\xFE\xFD" "abc mely"}) {
        lines.push_back(std::string(odd) + "\n");
        lines.push_back(seven_bit(in_coding(&iso_8859_8, plain[0])) + "\n");
    }
    lines.push_back(seven_bit(in_coding(&iso_8859_8, plain[1])) + "\r\n");
    lines.push_back(seven_bit(in_coding(&iso_8859_8, plain[2])));  // no line feed
    std::string text;
    for (const std::string& line : lines) text += line;
    // true stands for visual order. learn_words comes before the first recover_line, as g too has
    // seen the start of the text before it reads line one; without it words could be decided
    // otherwise here than in the program.
    jumble_decoder decoder(seven_bit_reading, true);
    decoder.learn_words(text);
    std::string expected;
    for (const std::string& line : lines) {
        std::string recovered;
        // recover_line adds to the string it gets, so each line has a fresh one. It gives ISO
        // bytes still in visual order, which visual_line_alone then converts and reorders.
        decoder.recover_line(line, recovered);
        expected += visual_line_alone(&iso_8859_8, recovered);
    }
    const std::string file = file_with(text);
    const outcome report = run_zefta({"G", file});
    EXPECT_NE(report.out.find("7-bit old PC Hebrew, visual order"), std::string::npos) << report.out;
    EXPECT_EQ(run_zefta({"g", file}).out, expected);
}

struct jumble_and_hebrew {
    std::string jumble, hebrew;
};

// Jumble of many batches of lines, a long line's pieces among them, and what it reads as.
jumble_and_hebrew many_lines() {
    jumble_and_hebrew lines;
    // Each numbered line differs from the others, so that one lost, doubled or out of place shows.
    // The lines up to 20000 take 308,906 bytes, about half of the 614,400 that end the loop, so
    // the long line is reached and more lines follow it. A change of the size or of that number
    // has to keep it so.
    for (int n = 0; lines.jumble.size() < 600 * 1024; ++n) {
        const std::string number = std::to_string(n);
        lines.jumble += "ylem relm " + number + "\n";
        lines.hebrew += "שלום עולם " + number + "\n";
        if (n != 20000) continue;
        // 9,000 phrases of 10 bytes make one line of 90,000 bytes, without a number.
        for (int piece = 0; piece < 9000; ++piece) {
            lines.jumble += "ylem relm ";
            lines.hebrew += "שלום עולם ";
        }
        lines.jumble += "\n";
        lines.hebrew += "\n";
    }
    return lines;
}

// Split ahead of their decision, each line comes out once, in its place, also where a long
// line's pieces come between: the same bytes on all the cores, and on two, three or four, whatever
// number of splitters they get, and whether the output is made on a thread of its own.
TEST(Guess, ManyLinesComeOutInOrder) {
    const jumble_and_hebrew lines = many_lines();
    const std::string file = file_with(lines.jumble);
    EXPECT_EQ(run_zefta({"g", file}).out, lines.hebrew);
    // Returns instead of skipping: the check above has been made by now, and just the runs on a
    // set number of cores are left out.
    if (!on_linux || !std::filesystem::exists("/usr/bin/taskset")) return;
    for (const unsigned cores : {2u, 3u, 4u}) {
        // A machine with fewer cores cannot give the program this many. hardware_concurrency may
        // return 0 where the number is not known, which leaves out each of these runs.
        if (std::thread::hardware_concurrency() < cores) continue;
        SCOPED_TRACE(cores);
        const std::string cpus = "0-" + std::to_string(cores - 1);
        EXPECT_EQ(run_shell("exec taskset -c " + cpus + " \"$ZEFTA\" g '" + file + "'").out, lines.hebrew);
    }
}

// A line of UTF-8 text among the jumble is kept as it is, in its place, where the batches' output
// is made by the decoder's thread and where by one of its own; a line with a byte past 127 that
// makes no UTF-8 is jumble still, its words read as the others.
TEST(Guess, LinesOfUtf8AmongJumbleKeepTheirPlaces) {
    std::string jumble, hebrew;
    for (int n = 0; n < 40000; ++n) {
        const std::string number = std::to_string(n);
        jumble += "ylem relm " + number + "\n";
        hebrew += "שלום עולם " + number + "\n";
        // Past the start that the text is judged by, where accented words say that it is no jumble.
        if (n > 4000 && n % 997 == 5) {
            // Of the numbers past 4000 this takes 4990, 5987 and so on to 39885, 36 lines in all.
            // The accented letters are two bytes each in UTF-8, so the line is well-formed and
            // must come out as it went in, number and all.
            jumble += "café olé " + number + "\n";
            hebrew += "café olé " + number + "\n";
        }
        // 36 lines again, from 4962 to 39647, at another spacing, so that the two kinds fall at
        // varying distances from each other. E9 would need continuation bytes after it in UTF-8
        // and r is none, so the line is jumble; E9 itself is taken as an ISO letter and joins the
        // word after it.
        if (n > 4000 && n % 991 == 7) {
            jumble += "ylem \xe9relm " + number + "\n";  // ISO Hebrew's yod
            hebrew += "שלום יעולם " + number + "\n";
        }
    }
    const std::string file = file_with(jumble);
    EXPECT_EQ(run_zefta({"g", file}).out, hebrew);
    if (!on_linux || !std::filesystem::exists("/usr/bin/taskset")) return;
    for (const unsigned cores : {1u, 3u, 4u}) {
        if (std::thread::hardware_concurrency() < cores) continue;
        SCOPED_TRACE(cores);
        const std::string cpus = "0-" + std::to_string(cores - 1);
        EXPECT_EQ(run_shell("exec taskset -c " + cpus + " \"$ZEFTA\" g '" + file + "'").out, hebrew);
    }
}

// One core, whatever the machine has: the decoder's thread splits each batch as it comes to it.
TEST(Guess, ManyLinesComeOutInOrderOnOneCore) {
    ZEFTA_NEEDS_LINUX("taskset");
    ZEFTA_NEEDS_PACKAGES({{"util-linux", "/usr/bin/taskset"}});
    const jumble_and_hebrew lines = many_lines();
    // exec puts taskset in the shell's place, and taskset runs the program in its own, so the
    // status and standard error checked below are the program's.
    const outcome one_core = run_shell("exec taskset -c 0 \"$ZEFTA\" g '" + file_with(lines.jumble) + "'");
    EXPECT_EQ(one_core.err, "");
    EXPECT_EQ(one_core.status, 0);
    EXPECT_EQ(one_core.out, lines.hebrew);
}

// Where no thread can start the words are split in line, with the same bytes: here a thread's
// stack, as large as the main one may grow, is more than the memory allowed.
TEST(Guess, JumbleIsReadWithoutASecondThread) {
    ZEFTA_NEEDS_OWN_MEMORY_LIMIT();
    std::string jumble, hebrew;
    while (jumble.size() < 200 * 1024) {
        jumble += "ylem relm, fd nago yl dweau\n";
        hebrew += "שלום עולם, זה מבחן של הקובץ\n";
    }
    // ulimit counts in KiB. The stack limit of about 1 GB is what the C library takes as the size
    // of a new thread's stack, and the address space of about 200 MB cannot hold it, so starting a
    // thread fails. The limits pass through exec to the program. Where either ulimit fails the
    // shell ends with 77, before the program runs.
    const outcome limited =
        run_shell("ulimit -s 1000000 && ulimit -v 200000 || exit 77; exec \"$ZEFTA\" g '" + file_with(jumble) + "'");
    if (limited.status == 77) GTEST_SKIP() << "the limits cannot be set";
    EXPECT_EQ(limited.err, "");
    EXPECT_EQ(limited.status, 0);
    EXPECT_EQ(limited.out, hebrew);
}

// Lines without blanks, as lists of addresses, of mail addresses and of paths: each word asks
// what token holds it, and a token may be the whole line. A run that read the token whole for
// each word would take minutes here; the bound is generous for emulators and sanitizers.
TEST(Guess, LinesWithoutBlanksTakeTimeInProportion) {
    ZEFTA_NEEDS_LINUX("timeout");
    std::string text;
    // Adds 24 lines of 2000 numbered items. With "/usr/lib/x", "/bin" and ":" a line begins
    // /usr/lib/x1/bin:/usr/lib/x2/bin; between is left out before the first item. A line of the
    // web addresses is 34,892 bytes without a blank: 26,000 of the repeated address, 6,893 digits
    // and 1,999 commas.
    const auto lines = [&](const char* before, const char* after, const char* between) {
        for (int line = 0; line < 24; ++line) {
            for (int n = 1; n <= 2000; ++n) text.append(n > 1 ? between : "").append(before).append(std::to_string(n)).append(after);
            text += "\n";
        }
    };
    lines("http://x.org/", "", ",");
    lines("user", "@x.org", ",");
    lines("/usr/lib/x", "/bin", ":");
    lines("$HOME/x", "/a", "");
    lines("~/x", "/", "");
    // timeout ends with 124 when it has to stop the program, so status 0 also says that it was
    // done within 60 seconds.
    const outcome o = run_shell("timeout 60 \"$ZEFTA\" g '" + file_with(text) + "'");
    EXPECT_EQ(o.status, 0);
    EXPECT_TRUE(o.out == text) << o.out.size() << " bytes of " << text.size();
}

// Text without Hebrew comes out as it went in, where its names, paths and accented letters read
// as Hebrew here and there.
TEST(Guess, TextWithoutHebrewIsLeftAsItIs) {
    std::string english;
    while (english.size() < 100 * 1024) english += "The quick brown fox jumps over the lazy dog.\n";
    // Literals are broken where a hex escape is followed by a digit or a letter from a to f, as
    // after 9b before a c: undivided, the escape would take it in.
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"a path", "gl/lib/timespec.h\n"},
        {"a table of packages", "C   gcc-12   gcc-12-doc\nGo  gccgo-12   libgo0\nThe current gcc-12 source package.\n"
                                "gcc/m2/gm2-libs:\ngcc/m2/gm2-libs-iso/:\n - libgcc (libgcc/, gcc/libgcc2.[ch], gcc/unwind*)\n"},
        {"accented names in UTF-8", "B\xc3\xacnh Ph\xc6\xb0\xe1\xbb\x9b" "c\nB\xc3\xacnh Thu\xe1\xba\xadn\n"},
        {"accented words in Latin-1", "S\xe3o Tom\xe9, Cura\xe7\xe3o, a\xe7\xf5" "es, informa\xe7\xe3o\n"
                                      "Espa\xf1" "a, se\xf1or, ma\xf1" "ana, ni\xf1o\n"},
        {"a word repeated in short lines", "double-click to reset to the system language\ndouble-click to reset.\n"
                                           "press 'a' to toggle available slider modes.\npress 'c' to toggle view of channel data.\n"
                                           "press 'm' to toggle mask view.\ndouble-press\ndown\ndowngrade\n"
                                           "dpad down\ndpad left\ndpad right\ndpad up\ndpi\ndpi of the images inside the pdf\ndraft\n"
                                           "drag and drop\ndrag and drop one row at a time until you get the desired order\n"
                                           "untick to hide metadata which are not of interest for you\n"
                                           "if different settings are needed, use presets\n"
                                           "drag and scroll mouse wheel to adjust the virtual color filter\n"},
        {"numbering styles beside Cyrillic ones", "I, II, III, ...\nNone\na, .., aa, .., aaa, ...\na, b, c, ...\ni, ii, iii, ...\n"
                                                  "\xd0\x90, \xd0\x91, .., \xd0\x90\xd0\xb0, \xd0\x90\xd0\xb1, ... (Bulgarian)\n"
                                                  "\xd0\x90, \xd0\x91, .., \xd0\x90\xd0\xb0, \xd0\x91\xd0\xb1, ... (Russian)\n"
                                                  "\xd0\xb0, \xd0\xb1, .., \xd0\xb0\xd0\xb0, \xd0\xb1\xd0\xb1, ... (Serbian)\n"},
        {"names after a long English start", english + "Dai-pa-kai\nAl L\xc4\x81" "dhiq\xc4\xab" "yah\nCura\xc3\xa7" "ao\n" +
                                                 "gl/gl/gl/gl/gl\nab-ab-ab-ab\n"},
    };
    for (const auto& c : cases) {
        const outcome o = run_zefta({"g", file_with(c.text)});
        EXPECT_TRUE(o.out == c.text) << c.what << ":\n" << o.out.substr(o.out.size() > 300 ? o.out.size() - 300 : 0);
        // g ends with 0 though there is no Hebrew; G gives 1 for such a text.
        EXPECT_EQ(o.status, 0) << c.what;
    }
}

// Hebrew names joined by a slash, as time zones are, and Hebrew between tags are 7-bit Hebrew:
// their listed words stand apart as a phrase's do.
TEST(Guess, HebrewJoinedOrInTagsIsFound) {
    // The backquote stands for alef (E0 less 80 is 60), so txiwd with one before it is the Hebrew
    // for Africa. It comes back in each line of the first case, with a new name after the slash.
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"time zones", "`txiwd/`lb'ix\n`txiwd/`qnxd\n`txiwd/anwe\n`txiwd/apbe`i\n`txiwd/apf'el\n`txiwd/aiq`e\n"
                       "`txiwd/alphix\n`txiwd/axfeeil\n`txiwd/aeb'enaexd\n`txiwd/wdix\n"},
        {"the text of elements", "<b>ivixz zeeiz gcyd</b>\n<b>z`xij</b>:\n<b>weau</b>:\n<b>ziwiid</b>:\n<b>we-xega</b>:\n"
                                 "<br/><nobr><i>cxeb</i></nobr>\n<i>ntzg dvnvm:</i>\n<i>pevx:</i>\n<i>newc:</i>\n"
                                 "<nobr><b>nqpo tril:</b></nobr>\n<nobr><b>nqppim trilim:</b></nobr>\n"},
    };
    for (const auto& c : cases) {
        const outcome o = run_zefta({"G", file_with(c.text)});
        // G's status 0 says that Hebrew was found, and the line must name 7-bit and logical order,
        // which also rules out a reading as typed keys.
        EXPECT_EQ(o.status, 0) << c.what;
        EXPECT_NE(o.out.find("7-bit old PC Hebrew, logical"), std::string::npos) << c.what << ": " << o.out;
    }
}

// In jumble, a line of valid UTF-8 past ASCII is kept as it is, and the Hebrew around it read.
TEST(Guess, AUtf8LineInJumbleIsKept) {
    // The line has two characters past ASCII, C2 A9 and C3 B6. It stands between two lines of
    // jumble, so the second of these must still be read as Hebrew after a line that is not jumble.
    // Its English words stay too, since the line is kept whole.
    const std::string utf8_line = "Copyright \xc2\xa9 1991 Unicode, Inc. Bj\xc3\xb6rk\n";
    const std::string jumble = "ylem relm, fd nago yl dweau\n", hebrew = "שלום עולם, זה מבחן של הקובץ\n";
    EXPECT_EQ(run_zefta({"g", file_with(jumble + utf8_line + jumble)}).out, hebrew + utf8_line + hebrew);
}

// Hebrew that is a small share of the text, or whose words are joined by marks, is still read.
TEST(Guess, HebrewOfASmallShareOrJoinedIsRead) {
    // help is 30 lines of 19 words. Set before and after the short lines it makes 1,140 English
    // words against 12 of jumble in the first case, about one in a hundred, and against 8 in the
    // second.
    std::string help, english;
    for (int i = 0; i < 30; ++i) help += "Use the keyboard to move the pointer when a mouse is hard to use, and set its speed here.\n";
    while (english.size() < 100 * 1024) english += "The quick brown fox jumps over the lazy dog.\n";
    const struct {
        const char* what;
        std::string jumble, hebrew;
    } cases[] = {
        {"six short lines among long English help", help + "xr n`ec\nhea n`ec\nbaed n`ec\npnej n`ec\ngfw n`ec\ngly n`ec\n" + help,
         help + "רע מאוד\nטוב מאוד\nגבוה מאוד\nנמוך מאוד\nחזק מאוד\nחלש מאוד\n" + help},
        {"four short lines, every word read as Hebrew listed and apart", help + "xr n`ec\nhea n`ec\nbaed n`ec\npnej n`ec\n" + help,
         help + "רע מאוד\nטוב מאוד\nגבוה מאוד\nנמוך מאוד\n" + help},
        {"after a long English start, one long line and four short ones, every word listed and apart",
         english + "ylem relm, fd nago yl dweau\nxr n`ec\nhea n`ec\nbaed n`ec\npnej n`ec\n" + help,
         english + "שלום עולם, זה מבחן של הקובץ\nרע מאוד\nטוב מאוד\nגבוה מאוד\nנמוך מאוד\n" + help},
        {"words joined by colons", "?xaim:`pblim\n?xaim:`zietim\n?xaim:bxnpim\n?xaim:gizim\n",
         "?רבים:אנגלים\n?רבים:אתיופים\n?רבים:גרמנים\n?רבים:חיתים\n"},
    };
    for (const auto& c : cases) {
        const outcome o = run_zefta({"g", file_with(c.jumble)});
        EXPECT_TRUE(o.out == c.hebrew) << c.what << ":\n" << o.out.substr(o.out.size() > 400 ? o.out.size() - 400 : 0);
    }
}

// English first, beyond the look-ahead, and Hebrew further on: the Hebrew is still read.
TEST(Guess, HebrewAfterALongEnglishStart) {
    std::string english;
    while (english.size() < 100 * 1024) english += "The quick brown fox jumps over the lazy dog.\n";
    const std::string jumble = "ylem relm, fd nago yl dweau\n";
    const std::string hebrew = "שלום עולם, זה מבחן של הקובץ\n";
    // Two lines of jumble after more than 100 KiB of English. They are read although the start
    // shows no Hebrew, so g can give Hebrew for a file of which G says that it has none.
    EXPECT_EQ(run_zefta({"g", file_with(english + jumble + jumble)}).out, english + hebrew + hebrew);
    // G judges the start only.
    EXPECT_EQ(run_zefta({"G", file_with(english + jumble + jumble)}).status, 1);
}

// What the start of a text shows of a word counts from its first line on: png before PNG.
TEST(Guess, NamesThatTheStartWritesWithCapitalsCountFromTheFirstLine) {
    // png could also be jumble, the letters nun, mem and het. The first line has it in lower case
    // and the second in capitals, so g has to know of PNG before it writes the first line.
    EXPECT_EQ(run_zefta({"g", file_with("ynex `z dznepd kweau png\ndznepd pynxd kweau PNG\n")}).out,
              "שמור את התמונה כקובץ png\nהתמונה נשמרה כקובץ PNG\n");
}

TEST(Guess, OneLongLineOfHebrewAfterAMailsHeadersIsFound) {
    const std::string headers =
        "Received: from mail.example.org by mx.example.org with smtp for ruth; mon, may 3 1999\n"
        "Received: from the local host by mail.example.org with esmtp id on the queue\n"
        "From: Dan Levi <dan@example.org>\nTo: Ruth Cohen <ruth@example.org>\nSubject: the meeting\n"
        "Date: Mon, 3 May 1999 10:00:00 +0300\nMessage-ID: <123@example.org>\nMIME-Version: 1.0\n"
        "Content-Type: text/plain; charset=us-ascii\nX-Mailer: mutt 1.2\n\n";
    const std::string file = file_with(headers + "dtbiyd ypward lngx zzwiim agcx diyiaez\n");
    // Read as a mail, whose text part now says what it holds.
    std::string utf8_headers = headers;
    // us-ascii is 8 characters long; the charset has to name the coding that the text is turned
    // into.
    utf8_headers.replace(utf8_headers.find("us-ascii"), 8, "utf-8");
    // size() - 1 is the place before the last line feed, the blank line that ends the headers, so
    // the new field becomes the last of them; added after it, the field would belong to the text.
    utf8_headers.insert(utf8_headers.size() - 1, "Content-Transfer-Encoding: 8bit\n");
    EXPECT_EQ(run_zefta({"g", file}).out, utf8_headers + "הפגישה שנקבעה למחר תתקיים בחדר הישיבות\n");
    EXPECT_EQ(run_zefta({"G", file}).status, 0);
}

TEST(Guess, FailuresAreReported) {
    // /dev/full can be opened but fails each write as a full disk would; it is not found on each
    // system, so outside Linux standard output is closed instead. Both must end in the same
    // message.
    redirect full_disk;
    if (on_linux)
        full_disk.stdout_path = "/dev/full";
    else
        full_disk.close_stdout = true;
    for (const char* mode : {"g", "G"}) {
        const outcome directory = run_zefta({mode, "/"});
        EXPECT_EQ(directory.err, "Can't read file /\n") << mode;
        EXPECT_EQ(directory.status, 1) << mode;
        const outcome full = run_zefta({mode, samples + "hebrew.utf8"}, full_disk);
        EXPECT_EQ(full.err, "Can't write standard output\n") << mode;
        EXPECT_EQ(full.status, 1) << mode;
    }
}

// ISO Hebrew letters as UTF-8, the rest as it is: the decoder's output in a readable form.
std::string as_utf8(const std::string& iso) {
    std::string out;
    // unsigned char, because c is the index into to_unicode: as a signed char the letters from E0
    // on would be negative. encode_utf8 returns the number of bytes it wrote, one for ASCII and
    // two for a Hebrew letter, and just these are added.
    for (unsigned char c : iso) {
        unsigned char bytes[utf8_max_length];
        out.append(reinterpret_cast<const char*>(bytes), encode_utf8(iso_8859_8.to_unicode[c], bytes));
    }
    return out;
}

// One decoder reads a case's lines in order, so what earlier lines teach it counts for later ones,
// and some cases rest on that: a word read four times as Hebrew, a tag closed before. Changing the
// order of their lines changes what is tested. keyboard and visual are passed to the decoder;
// rules is shown on failure and not checked.
struct hard_case {
    const char* what;
    const char* rules;  // the rules and costs it exercises, by their names in convert/guess
    bool keyboard;
    bool visual;
    std::string lines;  // read one by one, by one decoder
    std::string want;
};

void PrintTo(const hard_case& c, std::ostream* os) { *os << c.what << " (rules: " << c.rules << ")"; }

// What the 7-bit and the typed rows of a case give back alike.
const std::string placeholders_in_hebrew = "התקבלו %(files)d קבצים ברקע, %_d %^a\nהמשתנים %artist% ו-%title% או שנה%sחודש%sיום\n"
                                           "לחץ Alt+a או Ctrl-c, לא Ctrl+לחיצה\nהכנס ביטוי כגון 2*pi או x^2 או 5*היסט";
const std::string paths_and_entities_in_hebrew = "שינוי ידני של הקבצים $HOME/.efax-gtkrc או /etc/efax-gtkrc.\n"
                                                 "שם חדש&gt;: הזן &lt;כינוי&gt; או <div>&lrm;%s</div>\n&צפצף ה&חלף";
const std::string units_in_hebrew = "300 dpi, צבע, מחסנית צבע\nגודל %d px או 8 px (איטי)";

class HardWords : public testing::TestWithParam<hard_case> {};

TEST_P(HardWords, AreReadRight) {
    const hard_case& c = GetParam();
    // A new decoder for each case, so that no case depends on another. learn_words is not called
    // here: of the text, the decoder knows just the lines it has been given so far.
    jumble_decoder decoder(c.keyboard ? keyboard_reading : seven_bit_reading, c.visual);
    std::string out;
    // Cuts the text after each line feed, which stays with its line; the last line may have none.
    // For "ab", a line feed and "cd" the pieces are 0 to 3 and 3 to 5, the second because find
    // gives npos. recover_line appends, so out is the whole text at the end, and the view it gets
    // points into c, which outlives the loop.
    for (std::size_t at = 0; at < c.lines.size();) {
        const std::size_t feed = c.lines.find('\n', at);
        const std::size_t end = feed == std::string::npos ? c.lines.size() : feed + 1;
        decoder.recover_line(std::string_view(c.lines).substr(at, end - at), out);
        at = end;
    }
    EXPECT_EQ(as_utf8(out), c.want) << c.what << " (rules: " << c.rules << ")";
}

// How to read the rows: in 7-bit rows a letter is its ISO byte less hex 80, so yl is F9 EC, shin
// and lamed; in typed rows it is the key's letter in the Israeli layout, so akuo gives the same
// word as ylem in 7-bit. The function at the end turns what into the test's name, so it must
// differ from row to row even after marks and blanks are merged. Several rules have a 7-bit and a
// typed row, and a change to such a rule has to keep both.
INSTANTIATE_TEST_SUITE_P(
    Table, HardWords,
    testing::Values(
        hard_case{"short Hebrew words among longer ones", "letters_gain", false, false, "yl `z dwavim yl dnyxc",
                  "של את הקבצים של המשרד"},
        hard_case{"short English words that are also Hebrew jumble", "letters_gain", false, false, "copy it to a disk or a net",
                  "copy it to a disk or a net"},
        hard_case{"English words with capitals stay", "byte_never_hebrew", false, false, "Warty Warthog is the name",
                  "Warty Warthog is the name"},
        hard_case{"numbers and placeholders inside Hebrew", "conversion_after_percent beside_digit marks_by_number", false, false, "pnv`e 5 wavim a-%s ebm %d yexez",
                  "נמצאו 5 קבצים ב-%s וגם %d שורות"},
        hard_case{"a file name, an option and an address inside Hebrew", "file_name option_word kind_of_token", false, false,
                  "dweau notes.txt rm --help pylg `l mail@example.org",
                  "הקובץ notes.txt עם --help נשלח אל mail@example.org"},
        hard_case{"a prefix joined to a name by a hyphen", "prefix_before_mark", false, false, "rckeo d-DNS pkyl", "עדכון ה-DNS נכשל"},
        hard_case{"a slash between Hebrew words", "joined", false, false, "wx`/kzea `z dweau", "קרא/כתוב את הקובץ"},
        hard_case{"a backslash between Hebrew words, not an escape after a blank", "after_placeholder_mark joined", false, false,
                  "qtxiiz wlh\\tlh dze \\n", "ספריית קלט\\פלט התו \\n"},
        hard_case{"an access key inside a Hebrew word", "access_key_marks", false, false, "_tzg `z dweau dfd", "_פתח את הקובץ הזה"},
        hard_case{"strftime letters inside Hebrew", "conversion_after_percent", false, false, "dyrd rkyie %l:%M %p aaewx", "השעה עכשיו %l:%M %p בבוקר"},
        hard_case{"named placeholders, strftime's flags, a letter in a chord and a constant in a formula", "python_conversion_name conversion_after_percent chord_letter formula_constant", false, false,
                  "dzwale %(files)d wavim axwr, %_d %^a\ndnyzpim %artist% e-%title% `e ypd%sgecy%siem\n"
                  "lgu Alt+a `e Ctrl-c, l` Ctrl+lgivd\ndkpq aihei kbeo 2*pi `e x^2 `e 5*diqh",
                  placeholders_in_hebrew},
        hard_case{"the same, typed", "python_conversion_name conversion_after_percent chord_letter formula_constant", true, false,
                  "v,ecku %(files)d ecmho creg' %_d %^a\nvna,bho %artist% u-%title% tu abv%sjusa%shuo\n"
                  "kj. Alt+a tu Ctrl-c, kt Ctrl+kjhmv\nvfbx chyuh fdui 2*pi tu x^2 tu 5*vhxy",
                  placeholders_in_hebrew},
        hard_case{"a slash typed beside a placeholder, and constants in a formula", "slash_before_placeholder slash_after_name formula_constant", true, false,
                  "%lu abhu, bu,ru (%s/abhv)' phexkho/%s\nksudnv' 2 tu 2/pi tu e/2",
                  "%lu שניות נותרו (%s/שניה), פיקסלים/%s\nלדוגמה, 2 או 2/pi או e/2"},
        hard_case{"the words of a path from a variable or with a hyphen, and entities of markup", "path_word option_word entity_after_ampersand", false, false,
                  "yipei icpi yl dwavim $HOME/.efax-gtkrc `e /etc/efax-gtkrc.\n"
                  "ym gcy&gt;: dfo &lt;kipei&gt; `e <div>&lrm;%s</div>\n&vtvs d&gls",
                  paths_and_entities_in_hebrew},
        hard_case{"the same, typed: an access key before final pe is no entity", "entity_after_ampersand entity_end path_word", true, false,
                  "ahbuh hsbh ak vecmho $HOME/.efax-gtkrc tu /etc/efax-gtkrc.\n"
                  "ao jsa&gt;: vzi &lt;fhbuh&gt; tu <div>&lrm;%s</div>\n&mpm; v&jk;",
                  paths_and_entities_in_hebrew},
        hard_case{"a range and a date's pattern, not a prefix before a hyphen", "is_lone_prefix", false, false,
                  "xw d`eziez a-z `e [a-f], azapiz d-m-y `e y-m-d a-%s", "רק האותיות a-z או [a-f], בתבנית d-m-y או y-m-d ב-%s"},
        hard_case{"a range and a date's pattern, typed", "is_lone_prefix", true, false, "re vtu,hu, a-z, c,cbh, d-m-y c-%s", "רק האותיות a-z, בתבנית d-m-y ב-%s"},
        hard_case{"a prefix written apart before placeholders, and an ending in brackets", "prefix_before_latin is_bracketed_ending", false, false,
                  "`cm fd pthx(d) a %(death_date)s a %(death_place)s, pelc a %s a %s",
                  "אדם זה נפטר(ה) ב %(death_date)s ב %(death_place)s, נולד ב %s ב %s"},
        hard_case{"prefixes against placeholders, and arithmetic", "prefix_before_placeholder", false, false,
                  "de` piy` l %(spouse)s a%(full_date)s a%(place)s%(endnotes)s.\n%d a%b %Y\nplural=(n>10 && n%10==0)",
                  "הוא נישא ל %(spouse)s ב%(full_date)s ב%(place)s%(endnotes)s.\n%d ב%b %Y\nplural=(n>10 && n%10==0)"},
        hard_case{"formats of dates and times, and the copyright sign after a year", "is_date_format is_copyright", false, false,
                  "azapiz yyyy-mm-dd hh:mm:ss `e dd.mm.yyyy\n2004 (c) veez dzxbem",
                  "בתבנית yyyy-mm-dd hh:mm:ss או dd.mm.yyyy\n2004 (c) צוות התרגום"},
        hard_case{"formats of dates and times, and the copyright sign, typed", "is_date_format is_copyright", true, false,
                  "ktjr ,trhl-agv (yyyy-mm-dd hh: mm: ss) tu cyuuj\nv,ufbv dd bnmtv\nfk vzfuhu, anuru, (c) muu, v,rduo",
                  "לאחר תאריך-שעה (yyyy-mm-dd hh: mm: ss) או בטווח\nהתוכנה dd נמצאה\nכל הזכויות שמורות (c) צוות התרגום"},
        hard_case{"quotes and marks as entities", "entity_after_ampersand", false, false, "nnvb &rsquo;`pyim&lsquo; ztxih &ldquo;rxikd&rdquo;&hellip;",
                  "ממצג &rsquo;אנשים&lsquo; תפריט &ldquo;עריכה&rdquo;&hellip;"},
        hard_case{"a variable before an equals sign, not a prefix before an arrow", "is_variable", false, false,
                  "2. gfxd: n = ll` gfxd\ndgltz '%(map)s' a =>", "2. חזרה: n = ללא חזרה\nהחלפת '%(map)s' ב =>"},
        hard_case{"units after a number", "is_unit_after_number", false, false, "300 dpi, var, ngqpiz var\nbecl %d px `e 8 px (`ihi)",
                  units_in_hebrew},
        hard_case{"units after a number, typed", "is_unit_after_number", true, false, "300 dpi, mcg' njxbh, mcg\ndusk %d px tu 8 px (thyh)",
                  units_in_hebrew},
        hard_case{"constants in a formula", "formula_constant", false, false, "lcebnd, 2 `e 2/pi `e e/2", "לדוגמה, 2 או 2/pi או e/2"},
        hard_case{"the marks after a word in double quotes, typed", "before_closing_quote", true, false,
                  "vpeusv kyhpuk cf,ucu, \"xmpp\", to vupgkv/\nv,ei t, \"ctags\".",
                  "הפקודה לטיפול בכתובות \"xmpp\", אם הופעלה.\nהתקן את \"ctags\"."},
        hard_case{"Hebrew after an address in markup", "kind_of_token", false, false, "<a href=\"https://example.org/he/\">nifm dzxbem</a>",
                  "<a href=\"https://example.org/he/\">מיזם התרגום</a>"},
        hard_case{"a mail address in angles", "kind_of_token", false, false, "veez dzxbem <heb-team@example.org>",
                  "צוות התרגום <heb-team@example.org>"},
        hard_case{"the parts of a hyphened name are of one language", "joined", false, false, "dqeko gvfsd-admin l` pnv` anrxkz",
                  "הסוכן gvfsd-admin לא נמצא במערכת"},
        hard_case{"a Hebrew word that a number ends, not a name with a number inside", "is_numbered_hebrew beside_digit", false, false,
                  "DAYS(z`xij1 ;z`xij2)\nlnyl a`nvrez x11vnc: `e prc1", "DAYS(תאריך1 ;תאריך2)\nלמשל באמצעות x11vnc: או prc1"},
        hard_case{"a Hebrew abbreviation, a double quote before its last letter", "is_acronym", false, false, "drxj dpekgi (r\"p)",
                  "הערך הנוכחי (ע\"נ)"},
        hard_case{"no Hebrew word has a final form inside", "misplaced_marks", false, false, "ybi`z libmtp klliz", "שגיאת libmtp כללית"},
        hard_case{"every word of an option stays", "option_word", false, false, "d`tyxez --startup-id cexyz fdez", "האפשרות --startup-id דורשת זהות"},
        hard_case{"a Hebrew word in a chord with a key name", "name_with_plus", false, false, "Ctrl yn`li+Shift inpi", "Ctrl שמאלי+Shift ימני"},
        hard_case{"a key name in lower case in a chord", "chord_key_joined key_name_bits", false, false, "ctrl+wliw lngiwd, wliw+alt ctrl-Z",
                  "ctrl+קליק למחיקה, קליק+alt ctrl-Z"},
        hard_case{"a key name in lower case alone", "key_name_bits", false, false, "lgu rl ctrl\nctrl\nlgu rl dnwy",
                  "לחץ על ctrl\nctrl\nלחץ על המקש"},
        hard_case{"tag names stay, Hebrew in angles does not", "tag_name", false, false, "<b>lgu</b> <lgu k`o kci lagex>",
                  "<b>לחץ</b> <לחץ כאן כדי לבחור>"},
        hard_case{"a longer tag's name alone in angles", "tag_name", false, false, "dcaw `z dyexd ltpi <pre>", "הדבק את השורה לפני <pre>"},
        hard_case{"a short Hebrew word in angles is no tag", "tag_name", false, false, "nqppim rm <zb> `e l<ym><br>",
                  "מסננים עם <תג> או ל<שם><br>"},
        hard_case{"a tag with a placeholder for its attributes, and an attribute's value", "in_tag_place attribute_value", false, false,
                  "pizo <a %1>ldvhxs `lipe</a>.\n<p dir=\"rtl\">URL fxm</p>",
                  "ניתן <a %1>להצטרף אלינו</a>.\n<p dir=\"rtl\">URL זרם</p>"},
        hard_case{"a slash typed between numbers", "marks_by_number", true, false, "vpeusv kyhpuk\nnal:  %1 / %2, 5 / 6",
                  "הפקודה לטיפול\nמשך:  %1 / %2, 5 / 6"},
        hard_case{"a placeholder in angles that no tag closes", "tag_name", false, false, "dfo <xega> e`f <bead>", "הזן <רוחב> ואז <גובה>"},
        hard_case{"an alef beside a letter is no English", "grave_cost", false, false, "dweau zip `e tar", "הקובץ zip או tar"},
        hard_case{"a letter before a comma is a name, not a prefix", "prefix_before_mark", false, false, "ndvccim a, b edfeeiz c",
                  "מהצדדים a, b והזווית c"},
        hard_case{"a language code alone in brackets", "is_bracketed_code", false, false, "dytd bxnpiz (de) alac", "השפה גרמנית (de) בלבד"},
        hard_case{"a name the line also writes with capitals", "seen_latin", false, false, "znepez PNG: weau png cgeq", "תמונות PNG: קובץ png דחוס"},
        hard_case{"a menu path with access keys", "is_menu_path", false, false, "/_weau/_ynex aym", "/_קובץ/_שמור בשם"},
        hard_case{"an office suite's access keys, inside a word and before one; a path from the home stays", "access_key_marks lisp_directive_or_home", false,
                  false, "tzigd lwxi`d ~alac d~qxd ~/notes", "פתיחה לקריאה ~בלבד ה~סרה ~/notes"},
        hard_case{"directives of Lisp's format stay", "lisp_directive_or_home", false, false, "izxez ~a l ~a", "יתרות ~a ל ~a"},
        hard_case{"the cases of an ICU message: their names stay, their texts' words are read", "braces_around", false, false,
                  "{COUNT,plural, =0{`io qiqn`ez}=1{qiqnd `gz a{APP_NAME}}one{{COUNT} qiqn`ez}two{yzi qiqn`ez}other{# qiqn`ez}}",
                  "{COUNT,plural, =0{אין סיסמאות}=1{סיסמה אחת ב{APP_NAME}}one{{COUNT} סיסמאות}two{שתי סיסמאות}other{# סיסמאות}}"},
        hard_case{"a wiki's braces hold words; a placeholder's name in braces stays", "braces_around", false, false,
                  "{{PLURAL:$1|weau `gc|$1 wavim}} {{GENDER:$1|dnyzny|dnyznyz}} ${HOME} {count}",
                  "{{PLURAL:$1|קובץ אחד|$1 קבצים}} {{GENDER:$1|המשתמש|המשתמשת}} ${HOME} {count}"},
        hard_case{"what an element of code holds stays", "code_element_part in_code_element", false, false,
                  "iy lzz <kbd>new</kbd> ltqwd gcyd e`z dweau <code>wp-config.php</code> ebm <code>rev_id</code>",
                  "יש לתת <kbd>new</kbd> לפסקה חדשה ואת הקובץ <code>wp-config.php</code> וגם <code>rev_id</code>"},
        hard_case{"an ICU message typed", "braces_around", true, false, "{COUNT,plural, =1{xhxnv tj,}two{a,h xhxntu,}other{# xhxntu,}}",
                  "{COUNT,plural, =1{סיסמה אחת}two{שתי סיסמאות}other{# סיסמאות}}"},
        hard_case{"typed, a path from the home is no access key", "lisp_directive_or_home", true, false, "kgdi k ~/crypt go thjxui",
                  "לעגן ל ~/crypt עם איחסון"},
        hard_case{"an access key inside a menu path's first name", "is_menu_path", false, false, "/r_xikd/dcaw", "/ע_ריכה/הדבק"},
        hard_case{"a menu path whose first name has words apart", "is_menu_path", false, false, "/dya _`l/dya lkelm", "/השב _אל/השב לכולם"},
        hard_case{"a file's path stays, underscores and all", "path_word", false, false, "dweau /proc/sys/kernel/core_pattern l` pnv`",
                  "הקובץ /proc/sys/kernel/core_pattern לא נמצא"},
        hard_case{"a plural ending in brackets", "is_bracketed_ending", false, false, "dkpq rnecd(ez) gcyd", "הכנס עמודה(ות) חדשה"},
        hard_case{"the meanings of numbers", "after_placeholder_mark", false, false, "niwem (0=nxkf, 1=yn`l)", "מיקום (0=מרכז, 1=שמאל)"},
        hard_case{"words joined by a colon share a language", "joined", false, false, "dev`ez:pqirez:pety", "הוצאות:נסיעות:נופש"},
        hard_case{"a lone prefix letter written apart from a Latin word", "prefix_before_latin", false, false, "dnvlnd cend l panasonic", "המצלמה דומה ל panasonic"},
        hard_case{"an ellipsis and a slash between blanks stay as typed", "only_final_marks marks_by_number", true, false, "fg, ntjzr vusgv %d ... %d / %d", "כעת מאחזר הודעה %d ... %d / %d"},
        hard_case{"quotes around a name behind a mark stay", "decide", true, false, "vtparu, '~a' thbv znhbv", "האפשרות '~a' אינה זמינה"},
        hard_case{"quotes around a placeholder in braces stay", "decide", true, false, "gnusv '{1}' kt nucb,", "עמודה '{1}' לא מובנת"},
        hard_case{"keys of final letters end Hebrew words, punctuation keys follow them", "trailing_mark_bits decide", true, false,
                  "akuo' guko/ kt ch,", "שלום, עולם. לא בית"},
        hard_case{"a comma key inside Hebrew is a tav", "only_final_marks", true, false, "f,c, t, zv` ,usv/", "כתבת את זה; תודה."},
        hard_case{"two comma keys are tav, tav", "only_final_marks", true, false, "kvmd, ,, ,hehu,", "להצגת תת תיקיות"},
        hard_case{"an ending in brackets is of its word's language", "is_bracketed_ending", true, false, "vfbx _aurv(u,)", "הכנס _שורה(ות)"},
        hard_case{"a word the text has read as Hebrew before", "remember_reading", true, false,
                  "xdur t, vjkui\nxdur t, vjkui\nxdur t, vjkui\nxdur t, vjkui\nxdur t, darktable",
                  "סגור את החלון\nסגור את החלון\nסגור את החלון\nסגור את החלון\nסגור את darktable"},
        hard_case{"a trailing comma, stop and semicolon after English are punctuation", "trailing_mark_bits", true, false,
                  "hello, world. yes; no", "hello, world. yes; no"},
        hard_case{"q and w type a slash and a geresh in Hebrew", "hebrew_layout_punctuation", true, false, "euc.q,hehhv mwhpx",
                  "קובץ/תיקייה צ'יפס"},
        hard_case{"a placeholder inside Hebrew typed text stays", "conversion_after_percent", true, false, "veuc. %s kt bnmt",
                  "הקובץ %s לא נמצא"},
        hard_case{"a quote that touches a placeholder stays with it, typed in either mode", "decide", true, false,
                  "vnxnl w%s' kt bnmt\nvtux; '%(name)s' kt bnmt", "המסמך '%s' לא נמצא\nהאוסף '%(name)s' לא נמצא"},
        hard_case{"typed, a tag whose name is the slash's key", "marks_of_markup", true, false, "b,hc kh <q>nhkv</q> gfahu",
                  "נתיב לי <q>מילה</q> עכשיו"},
        hard_case{"the slash of a closing tag is typed with its name, and so is one that closes itself", "tag_name marks_of_markup", true, false,
                  "<b>akuo</b> <br /> guko", "<b>שלום</b> <br /> עולם"},
        hard_case{"the marks of an address stay, the q of ?q= too", "marks_of_markup", true, false, "vfbx https://example.org/?q=%s",
                  "הכנס https://example.org/?q=%s"},
        hard_case{"a numbered placeholder takes no letter after it", "conversion_length", true, false, "akuo guko %1x%2 (%3Mpx)", "שלום עולם %1x%2 (%3Mpx)"},
        hard_case{"the copyright sign before a year", "is_copyright", true, false, "zfuhu, humrho (c) 2004 ak vmuu,",
                  "זכויות יוצרים (c) 2004 של הצוות"},
        hard_case{"a tag the text has closed before, opened without closing", "closed_tag", true, false,
                  "akuo <b>guko</b></html>\n<html>akuo guko", "שלום <b>עולם</b></html>\n<html>שלום עולם"},
        hard_case{"a tag that closes itself after blanks", "in_tag_place", false, false, "we nzgz <br  /> drxd", "קו מתחת <br  /> הערה"},
        hard_case{"a word in quotes typed in English mode", "english_cost", true, false, "vasv 'url' thbu ,ehi", "השדה 'url' אינו תקין"},
        hard_case{"a full stop typed with the tag after it, a final letter's key before one", "mark_before_markup", true, false,
                  "kt bnmt vhuo.</b> <b>kj.</b>", "לא נמצא היום.</b> <b>לחץ</b>"},
        hard_case{"a mark a blank after Hebrew is typed in Hebrew, one after a name in English", "decide", true, false,
                  "vcjhrv ' t, vbu; ' vcr/ PNG / JPEG", "הבחירה , את הנוף , הבר. PNG / JPEG"},
        hard_case{"the key of a final form before letters is the mark", "final_key_before_letters", true, false,
                  "xfuo vgrfho cgnusv\n(A9:A11 ;\"nafur,\" ;DSUM(A1:C5", "סכום הערכים בעמודה\n(A9:A11 ;\"משכורת\" ;DSUM(A1:C5"},
        hard_case{"a comma's or a semicolon's key before a tag or a case's closing brace is a letter", "mark_before_markup final_key_before_markup_bits", true, false,
                  "<b>yghb, uanhr, vdsru,</b> nhsg bux;</a>\n{N,plural, =1{nhsg bux;}other{kt bnmt vhuo.}}",
                  "<b>טעינת ושמירת הגדרות</b> מידע נוסף</a>\n{N,plural, =1{מידע נוסף}other{לא נמצא היום.}}"},
        hard_case{"a slash before a capital stands between words", "slash_before_capital", true, false, "thi snu, ,ekhyur/DVD", "אין דמות תקליטור/DVD"},
        hard_case{"a name that a line of English writes is Latin in Hebrew too", "remember_names english_line_words", false, false,
                  "read the eigf data of each photo\npwar nzej pzepi eigf `m fnio",
                  "read the eigf data of each photo\nנקבע מתוך נתוני eigf אם זמין"},
        hard_case{"a name in lower case that a file name shows is Latin where it stands alone too", "remember_names seen_latin", false, false,
                  "znepez (*.png) alac\nynex kweau png", "תמונות (*.png) בלבד\nשמור כקובץ png"},
        hard_case{"a placeholder an editor of right-to-left text turned, not a word before the next one", "turned_placeholder", false, false,
                  "ntzgez from$ rc to$ nzej count$, iea`: new$.\nlaixex dniwec ylj$3.",
                  "מפתחות from$ עד to$ מתוך count$, יובא: new$.\nלבירור המיקוד שלך$3."},
        hard_case{"a turned placeholder, typed", "turned_placeholder", true, false, "np,ju, from$ gs to$ n,ul count$, huct: new$.\nkchrur vnheus akl$3.",
                  "מפתחות from$ עד to$ מתוך count$, יובא: new$.\nלבירור המיקוד שלך$3."},
        hard_case{"an English word between two names, and bits after a number", "joins_names is_unit_after_number", false, false,
                  "yikzea aycez From, Sender and Return-Path\ndxgad Dash to Dock nezwpz\nbecl dntzg 2048 bits",
                  "שיכתוב בשדות From, Sender and Return-Path\nהרחבה Dash to Dock מותקנת\nגודל המפתח 2048 bits"},
        hard_case{"a prefix joined to a name, not a letter English puts before a capital; a name's de", "prefix_before_name joins_names", false, false,
                  "eec` yFileZilla ikel ldzgax lyxz dTrustedCoin\nwavi iPod e-vCard yl eBay\nUnidad de Fomento v'li`pi",
                  "וודא שFileZilla יכול להתחבר לשרת הTrustedCoin\nקבצי iPod ו-vCard של eBay\nUnidad de Fomento צ'ליאני"},
        hard_case{"a prefix joined to capitals, typed, not a letter English puts before a name or capitals", "prefix_before_name", true, false,
                  ",gus, vSSL axupev\nvnrv go cURL u-vCard", "תעודת הSSL שסופקה\nהמרה עם cURL ו-vCard"},
        hard_case{"a letter with a geresh counts, one that closes a quote is English", "counted_letter", false, false,
                  "nglwd `' a'\nkizd c'\nkbeo 'gyaeo x', 'nfkx z', ...",
                  "מחלקה א' ב'\nכיתה ד'\nכגון 'חשבון x', 'מזכר z', ..."},
        hard_case{"a letter with a geresh counts, typed", "counted_letter", true, false, "njkev tw cw\nfh,v sw", "מחלקה א' ב'\nכיתה ד'"},
        hard_case{"an English word between two names, typed", "joins_names", true, false,
                  "ahf,uc casu, From, Sender and Return-Path\nvrjcv Dash to Dock nu,eb,",
                  "שיכתוב בשדות From, Sender and Return-Path\nהרחבה Dash to Dock מותקנת"},
        hard_case{"an extension after a blank and the answers to a question", "extension_after_blank is_yes_no", false, false,
                  "dzwo betpim nwavi .ttf `e .otf\n`zd z`ac `z kl dnicr arnecd: %s. d`m `zd aheg (y/n)?",
                  "התקן גופנים מקבצי .ttf או .otf\nאתה תאבד את כל המידע בעמודה: %s. האם אתה בטוח (y/n)?"},
        hard_case{"keys in Emacs's notation stay, a prefix joined to one is Hebrew", "emacs_key prefix_before_mark", false, false,
                  "dnwy C-k negw rc qes dyexd\ndyzny a-M-f e-M-b kci lfef nild\ndwy C-M-v kci lblel `z dgleo dypi",
                  "המקש C-k מוחק עד סוף השורה\nהשתמש ב-M-f ו-M-b כדי לזוז מילה\nהקש C-M-v כדי לגלול את החלון השני"},
        hard_case{"keys in Emacs's notation, typed", "emacs_key prefix_before_mark", true, false,
                  "vnea C-k nuje gs xu; vaurv\nva,na c-M-f u-M-b fsh kzuz nhkv\nvea C-M-v fsh kdkuk t, vjkui vabh",
                  "המקש C-k מוחק עד סוף השורה\nהשתמש ב-M-f ו-M-b כדי לזוז מילה\nהקש C-M-v כדי לגלול את החלון השני"},
        hard_case{"letters that number items and clauses, and an initial", "is_list_letter decide", false, false,
                  "b. dbcxez klliez\nqris `. yl dgew\n(b) zp`im peqtim\nxeaxh b. wil",
                  "ג. הגדרות כלליות\nסעיף א. של החוק\n(ג) תנאים נוספים\nרוברט ג. קיל"},
        hard_case{"letters that number items and clauses, typed", "is_list_letter decide", true, false,
                  "d/ vdsru, fkkhu,\nxgh; t/ ak vjue\n(s) ,btho buxpho\nrucry d/ ehk",
                  "ג. הגדרות כלליות\nסעיף א. של החוק\n(ד) תנאים נוספים\nרוברט ג. קיל"},
        hard_case{"endings after a slash", "gender_ending joined", false, false, "cxey yeth/z e terl/z\nzo/i ym ltxiqh antz/ez",
                  "דרוש שופט/ת ו פועל/ת\nתן/י שם לפריסט במפת/ות"},
        hard_case{"endings after a slash, typed", "gender_ending", true, false, "srua aupyq, u pugkq,\n,iqh ao kptho cnp,qu,",
                  "דרוש שופט/ת ו פועל/ת\nתן/י שם לפאים במפת/ות"},
        hard_case{"the comma's key after a number in Hebrew, an apostrophe in English or closing a quote", "comma_key_after_number decide", true, false,
                  "vev 20' 30 tu 40\nit is 20' long\nvgrl `-1' nbyrk '0'", "הקה 20, 30 או 40\nit is 20' long\nהערך `-1' מנטרל '0'"},
        hard_case{"the apostrophe's key closing a quoted placeholder", "comma_key_after_number", true, false,
                  "vprhy '$1' bnje\nvgcr, t, '%1' tk '%2'", "הפריט '$1' נמחק\nהעברת את '%1' אל '%2'"},
        hard_case{"a comma after a number in 7-bit text", "marks_by_number", false, false, "dxwd 20, 30 `e 40", "הרקה 20, 30 או 40"},
        hard_case{"visual order reads Hebrew words from their end", "learn", false, true, "uaewd ly mely",
                  "ץבוקה לש םולש"}),
    // What the case is, in its words: apostrophes left out and any other run of marks and blanks
    // an underscore, so that "a longer tag's name alone in angles" is a_longer_tags_name_alone_in_angles.
    [](const testing::TestParamInfo<hard_case>& p) {
        std::string name;
        // "a range and a date's pattern, typed" becomes a_range_and_a_dates_pattern_typed: the
        // comma adds an underscore, and the blank after it adds none, because the name ends in one
        // by then. gtest accepts letters, digits and underscores, and refuses a name that two rows
        // share.
        for (const char* c = p.param.what; *c; ++c) {
            // The cast is needed because isalnum is undefined for a negative char other than EOF.
            if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
            else if (*c != '\'' && !name.empty() && name.back() != '_') name += '_';
        }
        while (!name.empty() && name.back() == '_') name.pop_back();
        return name;
    });

}  // namespace

namespace {

// Hebrew words run together at a full stop stay as typed, as a file name would; the one after
// the stop is no Latin name for that.
TEST(HardWordsAlone, AHebrewWordAfterAStopWithoutABlankIsNoName) {
    jumble_decoder decoder(seven_bit_reading, false);
    std::string out;
    // Read for what the decoder might remember from it: lim after the stop must not be kept as a
    // Latin name. Its output is cleared, since recover_line appends and just the second line is
    // compared.
    decoder.recover_line("ylem.lim\n", out);
    out.clear();
    // lim is lamed, yod and final mem in 7-bit Hebrew; had it been kept as a name, it would come
    // out here as lim.
    decoder.recover_line("dlkpe lim\n", out);
    EXPECT_EQ(as_utf8(out), "הלכנו לים\n");
}

}  // namespace

namespace {

// The prefixes' fingerprints are made in one pass over the word: each must be what looking up
// the rest of the word on its own finds.
TEST(GuessModel, PrefixesStrippedInOnePassAgreeWithLookingUpTheRest) {
    const std::string joining = "\xE5\xE4\xE1\xEB\xEC\xEE\xF9";  // vav he bet kaf lamed mem shin
    // The words go from four letters down to a lone alef, so that the rule that two letters must
    // remain after a prefix is tried at its edge.
    const std::string words[] = {"\xF9\xEC\xE5\xED", "\xF7\xE5\xE1\xF5", "\xF1\xF4\xF8", "\xE1\xE9\xFA", "\xEC\xE0",
                                 "\xE9\xE5\xED", "\xEE\xE4", "\xE0"};
    // The seed is fixed, and the numbers are used by remainder and not through a distribution,
    // whose results may differ between libraries; so the same 5,000 words are tried on each
    // platform.
    std::mt19937 random(11);
    std::size_t prefixed = 0;
    for (int round = 0; round < 5000; ++round) {
        std::string iso;
        // 0 to 4 letters, one more than the three that may be taken off, so that a front too long
        // to strip comes up too.
        const int fronts = static_cast<int>(random() % 5);
        for (int k = 0; k < fronts; ++k) iso += joining[random() % joining.size()];
        iso += words[random() % std::size(words)];
        // The whole word is looked up first, since a word that is listed itself stays listed::yes
        // however it begins. An answer of with_prefix is set back to no here and has to be found
        // again by the loop, so the function is not checked against itself.
        listed want = hebrew_listed(iso) == listed::yes ? listed::yes : listed::no;
        // Takes off one to three letters, as long as two or more remain and the last one taken may
        // join a word. With vav and he before the four letters of the first word, the last 5 are
        // looked up and, if they are not listed, the last 4, which are that word. A letter that
        // cannot join ends the search. For the lone alef 1 + 2 is more than 1, so nothing is
        // tried.
        for (std::size_t front = 1; want == listed::no && front <= 3 && front + 2 <= iso.size() && joins_front(iso[front - 1]); ++front)
            if (hebrew_listed(iso.substr(front)) == listed::yes) want = listed::with_prefix;
        prefixed += want == listed::with_prefix;
        ASSERT_EQ(hebrew_listed(iso), want) << testing::PrintToString(iso);
    }
    // Guards the test itself: were few words found by their prefix, the loop would agree mostly on
    // yes and no and prove little. More than a fifth of the 5,000 must be.
    EXPECT_GT(prefixed, 1000u);
}

}  // namespace
