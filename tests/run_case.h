// A table row that runs the built program on a fixture: its arguments, input and exact output.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "tests/run_zefta.h"

namespace zefta_test {

struct run_case {
    const char* what;
    std::vector<std::string> args;  // FILE stands for the fixture, in args and at the start of out
    std::string input, out, err;
    int status;
};

inline void PrintTo(const run_case& c, std::ostream* os) { *os << c.what; }

// Runs it on a file of its input and compares every byte written and the status.
void expect_run(const run_case& c);

}  // namespace zefta_test
