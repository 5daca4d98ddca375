// The expanded help and the Hebrew types page through the built program.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "tests/run_zefta.h"

using namespace zefta_test;

namespace {

// The codes are written as single raw bytes, not as UTF-8: {224, 225} gives the bytes E0 E1, then
// the label and a line feed.
std::string raw_row(std::initializer_list<int> codes, const char* label) { return bytes_of(codes) + label + "\n"; }

// In both rows of codes a letter comes before its final form, the reverse of their numeric order:
// 139 before 138, and 235 before 234. The two keyboard rows below keep the same columns, so a
// change of order has to be made in all four. The last line has no line feed.
const std::string expanded_help =
    "\n_______________________________________________________\n"
    "ZEFTA version 2.0, released 22 December 2026\n"
    "Convert Hebrew text PC mapping methods\n"
    "ZEFTA [arg] [filename] >stdout\n"
    "ZEFTA  i   converts ISO => DOS\n"
    "ZEFTA  d   converts DOS => ISO\n"
    "ZEFTA  p   converts PC  => ISO\n"
    "ZEFTA  k/K  ISRAELI Keyboard  => ISO/DOS\n"
    "ZEFTA  e/E  ENGLISH PHONETICS => ISO/DOS\n"
    "ZEFTA  q/Q  ENGLISH PHONETICS <= ISO/DOS\n"
    "ZEFTA  x/X  ISO/DOS to=> EXPANDED phonetics (No Undo)\n"
    "ZEFTA  t    toggles HEBREW letters only DOS><ISO\n"
    "ZEFTA  v    VOID (Tests Standard Output ONLY)\n"
    "--------------------------------------------------------\n"
    "ALEPH-TAV order. with Sofit letters. See Zefta.Gif\n" +
    raw_row({128, 129, 130, 131, 132, 133, 134, 135, 136, 137, 139, 138, 140, 142,
             141, 144, 143, 145, 146, 148, 147, 150, 149, 151, 152, 153, 154},
            " DOS Hebrew  ascii 128-154") +
    raw_row({224, 225, 226, 227, 228, 229, 230, 231, 232, 233, 235, 234, 236, 238,
             237, 240, 239, 241, 242, 244, 243, 246, 245, 247, 248, 249, 250},
            " ISO Hebrew  ascii 224-250") +
    "tcdsvuzjyhflknobixgp;m.era, Phonetic Israeli-Keyboard\n"
    // het shows j, the key that mode e turns into het
    "abgdhwzjfyk]lm\\n}oup[x{qrct Phonetic English-Keyboard\n"
    "                            MUST USE DOS Hebrew font to view\n"
    "\nZEFTA ? for Help, ZEFTA h for PC Hebrew Types";

TEST(ExpandedHelp, IsShownWholeWhateverFollows) {
    // The name of a missing file must bring no error, and neither may a letter after the question
    // mark or extra arguments.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"?"}, {"?", "no such file"}, {"?x", file_with("abc")}, {"?", "a", "b"}}) {
        outcome o = run_zefta(args);
        EXPECT_EQ(o.out, expanded_help);
        EXPECT_EQ(o.err, "");
        EXPECT_EQ(o.status, 0);
    }
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(HebrewTypes, FixedLinesAndTheShapeOfTheFreeOnes) {
    outcome o = run_zefta({"h"});
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(o.status, 0);
    const std::string closing = "\n\nZEFTA ? for Help, ZEFTA h for PC Hebrew Types";
    // Stops the test here if the output is too short, since the unsigned subtraction below would
    // wrap round and substr would throw.
    ASSERT_GT(o.out.size(), closing.size());
    EXPECT_EQ(o.out.substr(o.out.size() - closing.size()), closing);

    // The first line feed of the closing ends the last line of the page, so the cut text has none
    // at its end. std::getline still gives that line, and 22 is the count without the closing.
    const std::vector<std::string> lines = lines_of(o.out.substr(0, o.out.size() - closing.size()));
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_EQ(lines[0], std::string(72, '_'));
    EXPECT_EQ(lines[1], std::string(20, ' ') + "ABOUT HEBREW E-MAIL");
    EXPECT_EQ(lines[2], "PC Hebrew: aleph is ascii 128, and Hebrew goes up from there.");
    EXPECT_EQ(lines[6], "ISO Hebrew: aleph is ascii 224, and alphabet goes up from there.");
    EXPECT_EQ(lines[13], "OLD PC Hebrew: this is 7-bit, and obsolete, as it occupies essentially");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // These five were compared word for word above, which leaves 17 lines to check by their
        // shape.
        if (i <= 2 || i == 6 || i == 13) continue;
        const std::string& line = lines[i];
        // Searching backwards from position 0 can match at the start alone, so this asks whether
        // the line begins with eight spaces.
        EXPECT_EQ(line.rfind(std::string(8, ' '), 0), 0u) << i;
        ASSERT_GT(line.size(), 8u) << i;
        EXPECT_NE(line[8], ' ') << i;
        // A byte above 127 fails whether char is signed or not: it is either below 32 or not below
        // 127.
        for (char c : line) EXPECT_TRUE(c >= 32 && c < 127) << i;
    }
}

TEST(HebrewTypes, OnlyTheFirstLetterCountsAndNoFileIsOpened) {
    // The plain run is the reference, so this test holds whatever the page says.
    const std::string page = run_zefta({"h"}).out;
    for (const auto& args : std::vector<std::vector<std::string>>{{"help"}, {"h", "no such file"}}) {
        outcome o = run_zefta(args);
        EXPECT_EQ(o.out, page);
        EXPECT_EQ(o.err, "");
        EXPECT_EQ(o.status, 0);
    }
}

TEST(Screens, AFailedWriteIsReported) {
    for (const char* letter : {"?", "h"}) {
        for (bool closed : {false, true}) {
            // /dev/full opens normally and fails each write for want of space, which a closed
            // output can't show. The closed case runs on every platform.
            if (!closed && !on_linux) continue;  // /dev/full
            redirect r;
            r.close_stdout = closed;
            if (!closed) r.stdout_path = "/dev/full";
            outcome o = run_zefta({letter}, r);
            EXPECT_EQ(o.err, "Can't write standard output\n") << letter;
            EXPECT_EQ(o.status, 1) << letter;
        }
    }
}

}  // namespace
