// Runs the built program and captures exactly what it writes and how it ends.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace zefta_test {

struct outcome {
    std::string out;
    std::string err;
    int status;  // the exit status, or 128 + the signal that ended it
};

struct redirect {
    std::string stdin_path;   // empty: /dev/null
    bool stdin_socket = false;  // the file's bytes come through a socket instead (keep them small)
    std::string stdout_path;  // empty: captured
    bool close_stdout = false;
    bool nonblocking_stdout = false;  // the captured pipe, as a program that shares it may leave it
};

outcome run_zefta(const std::vector<std::string>& args, const redirect& r = {});

// Runs a shell command in which $ZEFTA names the built program.
outcome run_shell(const std::string& command);

std::string read_file(const std::string& path);

// A file of these bytes in the running test's own temporary folder, which is removed when
// the test ends, passed or failed.
std::string file_with(const std::string& bytes);

std::string bytes_of(std::initializer_list<int> values);

// Every byte value 0-255 once, in order.
std::string all_bytes();

}  // namespace zefta_test
