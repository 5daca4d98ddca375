// Converting files in place: through a new file renamed over each, or not at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "tests/run_zefta.h"

using namespace zefta_test;
namespace fs = std::filesystem;

namespace {

#if defined(SIGXFSZ)
constexpr int file_too_large = SIGXFSZ;
#else
constexpr int file_too_large = 0;  // Windows has no such signal; the test that needs it skips there
#endif

const std::string text = std::string(300000, '\xe0') + "\n\x80\x81 abc \xf9\xec\xe5\xed\n";

std::string new_dir() {
    const std::string dir = file_with("") + ".d";
    EXPECT_TRUE(fs::create_directory(native_path(dir)));
    return dir;
}

std::string put(const std::string& dir, const std::string& name, const std::string& bytes) {
    const std::string path = dir + "/" + name;
    std::ofstream(native_path(path), std::ios::binary) << bytes;
    return path;
}

// What the folder holds: no new file may be left behind.
std::vector<std::string> listing(const std::string& dir) {
    std::vector<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(native_path(dir)))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(InPlace, EachFileBecomesItsConversion) {
    for (const char* option : {"-i", "--in-place"}) {
        for (const char* letter : {"d", "u", "U", "g", "r", "l", "v"}) {
            const std::string dir = new_dir();
            const std::string a = put(dir, "a", text), b = put(dir, "b", "\x80\n" + text);
            const std::string want_a = run_zefta({letter, a}).out, want_b = run_zefta({letter, b}).out;
            const outcome o = run_zefta({option, letter, a, b});
            EXPECT_EQ(o.out, "") << letter;
            EXPECT_EQ(o.err, "") << letter;
            EXPECT_EQ(o.status, 0) << letter;
            EXPECT_TRUE(read_file(a) == want_a) << letter;
            EXPECT_TRUE(read_file(b) == want_b) << letter;
            EXPECT_EQ(listing(dir), (std::vector<std::string>{"a", "b"})) << letter;
        }
    }
}

// On a fault the original stays byte for byte, and the other files go on.
TEST(InPlace, AFailedFileStaysAsItWas) {
    const std::string dir = new_dir();
    const std::string faulty = put(dir, "faulty", "ab\xff\n"), good = put(dir, "good", "\xe0\n"),
                      folder = dir + "/folder", missing = dir + "/missing";
    ASSERT_TRUE(fs::create_directory(native_path(folder)));
    const outcome o = run_zefta({"-i", "u", faulty, missing, folder, "-", good});
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err, "Can't convert 1 byte, at byte 2, of file " + faulty + "\nCan't open file " + missing +
                         "\nCan't replace what is not a regular file: " + folder +
                         "\nCan't replace standard input\n");
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(read_file(faulty), "ab\xff\n");
    EXPECT_EQ(read_file(good), "\xd7\x90\n");
    EXPECT_EQ(listing(dir), (std::vector<std::string>{"faulty", "folder", "good"}));
}

// A FIFO is refused at once: waiting on it for a writer would hang, and what came would be lost.
TEST(InPlace, AFifoIsRefusedWithoutWaiting) {
    ZEFTA_NEEDS_LINUX("mkfifo and timeout");
    const std::string dir = new_dir();
    ASSERT_EQ(run_shell("mkfifo '" + dir + "/fifo'").status, 0);
    const outcome o = run_shell("timeout 60 \"$ZEFTA\" -i d '" + dir + "/fifo'");
    EXPECT_EQ(o.err, "Can't replace what is not a regular file: " + dir + "/fifo\n");
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(listing(dir), std::vector<std::string>{"fifo"});
}

struct refusal {
    std::vector<std::string> args;  // the file is added at the end
    std::string err;
};

TEST(InPlace, WhatCannotBeDoneInPlaceIsRefused) {
    for (const refusal& r : {
             refusal{{"-i", "G"}, "zefta: mode 'G' cannot convert in place; try 'zefta --help'\n"},
             refusal{{"--in-place", "T"}, "zefta: unknown mode 'T'; try 'zefta --help'\n"},
             refusal{{"-x", "d"}, "zefta: unknown option '-x'; try 'zefta --help'\n"},
             refusal{{"-i"}, "zefta: a MODE is missing; try 'zefta --help'\n"},
         }) {
        const std::string dir = new_dir();
        const std::string f = put(dir, "f", text);
        std::vector<std::string> args = r.args;
        args.push_back(f);
        if (args.size() == 2) args.pop_back();  // no mode: the file would be taken for one
        const outcome o = run_zefta(args);
        EXPECT_EQ(o.out, "") << r.err;
        EXPECT_EQ(o.err, r.err);
        EXPECT_EQ(o.status, 1) << r.err;
        EXPECT_TRUE(read_file(f) == text) << r.err;
        EXPECT_EQ(listing(dir), std::vector<std::string>{"f"}) << r.err;
    }
}

TEST(InPlace, PermissionsStayAndALinkStaysALink) {
    ZEFTA_NEEDS_LINUX("permission bits and symbolic links");
    const std::string dir = new_dir(), elsewhere = new_dir();
    const std::string target = put(elsewhere, "target", "\x80\n");
    fs::permissions(native_path(target), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink(target, dir + "/link");
    const outcome o = run_zefta({"-i", "d", dir + "/link"});
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(o.status, 0);
    EXPECT_TRUE(fs::is_symlink(dir + "/link"));
    EXPECT_EQ(fs::read_symlink(dir + "/link"), target);
    EXPECT_EQ(read_file(target), "\xe0\n");
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::mask,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(listing(elsewhere), std::vector<std::string>{"target"});
    EXPECT_EQ(listing(dir), std::vector<std::string>{"link"});
}

// In place nothing goes to standard output, which may be closed.
TEST(InPlace, AClosedOutputIsNoHindrance) {
    ZEFTA_NEEDS_LINUX("descriptor numbers");
    const std::string dir = new_dir();
    const std::string a = put(dir, "a", text), b = put(dir, "b", "\x80\n");
    const std::string want = run_zefta({"d", a}).out;
    redirect r;
    r.close_stdout = true;
    const outcome o = run_zefta({"-i", "d", a, b}, r);
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(o.status, 0);
    EXPECT_TRUE(read_file(a) == want);
    EXPECT_EQ(read_file(b), "\xe0\n");
    EXPECT_EQ(listing(dir), (std::vector<std::string>{"a", "b"}));
}

// A write that fails midway, here past the file-size limit, leaves the original and no new file.
TEST(InPlace, AFailedWriteLeavesTheOriginal) {
    ZEFTA_NEEDS_LINUX("ulimit");
    for (const bool signalled : {false, true}) {
        const std::string dir = new_dir();
        const std::string f = put(dir, "f", text);
        // the limit counts blocks of 512 bytes in dash, of 1024 in bash: either is short of 900 KB
        const std::string limit = signalled ? "ulimit -f 400; " : "trap '' XFSZ; ulimit -f 400; ";
        const outcome o = run_shell(limit + "\"$ZEFTA\" -i u '" + f + "'");
        if (signalled) {
            EXPECT_EQ(o.status, 128 + file_too_large);
        } else {
            EXPECT_EQ(o.err, "Can't replace file " + f + "\n");
            EXPECT_EQ(o.status, 1);
        }
        EXPECT_TRUE(read_file(f) == text) << signalled;
        EXPECT_EQ(listing(dir), std::vector<std::string>{"f"}) << signalled;
    }
}

// A write that fails ends only its file's conversion: the files after it are converted too.
TEST(InPlace, AFailedWriteStopsOnlyItsFile) {
    ZEFTA_NEEDS_LINUX("ulimit");
    const std::string dir = new_dir();
    const std::string a = put(dir, "a", "\x80\n"), big = put(dir, "big", text), c = put(dir, "c", "\xe0\n");
    const outcome o = run_shell("trap '' XFSZ; ulimit -f 400; \"$ZEFTA\" -i u '" + a + "' '" + big + "' '" + c + "'");
    EXPECT_EQ(o.err, "Can't replace file " + big + "\n");
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(read_file(a), "\xc2\x80\n");
    EXPECT_TRUE(read_file(big) == text);
    EXPECT_EQ(read_file(c), "\xd7\x90\n");
    EXPECT_EQ(listing(dir), (std::vector<std::string>{"a", "big", "c"}));
}

}  // namespace
