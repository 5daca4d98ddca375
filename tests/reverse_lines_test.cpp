// Mode r through the built program, and its block loop against a plain reference.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "convert/maps/reverse_lines.h"
#include "tests/case_names.h"
#include "tests/reference.h"
#include "tests/run_zefta.h"

using namespace zefta_test;

namespace {

// Without a PrintTo that argument-dependent lookup finds, gtest would show a failing row as the
// raw bytes of the struct.
struct reverse_case {
    const char* what;
    // Held as std::string because a zero byte can be data: the comparison covers the whole length,
    // where a C string would stop at the zero.
    std::string in, out;
};

void PrintTo(const reverse_case& c, std::ostream* os) { *os << c.what; }

class ReverseLines : public testing::TestWithParam<reverse_case> {};

TEST_P(ReverseLines, WritesEachChunkReversed) {
    outcome o = run_zefta({"r", file_with(GetParam().in)});
    EXPECT_EQ(o.out, GetParam().out);
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(o.status, 0);
}

std::string joined(std::initializer_list<std::string> parts) {
    std::string s;
    for (const std::string& p : parts) s.append(p);
    return s;
}

// One byte short of a full chunk, so "a" and x78 fill exactly 79. With "\n" after them the line
// feed falls into a chunk of its own and stays last; with "y\n" the second chunk is two bytes and
// comes out as "\ny".
const std::string x78(78, 'x');

INSTANTIATE_TEST_SUITE_P(
    Cases, ReverseLines,
    testing::Values(reverse_case{"empty file", "", ""},
                    reverse_case{"one line", "abc\n", "\ncba"},
                    reverse_case{"a DOS line", "abc\r\n", "\n\rcba"},
                    reverse_case{"no line feed at the end", "ab\ncd", "\nbadc"},
                    reverse_case{"79 bytes and a line feed", joined({"a", x78, "\n"}), joined({x78, "a\n"})},
                    reverse_case{"80 bytes and a line feed", joined({"a", x78, "y\n"}), joined({x78, "a\ny"})},
                    reverse_case{"100 bytes and a line feed", joined({std::string(79, 'a'), std::string(21, 'b'), "\n"}),
                                 joined({std::string(79, 'a'), "\n", std::string(21, 'b')})},
                    reverse_case{"percent signs are data", "%s %n %%\n", "\n%% n% s%"},
                    reverse_case{"Hebrew in both codings", bytes_of({128, 154, 224, 250, 10}),
                                 bytes_of({10, 250, 224, 154, 128})},
                    reverse_case{"a zero byte is data", bytes_of({'a', 0, 'b', 10, 'c'}), bytes_of({10, 'b', 0, 'a', 'c'})},
                    reverse_case{"empty lines", "\n\n\nab\n\n", "\n\n\n\nba\n"}),
    case_names);

// Adds whole lines until total is reached, so the result may be longer than asked. The random
// bytes include line feeds, which split some lines further.
std::string random_lines(std::mt19937& rng, std::size_t total) {
    std::string s;
    while (s.size() < total) {
        // lengths of every size up to well past the chunk limit, some of them CR LF lines
        const std::size_t len = rng() % 4 == 0 ? rng() % 400 : rng() % 120;
        for (std::size_t i = 0; i < len; ++i) s.push_back(static_cast<char>(rng() % 256));
        s += rng() % 5 == 0 ? "\r\n" : "\n";
    }
    return s;
}

TEST(ReverseLinesLarge, RandomLinesAcrossBlocksMatchTheReference) {
    std::mt19937 rng(11);
    // The tail has no line feed, so the last chunk is ended by the end of the input.
    const std::string in = random_lines(rng, 3 * zefta::block_size + 1234) + "no line feed at the end";
    outcome o = run_zefta({"r", file_with(in)});
    // Compared inside EXPECT_TRUE so that a mismatch doesn't print the whole binary text; the size
    // check then tells whether bytes were lost or added.
    EXPECT_TRUE(o.out == reference_reverse(in));
    EXPECT_EQ(o.out.size(), in.size());
}

TEST(ReverseLinesLarge, ShortReadsOfEverySizeMatchTheReference) {
    std::mt19937 rng(12);
    const std::string in = random_lines(rng, 20000);
    // Sizes just below, at and above the 79-byte chunk limit, and one larger than the 200-byte
    // buffers.
    for (std::size_t piece : {1u, 2u, 78u, 79u, 80u, 333u}) {
        std::size_t at = 0;
        std::string out;
        // Two full chunks take 158 of the 200 bytes, so a long line leaves part of a chunk at the
        // buffer's end.
        std::vector<unsigned char> in_buf(200), out_buf(200);
        zefta::reverse_stream(
            in_buf.data(), out_buf.data(), in_buf.size(),
            [&](unsigned char* buf, std::size_t room) {
                // Never more than what is left, so at can't pass the end; once all is handed out
                // this returns 0, the end of the input.
                const std::size_t n = std::min({room, piece, in.size() - at});
                std::copy_n(in.data() + at, n, buf);
                at += n;
                return n;
            },
            [&](const unsigned char* data, std::size_t n) { out.append(reinterpret_cast<const char*>(data), n); });
        EXPECT_TRUE(out == reference_reverse(in)) << piece;
    }
}

// On POSIX systems a directory can be opened for reading and only the read fails, so checking the
// open alone would miss this case.
TEST(ReverseLinesFailures, ADirectoryCannotBeRead) {
    outcome o = run_zefta({"r", "/"});
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err, "Can't read file /\n");
    EXPECT_EQ(o.status, 1);
}

}  // namespace
