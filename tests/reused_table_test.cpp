#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>

#include "convert/guess/reused_table.h"
#include "tests/case_names.h"

namespace zefta {
namespace {

constexpr std::size_t table_size = 1024;

struct written_runs {
    const char* name;
    std::size_t runs;   // of two entries each, all over the table
};

void PrintTo(const written_runs& r, std::ostream* os) { *os << r.name; }

class ReusedTables : public ::testing::TestWithParam<written_runs> {};

// What one user of a table wrote is gone for the next, whether the runs written were few enough
// to clear one by one or so many that the whole table is cleared; a table of another size is
// made anew.
TEST_P(ReusedTables, StartEmptyForTheNext) {
    reused_table<std::uint32_t> table;
    table.make_empty(table_size);
    for (std::size_t n = 0; n < GetParam().runs; ++n) {
        const std::size_t at = (n * 97) % (table_size - 1);
        table.will_write(at, 2);
        table[at] = table[at + 1] = static_cast<std::uint32_t>(n + 1);
    }
    reused_table<std::uint32_t> next;
    next.swap(table);
    next.make_empty(table_size);
    for (std::size_t at = 0; at < table_size; ++at) ASSERT_EQ(next[at], 0u) << at;
    next.make_empty(table_size / 2);
    EXPECT_EQ(next.size(), table_size / 2);
    for (std::size_t at = 0; at < table_size / 2; ++at) ASSERT_EQ(next[at], 0u) << at;
    EXPECT_TRUE(table.empty());
}

INSTANTIATE_TEST_SUITE_P(Runs, ReusedTables,
                         ::testing::Values(written_runs{"none", 0}, written_runs{"one", 1},
                                           written_runs{"just_below_the_share_listed", table_size / 16 - 1},
                                           written_runs{"at_the_share_listed", table_size / 16},
                                           written_runs{"all_over", table_size}),
                         zefta_test::case_names);

}  // namespace
}  // namespace zefta
