/*
 * Runs one table row: puts its input in a file, gives the program that file's path for FILE, and
 * compares what comes back.
 */
#include "tests/run_case.h"

#include <gtest/gtest.h>

namespace zefta_test {

void expect_run(const run_case& c) {
    std::vector<std::string> args = c.args;
    const std::string file = file_with(c.input);
    for (std::string& a : args)
        if (a == "FILE") a = file;
    const outcome o = run_zefta(args);
    // substr(4) drops just the word FILE and keeps the colon after it.
    EXPECT_EQ(o.out, c.out.starts_with("FILE: ") ? file + c.out.substr(4) : c.out);
    EXPECT_EQ(o.err, c.err);
    EXPECT_EQ(o.status, c.status);
}

}  // namespace zefta_test
