#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>

#include "convert/guess/reused_table.h"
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

}  // namespace
}  // namespace zefta
