// The parts of the harness that differ by platform: starting a program, making a folder.
#pragma once

#include <string>
#include <vector>

#include "tests/run_zefta.h"

namespace zefta_test {

// words[0] is the program, looked up on the PATH where it names no folder.
outcome run_program(const std::vector<std::string>& words, const redirect& r);

// A new empty folder for the files of the tests.
std::string new_folder();

}  // namespace zefta_test
