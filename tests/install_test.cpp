// What a user installs: the manual page, the install target and the Debian package.
#include <gtest/gtest.h>

#include <string>

#include "tests/run_zefta.h"

using namespace zefta_test;

namespace {

const std::string source_dir = ZEFTA_SOURCE_DIR;
const std::string build_dir = ZEFTA_BUILD_DIR;

const char* const documented_letters[] = {"d", "i", "t", "p", "v", "k", "K", "e",
                                          "E", "q", "Q", "x", "X", "r", "l", "?", "h"};

bool has_line(const std::string& text, const std::string& line) {
    std::string needle = "\n";
    needle.append(line).append("\n");
    return text.find(needle) != std::string::npos;
}

std::string scratch_dir() {
    const std::string dir = file_with("") + ".d";
    EXPECT_EQ(run_shell("mkdir '" + dir + "'").status, 0);
    return dir;
}

TEST(ManualPage, RendersWithoutWarningsWithEveryModeAndMessage) {
    ZEFTA_NEEDS_LINUX("groff");
    outcome o = run_shell("groff -man -Tutf8 -ww -P-cbou '" + source_dir + "/doc/zefta.1'");
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(o.status, 0);
    // each mode and screen has a subsection headed by its letter alone
    for (const char* letter : documented_letters) EXPECT_TRUE(has_line(o.out, std::string("   ") + letter)) << letter;
    for (const char* section : {"NAME", "SYNOPSIS", "DESCRIPTION", "EXIT STATUS", "DIAGNOSTICS", "EXAMPLES", "SEE ALSO"})
        EXPECT_TRUE(has_line(o.out, section)) << section;
    for (const char* message : {"Can't open file name", "Can't read file name", "Can't write standard output"})
        EXPECT_NE(o.out.find(message), std::string::npos) << message;
}

const char* const installed_files[] = {"bin/zefta", "share/man/man1/zefta.1", "share/doc/zefta/README.md",
                                       "share/doc/zefta/Zefta.Gif"};

TEST(Install, PutsTheProgramManualAndDocsUnderThePrefix) {
    ZEFTA_NEEDS_LINUX("shell commands");
    const std::string prefix = scratch_dir();
    outcome o = run_shell("cmake --install '" + build_dir + "' --prefix '" + prefix + "' >/dev/null");
    ASSERT_EQ(o.status, 0) << o.err;
    for (const char* path : installed_files)
        EXPECT_EQ(run_shell("test -f '" + prefix + "/" + path + "'").status, 0) << path;
    outcome usage = run_built(prefix + "/bin/zefta", {});
    EXPECT_NE(usage.out.find("ZEFTA version 2.0"), std::string::npos) << usage.out;
}

TEST(Package, DebHoldsTheProgramManualAndDocs) {
    ZEFTA_NEEDS_LINUX("dpkg-deb");
    const std::string out = scratch_dir();
    outcome made = run_shell("cpack -G DEB --config '" + build_dir + "/CPackConfig.cmake' -B '" + out + "' >/dev/null");
    ASSERT_EQ(made.status, 0) << made.err;
    outcome listing = run_shell("dpkg-deb -c '" + out + "'/zefta_2.0_*.deb");
    ASSERT_EQ(listing.status, 0) << listing.err;
    for (const char* path : installed_files)
        EXPECT_NE(listing.out.find(" ./usr/" + std::string(path) + "\n"), std::string::npos) << path << listing.out;
    outcome name = run_shell("dpkg-deb -f '" + out + "'/zefta_2.0_*.deb Package Version");
    EXPECT_EQ(name.out, "Package: zefta\nVersion: 2.0\n");
}

}  // namespace
