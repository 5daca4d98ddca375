#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

#include "convert/guess/reused_table.h"
#include "convert/guess/weighed_letters.h"
#include "tests/case_names.h"

namespace zefta {
namespace {

constexpr std::size_t table_size = 1024;

struct table_users {
    const char* name;
    std::size_t first, second;  // the places each of two users writes, in turn
};

void PrintTo(const table_users& u, std::ostream* os) { *os << u.name; }

class ReusedTables : public ::testing::TestWithParam<table_users> {};

// Places spread over the table, a different one for each n below table_size.
std::size_t place(std::size_t n) { return (n * 97) % table_size; }

// Writes count places and reads them back, with the rest empty.
void write_and_read(reused_table<std::uint32_t>& table, std::size_t count, std::uint32_t base) {
    for (std::size_t n = 0; n < count; ++n) table.write(place(n)) = base + static_cast<std::uint32_t>(n);
    for (std::size_t n = 0; n < table_size; ++n) {
        const std::uint32_t* found = table.find(place(n));
        const std::uint32_t expected = n < count ? base + static_cast<std::uint32_t>(n) : 0;
        ASSERT_EQ(table[place(n)], expected) << n;
        ASSERT_EQ(found ? *found : 0, expected) << n;
    }
}

// What one user of a table wrote is gone for the next, and what each writes reads back, whether
// the table held its places packed, grew, was laid out whole, or was cleared place by place or
// whole; a table of another size is made anew.
TEST_P(ReusedTables, StartEmptyForTheNext) {
    reused_table<std::uint32_t> table;
    EXPECT_FALSE(table.made());
    table.make_empty(table_size);
    write_and_read(table, GetParam().first, 1);
    reused_table<std::uint32_t> next;
    next.swap(table);
    EXPECT_FALSE(table.made());
    next.make_empty(table_size);
    write_and_read(next, 0, 0);
    write_and_read(next, GetParam().second, 5000);
    next.make_empty(table_size);
    write_and_read(next, 0, 0);
    write_and_read(next, GetParam().first, 9000);
    next.make_empty(table_size / 2);
    for (std::size_t at = 0; at < table_size / 2; ++at) ASSERT_EQ(next[at], 0u) << at;
}

INSTANTIATE_TEST_SUITE_P(Users, ReusedTables,
                         ::testing::Values(table_users{"none", 0, 0}, table_users{"one", 1, 1},
                                           table_users{"packed", 30, 30}, table_users{"packed_and_grown", 60, 60},
                                           table_users{"whole", 200, 200},
                                           table_users{"whole_then_few_listed", 200, table_size / 16 - 1},
                                           table_users{"whole_then_past_the_share_listed", 200, table_size / 16 + 1},
                                           table_users{"all_over", table_size, table_size}),
                         zefta_test::case_names);

// Each word's weight is found again, whichever reading it was kept for, as the table grows; a word
// not kept, or kept for another reading, is not found.
TEST(WeighedLetters, FoundAgainAsTheTableGrows) {
    weighed_letters weights;
    const auto fingerprint = [](const std::string& word) {
        std::uint64_t h = 0xCBF29CE484222325ull;
        for (const unsigned char c : word) h = (h ^ c) * 0x100000001B3ull;
        return h;
    };
    constexpr int words = 3000;
    for (int n = 0; n < words; ++n) {
        const std::string word = "w" + std::to_string(n);
        weights.keep(1, word, fingerprint(word), {static_cast<std::int16_t>(n), n % 2 == 0, 0});
        if (n % 3 == 0) weights.keep(3, word, fingerprint(word), {static_cast<std::int16_t>(-n), false, 0});
    }
    for (int n = 0; n < words; ++n) {
        const std::string word = "w" + std::to_string(n);
        const weighed_letters::weight* w = weights.find(1, word, fingerprint(word));
        ASSERT_NE(w, nullptr) << word;
        EXPECT_EQ(w->sixteenths, n);
        EXPECT_EQ(w->listed, n % 2 == 0);
        const weighed_letters::weight* other = weights.find(3, word, fingerprint(word));
        ASSERT_EQ(other != nullptr, n % 3 == 0) << word;
        if (other) {
            EXPECT_EQ(other->sixteenths, -n);
        }
    }
    EXPECT_EQ(weights.find(1, "never", fingerprint("never")), nullptr);
}

}  // namespace
}  // namespace zefta
