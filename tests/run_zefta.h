// Runs the built program and captures exactly what it writes and how it ends.
#pragma once

#include <cstdint>
#include <filesystem>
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
    bool stdin_pipe = false;    // the file's bytes come through a pipe instead
    bool stdin_terminal = false;  // a terminal that nobody types into (POSIX only)
    std::string stdout_path;  // empty: captured
    // how stdout_path is opened: emptied; for appending only; kept and written from its end,
    // as cmd's >> does it; or kept and written from its start, as the shell's 1<> does it
    enum class opening { emptied, appending, at_end, kept } stdout_opening = opening::emptied;
    bool close_stdout = false;
    std::uint64_t file_size_limit = 0;  // bytes a file may grow to; 0 for none (POSIX only)
    bool nonblocking_stdout = false;  // the captured pipe, as a program that shares it may leave it
};

outcome run_zefta(const std::vector<std::string>& args, const redirect& r = {});

// Runs another program built for the target, such as an installed copy of ZEFTA.
outcome run_built(const std::string& program, const std::vector<std::string>& args, const redirect& r = {});

// Runs a shell command in which $ZEFTA names the built program.
outcome run_shell(const std::string& command);

// The tests that need Linux (a POSIX shell and its tools, /dev/full, dpkg) skip elsewhere.
#if defined(__linux__)
inline constexpr bool on_linux = true;
#define ZEFTA_NEEDS_LINUX(why) static_cast<void>(0)
#else
inline constexpr bool on_linux = false;
#define ZEFTA_NEEDS_LINUX(why) GTEST_SKIP() << "needs Linux: " << why
#endif

// A memory limit set with ulimit binds the program alone only where no emulator runs it and no
// sanitizer reserves its own memory.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool sanitized = true;
#else
inline constexpr bool sanitized = false;
#endif
#define ZEFTA_NEEDS_OWN_MEMORY_LIMIT()                                                         \
    do {                                                                                      \
        ZEFTA_NEEDS_LINUX("ulimit");                                                          \
        constexpr const char* emulator_words[] = {ZEFTA_EMULATOR nullptr};                    \
        if (std::size(emulator_words) > 1) GTEST_SKIP() << "an emulator takes more memory than is allowed"; \
        if (zefta_test::sanitized) GTEST_SKIP() << "a sanitizer takes more memory than is allowed"; \
    } while (false)

// A UTF-8 name as the platform's file functions take it.
std::filesystem::path native_path(const std::string& utf8);

std::string read_file(const std::string& path);

// A file of these bytes in the running test's own temporary folder, which is removed when
// the test ends, passed or failed.
std::string file_with(const std::string& bytes);

std::string bytes_of(std::initializer_list<int> values);

// Every byte value 0-255 once, in order.
std::string all_bytes();

}  // namespace zefta_test
