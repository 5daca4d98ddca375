#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

#include "convert/guess/jumble_reading.h"
#include "convert/guess/word_decision.h"
#include "tests/case_names.h"

namespace zefta {
namespace {

// 7-bit Hebrew with names of a program's files, the same name in lower case before the text
// writes it with capitals: what the start teaches changes how its first lines read.
constexpr std::string_view start =
    "dweau zlfi ,ygurc dweau zlu.\n"
    "the gitg window shows gitg and DWEAU\n"
    "dweau ygurc ,dlkpe lim ejfx\n";

struct handing_on {
    const char* name;
    bool judge_keys, judge_visual;  // how the judge reads the start
    bool keys, visual;              // how the reader does
    std::size_t size_off;           // the reader's start is this much longer
    bool lean;                      // the reader leans to Hebrew
    bool taken;
};

void PrintTo(const handing_on& h, std::ostream* os) { *os << h.name; }

class LearnedStart : public ::testing::TestWithParam<handing_on> {};

const jumble_reading& reading_of(bool keys) { return keys ? keyboard_reading : seven_bit_reading; }

// The lines of text recovered one after another, after the decoder has learned the start.
std::string read_after(jumble_decoder& decoder, std::string_view text) {
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t feed = text.find('\n', at);
        const std::size_t end = feed == std::string_view::npos ? text.size() : feed + 1;
        decoder.recover_line(text.substr(at, end - at), out);
        at = end;
    }
    return out;
}

// A reader takes what the judge of the start learned only where it would have learned the same
// by reading the start itself, and then reads the text as it would have.
TEST_P(LearnedStart, TakenWhereItWouldLearnTheSame) {
    const handing_on& h = GetParam();
    learned_start learned;
    {
        jumble_decoder judge(reading_of(h.judge_keys), h.judge_visual);
        read_after(judge, start);
        judge.keep_learned(learned, start.size());
    }
    jumble_decoder reader(reading_of(h.keys), h.visual);
    if (h.lean) reader.lean_to_hebrew(1);
    ASSERT_EQ(reader.take_learned(learned, start.size() + h.size_off), h.taken);
    if (!h.taken) return;
    jumble_decoder itself(reading_of(h.keys), h.visual);
    itself.learn_words(start);
    EXPECT_EQ(read_after(reader, start), read_after(itself, start));
    EXPECT_EQ(reader.counts().words, itself.counts().words);
    EXPECT_EQ(reader.counts().hebrew, itself.counts().hebrew);
}

INSTANTIATE_TEST_SUITE_P(Readings, LearnedStart,
                         ::testing::Values(handing_on{"the same reading", false, false, false, false, 0, false, true},
                                           handing_on{"keys the same way", true, false, true, false, 0, false, true},
                                           handing_on{"another order", false, false, false, true, 0, false, false},
                                           handing_on{"both visual", false, true, false, true, 0, false, true},
                                           handing_on{"another reading", false, false, true, false, 0, false, false},
                                           handing_on{"a longer start", false, false, false, false, 1, false, false},
                                           handing_on{"a reader that leans to Hebrew", false, false, false, false, 0, true, false}),
                         zefta_test::case_names);

// What is handed on is taken once.
TEST(LearnedStartOnce, TakenOnce) {
    learned_start learned;
    {
        jumble_decoder judge(seven_bit_reading, false);
        read_after(judge, start);
        judge.keep_learned(learned, start.size());
    }
    jumble_decoder first(seven_bit_reading, false), second(seven_bit_reading, false);
    EXPECT_TRUE(first.take_learned(learned, start.size()));
    EXPECT_FALSE(second.take_learned(learned, start.size()));
}

// A decoder that takes the tables of one that has ended, of another reading, reads as one with
// new tables: they start empty whether or not they were learned before.
TEST(SpareTables, StartEmpty) {
    for (const bool visual : {true, false}) {
        {
            jumble_decoder before(seven_bit_reading, visual);
            read_after(before, start);
        }
        jumble_decoder spare(seven_bit_reading, !visual);
        spare.learn_words(start);
        jumble_decoder fresh(seven_bit_reading, !visual);  // the spare tables are taken
        fresh.learn_words(start);
        EXPECT_EQ(read_after(spare, start), read_after(fresh, start)) << visual;
    }
}

}  // namespace
}  // namespace zefta
