// The letter table's invariants and look-ups, and the eight key modes through the built program.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "convert/maps/letter_table.h"
#include "tests/case_names.h"
#include "tests/run_zefta.h"

using namespace zefta;
using namespace zefta_test;

namespace {

// The columns written out in letter-index order, independently of the table.
const std::string israeli_keys = "tcdsvuzjyhlfkonibxg;p.mera,";
const std::string phonetic_keys = "abgdhwzjfy]kl\\m}nou[p{xqrct";
// Several letters share a key here, as k at 10 and 11 or z at 6, 21 and 22. Modes x and X
// therefore cannot be undone and have no place in the round trips below.
const std::string expanded = "`bgdhwzjfykklmmnns'ppzzqrst";

TEST(LetterTable, CodesFollowTheIndex) {
    for (std::size_t n = 0; n < letter_count; ++n) {
        // Each code is the index plus a fixed base, so the last letter, 26, has 250, 154 and 122.
        EXPECT_EQ(letter_table[n].iso, 224 + n);
        EXPECT_EQ(letter_table[n].pc, 128 + n);
        EXPECT_EQ(letter_table[n].old_pc, 96 + n);
    }
}

// A key used twice would leave the set smaller than the table. Without repeats, a key look-up has
// one answer, and the phonetic modes can be undone.
TEST(LetterTable, EachAssignmentHasDistinctPrintableKeys) {
    for (letter_column column : {&letter::israeli_key, &letter::phonetic_key}) {
        std::set<unsigned char> seen;
        for (const letter& l : letter_table) {
            EXPECT_GT(l.*column, 32);
            EXPECT_LT(l.*column, 127);
            seen.insert(l.*column);
        }
        EXPECT_EQ(seen.size(), letter_count);
    }
}

// Catches what the test above lets through: two letters with their keys exchanged are still
// distinct and printable.
TEST(LetterTable, ColumnsAreAsWrittenOut) {
    std::string israeli, phonetic, folded;
    for (const letter& l : letter_table) {
        israeli.push_back(static_cast<char>(l.israeli_key));
        phonetic.push_back(static_cast<char>(l.phonetic_key));
        folded.push_back(static_cast<char>(l.expanded_phonetic));
    }
    EXPECT_EQ(israeli, israeli_keys);
    EXPECT_EQ(phonetic, phonetic_keys);
    EXPECT_EQ(folded, expanded);
}

TEST(LetterTable, LookUps) {
    // Index 0 is a real letter, so a look-up has to tell it from no letter at all. The codes just
    // outside the range, such as 223 and 251, check both ends.
    EXPECT_EQ(iso_letter(224), 0u);
    EXPECT_EQ(iso_letter(250), 26u);
    EXPECT_FALSE(iso_letter(223));
    EXPECT_FALSE(iso_letter(251));
    EXPECT_EQ(pc_letter(128), 0u);
    EXPECT_EQ(pc_letter(154), 26u);
    EXPECT_FALSE(pc_letter(155));
    // h is yod on the Israeli layout and he in the phonetic assignment
    EXPECT_EQ(israeli_key_letter('h'), 9u);
    EXPECT_EQ(phonetic_key_letter('h'), 4u);
    EXPECT_FALSE(israeli_key_letter('q'));
    EXPECT_FALSE(phonetic_key_letter('e'));
    // These keys stand for the same letter in both assignments: z is 6, j is 7, p is 20 and r is
    // 24.
    for (char shared : {'z', 'j', 'p', 'r'})
        EXPECT_EQ(israeli_key_letter(static_cast<unsigned char>(shared)),
                  phonetic_key_letter(static_cast<unsigned char>(shared)));
    EXPECT_EQ(expanded_phonetic(0), '`');
    EXPECT_EQ(expanded_phonetic(18), '\'');
    EXPECT_EQ(letter_at(13).name, "mem sofit");
}

TEST(LetterTable, DisplayOrderPutsEachSofitAfterItsRegularForm) {
    const std::array<std::size_t, letter_count> order = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  11, 10, 12, 14,
                                                         13, 16, 15, 17, 18, 20, 19, 22, 21, 23, 24, 25, 26};
    // Five pairs change places: 10 and 11, 13 and 14, 15 and 16, 19 and 20, 21 and 22. In the rows
    // below, place 10 thus holds letter 11: key f on the Israeli layout and 128 + 11 = 139 in the
    // PC row.
    EXPECT_EQ(display_order, order);
    auto text = [](const display_row& row) { return std::string(row.begin(), row.end()); };
    EXPECT_EQ(text(israeli_row), "tcdsvuzjyhflknobixgp;m.era,");
    EXPECT_EQ(text(phonetic_row), "abgdhwzjfyk]lm\\n}oup[x{qrct");
    EXPECT_EQ(pc_row[10], 139);
    EXPECT_EQ(pc_row[11], 138);
    EXPECT_EQ(iso_row[26], 250);
}

// A key mode: the 27 bytes it reads, in letter-index order, and what each becomes.
struct key_mode {
    const char* letter;
    std::string reads;
    std::string writes;
};

std::string letters_from(int base) {
    std::string s;
    for (int n = 0; n < 27; ++n) s.push_back(static_cast<char>(base + n));
    return s;
}

const key_mode key_modes[] = {
    {"k", israeli_keys, letters_from(224)},  {"K", israeli_keys, letters_from(128)},
    {"e", phonetic_keys, letters_from(224)}, {"E", phonetic_keys, letters_from(128)},
    {"q", letters_from(224), phonetic_keys}, {"Q", letters_from(128), phonetic_keys},
    {"x", letters_from(224), expanded},      {"X", letters_from(128), expanded},
};

// Works out the result apart from the program's table. Each byte is looked up once in the input,
// so a byte just written is not mapped again. For mode k, h is at place 9 and becomes 224 + 9 =
// 233; a byte that is not in reads is copied.
std::string expected_output(const key_mode& m, const std::string& in) {
    std::string out;
    for (char c : in) {
        const std::size_t at = m.reads.find(c);
        out.push_back(at == std::string::npos ? c : m.writes[at]);
    }
    return out;
}

// The added word keeps the printed names of k and K apart by more than their case.
void PrintTo(const key_mode& m, std::ostream* os) { *os << m.letter << (m.letter[0] >= 'a' ? " lower" : " upper"); }

class KeyMode : public testing::TestWithParam<key_mode> {};

TEST_P(KeyMode, MapsExactlyItsTwentySevenBytes) {
    const std::string in = all_bytes();
    outcome o = run_zefta({GetParam().letter, file_with(in)});
    const std::string expected = expected_output(GetParam(), in);
    EXPECT_EQ(o.out, expected);
    EXPECT_EQ(o.status, 0);
    int changed = 0;
    // Keys lie below 127 and the Hebrew codes read or written here start at 128, so no mapped byte
    // can come out as itself in k, e, q, x or their capitals. The count is therefore exactly the
    // number of letters.
    for (std::size_t b = 0; b < 256; ++b) changed += expected[b] != in[b];
    EXPECT_EQ(changed, 27);
}

INSTANTIATE_TEST_SUITE_P(Modes, KeyMode, testing::ValuesIn(key_modes), case_names);

TEST(KeyMode, EdgeBytes) {
    // Besides mapped bytes, the cases hold neighbours that must stay: capital T in k, the unused
    // keys e, i, s and v in e, and in q and Q a Hebrew byte of the other coding.
    struct {
        const char* letter;
        std::string in, out;
    } cases[] = {
        {"k", "tcd,.T;", bytes_of({224, 225, 226, 250, 245, 'T', 243})},
        {"K", "tcd,", bytes_of({128, 129, 130, 154})},
        {"e", "\\m}neisvE[]{", bytes_of({237, 238, 239, 240, 'e', 'i', 's', 'v', 'E', 243, 234, 245})},
        {"q", bytes_of({224, 231, 249, 128}), bytes_of({'a', 'j', 'c', 128})},
        {"Q", bytes_of({128, 135, 153, 224}), bytes_of({'a', 'j', 'c', 224})},
        {"x", bytes_of({234, 235, 245, 246, 230, 224, 242}), "kkzzz`'"},
        {"X", bytes_of({138, 139, 146}), "kk'"},
        // Hebrew already in the text, line ends, digits and blanks stay
        {"k", bytes_of({128, 224, 13, 10, '1', ' '}), bytes_of({128, 224, 13, 10, '1', ' '})},
    };
    for (const auto& c : cases) {
        outcome o = run_zefta({c.letter, file_with(c.in)});
        EXPECT_EQ(o.out, c.out) << c.letter;
    }
}

// Every byte but those in the way of a round trip.
std::string all_bytes_except(const std::string& excluded) {
    std::string s;
    for (char c : all_bytes())
        if (excluded.find(c) == std::string::npos) s.push_back(c);
    return s;
}

// The bytes avoided are those the way back reads and the way there leaves alone. Byte 224 passes
// through e unchanged, and q would then turn it into the key a, so the text would not return to
// what it was.
TEST(KeyMode, PhoneticRoundTrips) {
    struct {
        const char* there;
        const char* back;
        std::string avoid;
    } trips[] = {
        {"e", "q", letters_from(224)},
        {"E", "Q", letters_from(128)},
        {"q", "e", phonetic_keys},
        {"Q", "E", phonetic_keys},
    };
    for (const auto& t : trips) {
        const std::string in = all_bytes_except(t.avoid);
        outcome there = run_zefta({t.there, file_with(in)});
        outcome back = run_zefta({t.back, file_with(there.out)});
        // Without this, two modes that changed nothing would pass as a perfect round trip.
        EXPECT_NE(there.out, in) << t.there;
        EXPECT_EQ(back.out, in) << t.there << t.back;
    }
}

}  // namespace
