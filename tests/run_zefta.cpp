/*
 * Starts programs for the tests and makes the files they read. A run of the built program goes
 * through run_built, which puts the emulator's words, where there are some, before the program and
 * its arguments; run_shell goes straight to run_program. Files from file_with share a folder made
 * on first need: one that the listener removes when the running test ends, or one that lasts until
 * the process exits.
 */
#include "tests/run_zefta.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/run_program.h"

namespace zefta_test {
namespace {

// Empty but in a cross build, whose programs run under an emulator: qemu-user, say.
const char* const emulator[] = {ZEFTA_EMULATOR nullptr};

}  // namespace

outcome run_built(const std::string& program, const std::vector<std::string>& args, const redirect& r) {
    // The closing null keeps the array from being empty when ZEFTA_EMULATOR adds nothing. It is
    // left out here, as a std::string can't be made from a null pointer.
    std::vector<std::string> words(std::begin(emulator), std::end(emulator) - 1);
    words.push_back(program);
    words.insert(words.end(), args.begin(), args.end());
    return run_program(words, r);
}

outcome run_zefta(const std::vector<std::string>& args, const redirect& r) { return run_built(ZEFTA_BINARY, args, r); }

outcome run_shell(const std::string& command) { return run_program({"/bin/sh", "-c", command}, {}); }

std::string read_file(const std::string& path) {
    std::ifstream in(native_path(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

namespace {

// The folder of the running test, made on its first file.
std::string test_folder;

struct remove_test_folder : testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        if (test_folder.empty()) return;
        std::error_code ignored;
        std::filesystem::remove_all(native_path(test_folder), ignored);
        test_folder.clear();
    }
};

// Files made outside any test (parameter tables) stay until the program ends.
std::string program_folder;
// Declared after program_folder, so it is destroyed first and its destructor can still read that
// string.
struct remove_program_folder {
    ~remove_program_folder() {
        std::error_code ignored;
        if (!program_folder.empty()) std::filesystem::remove_all(native_path(program_folder), ignored);
    }
} remove_at_exit;

const bool listener_added = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new remove_test_folder);
    return true;
}();

}  // namespace

std::string file_with(const std::string& bytes) {
    const bool in_test = testing::UnitTest::GetInstance()->current_test_info() != nullptr;
    std::string& dir = in_test ? test_folder : program_folder;
    if (dir.empty()) dir = new_folder();
    // Both folders share this count and it is not reset, so no two files of a process get the same
    // name.
    static int count = 0;
    std::string path = dir + "/input" + std::to_string(count++);
    std::ofstream(native_path(path), std::ios::binary) << bytes;
    return path;
}

std::filesystem::path native_path(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string bytes_of(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s.push_back(static_cast<char>(v));
    return s;
}

std::string all_bytes() {
    std::string s;
    for (int b = 0; b < 256; ++b) s.push_back(static_cast<char>(b));
    return s;
}

}  // namespace zefta_test
