// The code-page modes t, d, i, p and v over every byte value, through the built program.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "tests/case_names.h"
#include "tests/run_zefta.h"

using namespace zefta_test;

namespace {

// Both ends belong to the range; a value outside it is returned as it is.
int shift_range(int b, int lo, int hi, int by) { return b >= lo && b <= hi ? b + by : b; }

// expected works on values from 0 to 255 and states the mapping apart from the program's own code.
struct code_page_mode {
    const char* letter;
    std::function<int(int)> expected;
};

// The ranges hold 27 values each. d and i move one range and leave the other, so d sends 128 to
// 224 and keeps 224 at 224; t and p swap two ranges, so t also sends 224 to 128, and p swaps 96
// with 224.
const code_page_mode code_page_modes[] = {
    {"d", [](int b) { return shift_range(b, 128, 154, 96); }},
    {"i", [](int b) { return shift_range(b, 224, 250, -96); }},
    {"t", [](int b) { return b >= 128 && b <= 154 ? b + 96 : shift_range(b, 224, 250, -96); }},
    {"p", [](int b) { return b >= 96 && b <= 122 ? b + 128 : shift_range(b, 224, 250, -128); }},
    {"v", [](int b) { return b; }},
};

std::string expected_output(const code_page_mode& m, const std::string& in) {
    std::string out;
    // b is unsigned, as a signed char would give 128 and above as negative numbers that match no
    // range.
    for (unsigned char b : in) out.push_back(static_cast<char>(m.expected(b)));
    return out;
}

void PrintTo(const code_page_mode& m, std::ostream* os) { *os << m.letter; }

class CodePage : public testing::TestWithParam<code_page_mode> {};

TEST_P(CodePage, MapsEveryByteValue) {
    const std::string in = all_bytes();
    outcome o = run_zefta({GetParam().letter, file_with(in)});
    EXPECT_EQ(o.out, expected_output(GetParam(), in));
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(o.status, 0);
}

TEST_P(CodePage, EmptyInputGivesEmptyOutput) {
    outcome o = run_zefta({GetParam().letter, file_with("")});
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.status, 0);
}

TEST_P(CodePage, LargeRandomInputAcrossBlocks) {
    std::mt19937 rng(7);
    // The odd 77 bytes leave a last block that is not full.
    std::string in(3 * 128 * 1024 + 77, '\0');
    // The fixed seed gives the same bytes on every run, so a failure can be repeated; the cast
    // keeps the low byte of each number.
    for (char& c : in) c = static_cast<char>(rng());
    outcome o = run_zefta({GetParam().letter, file_with(in)});
    EXPECT_TRUE(o.out == expected_output(GetParam(), in));
    EXPECT_EQ(o.out.size(), in.size());
}

TEST_P(CodePage, ReadsFromAPipeAsFromAFile) {
    const std::string in = all_bytes();
    redirect r;
    r.stdin_path = file_with(in);
    r.stdin_pipe = true;
    outcome o = run_zefta({GetParam().letter, "-"}, r);
    EXPECT_EQ(o.out, expected_output(GetParam(), in));
}

INSTANTIATE_TEST_SUITE_P(Modes, CodePage, testing::ValuesIn(code_page_modes), case_names);

struct exact_case {
    const char* letter;
    std::string in, out;
};

// The values at and just past the ends of each range. In the row for p, abc is 97 to 99 and
// becomes 225 to 227, while capitals and digits lie below 96 and stay.
TEST(CodePage, EdgeBytes) {
    const exact_case cases[] = {
        {"d", bytes_of({128, 154, 155, 224, 250}), bytes_of({224, 250, 155, 224, 250})},
        {"i", bytes_of({224, 250, 251, 128, 154}), bytes_of({128, 154, 251, 128, 154})},
        {"t", bytes_of({128, 224}), bytes_of({224, 128})},
        {"p", "abc" + bytes_of({224, 250}) + "AZ09", bytes_of({225, 226, 227, 96, 122}) + "AZ09"},
        {"d", bytes_of({255}), bytes_of({255})},
        {"t", bytes_of({255}), bytes_of({255})},
        // 13 and 26 are data, not line ends or an end of file
        {"d", bytes_of({128, 13, 10, 26, 129, 0, 130}), bytes_of({224, 13, 10, 26, 225, 0, 226})},
    };
    for (const exact_case& c : cases) {
        outcome o = run_zefta({c.letter, file_with(c.in)});
        EXPECT_EQ(o.out, c.out) << c.letter;
        EXPECT_EQ(o.status, 0) << c.letter;
    }
}

// Holds only for modes that swap their ranges: p takes 97 to 225 and back to 97. d would fail, as
// its second run leaves 224 where 128 was.
TEST(CodePage, TogglingTwiceGivesTheInputBack) {
    const std::string in = all_bytes();
    for (const char* letter : {"t", "p"}) {
        outcome once = run_zefta({letter, file_with(in)});
        outcome twice = run_zefta({letter, file_with(once.out)});
        EXPECT_EQ(twice.out, in) << letter;
    }
}

}  // namespace
