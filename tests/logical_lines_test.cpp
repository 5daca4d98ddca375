// Mode l through the built program, and its block loop against a plain per-line reference.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "convert/logical/logical_lines.h"
#include "tests/case_names.h"
#include "tests/reference.h"
#include "tests/run_zefta.h"

using namespace zefta_test;

namespace {

// One row of the table: visual is written to a file and given to mode l, and logical is the exact
// output expected, line ends included. The rows are brace-initialised, so the order of the fields
// matters.
struct logical_case {
    const char* what;
    std::string visual, logical;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. Without it a failure would dump the raw bytes of the struct.
void PrintTo(const logical_case& c, std::ostream* os) { *os << c.what; }

class LogicalLines : public testing::TestWithParam<logical_case> {};

// The whole output is compared as std::string, so zero bytes and a lacking last line feed count
// too. An empty file must also end with status 0 and no message.
TEST_P(LogicalLines, GivesTheLogicalOrder) {
    outcome o = run_zefta({"l", file_with(GetParam().visual)});
    EXPECT_EQ(o.out, GetParam().logical);
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(o.status, 0);
}

// At least 1000 bytes past one block, so a line that holds it can't be seen whole in a single
// block.
const std::string long_latin(zefta::block_size + 1000, 'a');

// Visual forms as fribidi gives them for the logical lines, where a case has a Hebrew letter.
INSTANTIATE_TEST_SUITE_P(
    Cases, LogicalLines,
    testing::Values(
        logical_case{"numbers with separators, a date, a time and a percentage",
                     "החנה 50%-ו 1,234.56 םוכס ,22/12/2026 םויב 12:30 העש\n",
                     "שעה 12:30 ביום 22/12/2026, סכום 1,234.56 ו-50% הנחה\n"},
        logical_case{"signs before numbers", "972+ וא 03-1234567 ןופלט\n", "טלפון 03-1234567 או +972\n"},
        logical_case{"a terminator beside a number", "ח\"ש 5-ו $100 ריחמ\n", "מחיר $100 ו-5 ש\"ח\n"},
        logical_case{"a Latin phrase between Hebrew words", "השדח Warty Warthog הסרג\n", "גרסה Warty Warthog חדשה\n"},
        logical_case{"a quoted phrase before a number", "\"Warty Warthog\" 4.10 וטנובוא\n",
                     "אובונטו 4.10 \"Warty Warthog\"\n"},
        logical_case{"a number after a word, where the visual form fits both, stays after it", "MPEG-4 עמש\n",
                     "שמע MPEG-4\n"},
        logical_case{"brackets around Hebrew are mirrored, around Latin kept",
                     "<y> וא {x} [ישאר] (readme.txt) ץבוק\n", "קובץ (readme.txt) [ראשי] {x} או <y>\n"},
        logical_case{"a bracket pair around a Latin phrase", "ןשי (Hello world) ךמסמ\n", "מסמך (Hello world) ישן\n"},
        logical_case{"a bracket pair around Hebrew after a Latin word", "שדח (64 הסרג) Firefox\n",
                     "Firefox (גרסה 64) חדש\n"},
        logical_case{"brackets between Hebrew words", "ד (ג) בא\n", "אב (ג) ד\n"},
        logical_case{"combining points stay after their letter", "abc םוֹלשָׁ\n", "שָׁלוֹם abc\n"},
        logical_case{"a tab is a break between runs", "b c\tא\n", "א\tb c\n"},
        logical_case{"a line of Latin only is left alone", "abc (def) 1.5!\n", "abc (def) 1.5!\n"},
        logical_case{"an empty line and an empty file", "\n\nבא\n\n", "\n\nאב\n\n"},
        logical_case{"nothing at all", "", ""},
        logical_case{"a DOS line end stays at the end", "בא abc\r\nדג\r\n", "abc אב\r\nגד\r\n"},
        logical_case{"no line feed at the end", "בא\nדג 12", "אב\n12 גד"},
        logical_case{"a carriage return at the very end stays there", "בא\r", "אב\r"},
        logical_case{"a line longer than a block", long_latin + " בא\n", "אב " + long_latin + "\n"},
        logical_case{"ISO Hebrew", bytes_of({'1', '2', ' ', 0xE1, 0xE0, ' ', '(', 'x', ')', 10}),
                     bytes_of({'(', 'x', ')', ' ', 0xE0, 0xE1, ' ', '1', '2', 10})},
        logical_case{"PC Hebrew", bytes_of({'(', 0x81, 0x80, ')', 10}), bytes_of({'(', 0x80, 0x81, ')', 10})},
        logical_case{"a byte past ASCII that is no letter is a neutral, not mirrored",
                     bytes_of({0xAB, 'b', ' ', 0xE0, 10}), bytes_of({0xE0, ' ', 'b', 0xAB, 10})},
        logical_case{"each line in its own coding", bytes_of({0xE1, 0xE0, 10}) + "בא\n", bytes_of({0xE0, 0xE1, 10}) + "אב\n"},
        logical_case{"a line that is no valid UTF-8 is read as 8-bit", "\xd7\x90\x80\x81 x\n", "x \x81\x80\x90\xd7\n"},
        logical_case{"a byte order mark stays at the start", "\xef\xbb\xbf" "abc בא\nדג\n", "\xef\xbb\xbfאב abc\nגד\n"},
        logical_case{"a byte order mark before a line longer than a block", "\xef\xbb\xbf" + long_latin + " בא\n",
                     "\xef\xbb\xbfאב " + long_latin + "\n"},
        logical_case{"a zero byte is data", bytes_of({'a', 0, 0xE0, 10}), bytes_of({0xE0, 0, 'a', 10})}),
    case_names);

// Lines of Hebrew with Latin words, numbers, dates, times, brackets, file names and addresses,
// in the visual form fribidi gives them (tests/logical/make_visual).
TEST(LogicalLinesSample, GivesBackTheOriginalInEveryCoding) {
    const std::string dir = std::string(ZEFTA_SOURCE_DIR) + "/tests/logical/";
    for (const char* coding : {"utf8", "iso", "pc"}) {
        outcome o = run_zefta({"l", dir + "visual." + coding});
        // Compared with EXPECT_TRUE, so that a mismatch prints the coding and not two whole files.
        EXPECT_TRUE(o.out == read_file(dir + "sample." + coding)) << coding;
        EXPECT_EQ(o.err, "") << coding;
        EXPECT_EQ(o.status, 0) << coding;
    }
}

TEST(LogicalLinesLarge, AHundredMegabyteLineIsConvertedWhole) {
    ZEFTA_NEEDS_LINUX("shell pipelines into cksum");
    // a Hebrew letter and a blank before 100 MB of Latin: logically they come after it
    const std::string latin = "head -c 100000000 /dev/zero | tr '\\0' a";
    // Two pipelines run in turn: the first cksum line is for the program's output, the second for
    // the expected bytes. Both streams hold 100,000,003 bytes: the letter (octal 340, 0xE0), the
    // blank, the Latin and the line feed. Only the checksums come back, so the test never holds
    // the line itself.
    outcome o = run_shell("{ printf '\\340 '; " + latin + "; printf '\\n'; } | \"$ZEFTA\" l - | cksum; " +
                          "{ " + latin + "; printf ' \\340\\n'; } | cksum");
    EXPECT_EQ(o.status, 0);
    const std::size_t first_end = o.out.find('\n');
    // Has to stop the test: npos + 1 wraps to 0, and the two halves below would then mean nothing.
    ASSERT_NE(first_end, std::string::npos);
    EXPECT_EQ(o.out.substr(0, first_end + 1), o.out.substr(first_end + 1));
}

// Pieces that the rules tell apart: letters of both 8-bit codings and of UTF-8, a combining
// point, digits, separators, brackets and quotation marks.
const std::vector<std::string> utf8_pieces = {"\xd7\x90\xd7\x91", "\xd6\xb8", "abc", "12", "4.10", ",", "-", "$", "%",
                                              " ", "  ", "(", ")", "[", "]", "\"", "'", "\t", "\r", std::string(1, '\0')};
// None of these is valid UTF-8 alone, so they push a line towards the 8-bit reading. A neighbour
// can still complete one: "\xd7" followed by "\xab" is a valid pair.
const std::vector<std::string> eight_bit_pieces = {"\xe0\xe1", "\x80\x81", "\xab", "\xff", "\xd7"};

// Builds whole lines until total is reached, so the result may run past it by part of the last
// line. Using % on mt19937 gives the same text for a seed with every standard library, which the
// distributions don't promise.
std::string random_visual_lines(std::mt19937& rng, std::size_t total, bool eight_bit) {
    std::string s;
    while (s.size() < total) {
        // About one line in five draws up to 399 pieces, enough to outgrow the 200-byte buffers
        // used below; the others have at most 19, and 0 gives an empty line.
        const std::size_t count = rng() % 5 == 0 ? rng() % 400 : rng() % 20;
        for (std::size_t i = 0; i < count; ++i) {
            // Both lists are drawn from as one range. With 20 UTF-8 pieces, pick 22 is
            // eight_bit_pieces[2]; without eight_bit the range ends at 19.
            const std::size_t pick = rng() % (utf8_pieces.size() + (eight_bit ? eight_bit_pieces.size() : 0));
            s += pick < utf8_pieces.size() ? utf8_pieces[pick] : eight_bit_pieces[pick - utf8_pieces.size()];
        }
        s += rng() % 5 == 0 ? "\r\n" : "\n";
    }
    return s;
}

TEST(LogicalLinesLarge, ShortReadsOfEverySizeMatchThePerLineReference) {
    std::mt19937 rng(13);
    const std::string in = random_visual_lines(rng, 30000, true) + "\xe0 no line feed at the end";
    const std::string expected = reference_logical(in);
    // Sizes around the 200-byte buffers: single bytes, one short of full, exactly full, and 333,
    // which room cuts down.
    for (std::size_t piece : {1u, 2u, 7u, 100u, 199u, 200u, 333u}) {
        std::size_t at = 0;
        std::string out;
        std::vector<unsigned char> in_buf(200), out_buf(200);
        zefta::logical_stream(
            in_buf.data(), out_buf.data(), in_buf.size(),
            [&](unsigned char* buf, std::size_t room) {
                // At the end of the input in.size() - at is 0, so the reader returns 0, its sign
                // that nothing is left.
                const std::size_t n = std::min({room, piece, in.size() - at});
                std::copy_n(in.data() + at, n, buf);
                at += n;
                return n;
            },
            [&](const unsigned char* data, std::size_t n) { out.append(reinterpret_cast<const char*>(data), n); });
        EXPECT_TRUE(out == expected) << piece;
    }
}

TEST(LogicalLinesLarge, ValidUtf8StaysValid) {
    std::mt19937 rng(14);
    const std::string in = random_visual_lines(rng, 30000, false);
    // A precondition: each piece is valid by itself, so any sequence of them is.
    ASSERT_TRUE(zefta::is_utf8(reinterpret_cast<const unsigned char*>(in.data()), in.size()));
    const std::string out = reference_logical(in);
    EXPECT_TRUE(zefta::is_utf8(reinterpret_cast<const unsigned char*>(out.data()), out.size()));
    // Reordering moves bytes, and a mirrored ASCII bracket is one byte like its partner, so the
    // length can't change.
    EXPECT_EQ(out.size(), in.size());
}

}  // namespace
