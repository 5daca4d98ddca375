// What a user installs: the manual page, the install target and the Debian package.
#include <gtest/gtest.h>

#include <string>

#include "tests/needs_package.h"
#include "tests/run_zefta.h"

using namespace zefta_test;

namespace {

// The source tree supplies the files that installed and packaged copies are compared with, and the
// build tree is what cmake --install and cpack read. The tests therefore need a finished build.
const std::string source_dir = ZEFTA_SOURCE_DIR;
const std::string build_dir = ZEFTA_BUILD_DIR;

// Strings rather than characters, since each is joined to the heading's indentation and printed
// when its heading is not found.
const char* const documented_letters[] = {"d", "i", "t", "p", "v", "k", "K", "e",
                                          "E", "q", "Q", "x", "X", "r", "l", "?", "h"};

// Matches a whole line by putting a line feed on both sides of it: "NAME" is found in "\nNAME\n"
// but not in "\nNAMES\n". A first line, or a last one without its line feed, is not found.
bool has_line(const std::string& text, const std::string& line) {
    std::string needle = "\n";
    needle.append(line).append("\n");
    return text.find(needle) != std::string::npos;
}

// cpack builds its preinstall target first: two at once in the one build folder would race.
const std::string cpack = "flock '" + build_dir + "/cpack.lock' cpack ";

// Without -p, mkdir fails on a name that exists, so status 0 also tells that the directory is new
// and empty. A failure is recorded but does not stop the caller, which still gets the path.
std::string scratch_dir() {
    const std::string dir = file_with("") + ".d";
    EXPECT_EQ(run_shell("mkdir '" + dir + "'").status, 0);
    return dir;
}

TEST(ManualPage, RendersWithoutWarningsWithEveryModeAndMessage) {
    ZEFTA_NEEDS_LINUX("groff");
    // With -ww groff reports all its warnings on standard error, so an empty err means a clean
    // rendering. The letters after -P go to the terminal driver and turn off colour, bold and
    // underlining, which would otherwise put control bytes inside the lines compared below.
    outcome o = run_shell("groff -man -Tutf8 -ww -P-cbou '" + source_dir + "/doc/zefta.1'");
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(o.status, 0);
    // each mode and screen has a subsection headed by its letter alone
    for (const char* letter : documented_letters) EXPECT_TRUE(has_line(o.out, std::string("   ") + letter)) << letter;
    // Section headings stand at the left margin, while the subsection letters above are indented
    // by three blanks, so both can be compared as whole lines.
    for (const char* section : {"NAME", "SYNOPSIS", "DESCRIPTION", "EXIT STATUS", "DIAGNOSTICS", "EXAMPLES", "SEE ALSO"})
        EXPECT_TRUE(has_line(o.out, section)) << section;
    // Messages are looked for anywhere in the text, as they share their lines with other words.
    for (const char* message : {"Can't open file name", "Can't read file name", "Can't write standard output"})
        EXPECT_NE(o.out.find(message), std::string::npos) << message;
}

TEST(ManualPage, TellsTheOptionsAndTheirMessages) {
    ZEFTA_NEEDS_LINUX("groff");
    // groff breaks lines where they fill up, so a phrase can be split. tr turns line feeds into
    // blanks and squeezes each run into one: "unknown\n      option" becomes "unknown option" and
    // is found. The status would be that of tr, not of groff, so it is not checked here.
    const outcome o = run_shell("groff -man -Tutf8 -ww -P-cbou '" + source_dir + "/doc/zefta.1' | tr -s ' \n' '  '");
    for (const char* text : {"OPTIONS", "-i, --in-place", "--help", "--version", "Can't replace file name",
                             "Can't replace what is not a regular file: name", "Can't replace standard input",
                             "zefta: unknown mode 'L'; try 'zefta --help'", "zefta: a MODE is missing; try 'zefta --help'",
                             "zefta: unknown option 'word'; try 'zefta --help'",
                             "zefta: mode 'G' cannot convert in place; try 'zefta --help'",
                             "name, a colon and a blank"})
        EXPECT_NE(o.out.find(text), std::string::npos) << text;
}

// Paths are relative to the prefix, so one list serves both the install test, with a scratch
// prefix, and the package test, where the prefix is /usr. A newly installed file that belongs in
// both is added here once.
const char* const installed_files[] = {"bin/zefta",
                                       "share/man/man1/zefta.1.gz",
                                       "share/doc/zefta/README.md",
                                       "share/doc/zefta/Zefta.Gif",
                                       "share/doc/zefta/copyright",
                                       "share/doc/zefta/changelog.gz",
                                       "share/doc/zefta/doc/guess.md",
                                       "share/bash-completion/completions/zefta"};

TEST(Install, PutsTheProgramManualAndDocsUnderThePrefix) {
    ZEFTA_NEEDS_LINUX("shell commands");
    const std::string prefix = scratch_dir();
    // Standard output is dropped, but standard error is kept, so that a failed install shows its
    // reason in the assertion below.
    outcome o = run_shell("cmake --install '" + build_dir + "' --prefix '" + prefix + "' >/dev/null");
    ASSERT_EQ(o.status, 0) << o.err;
    for (const char* path : installed_files)
        EXPECT_EQ(run_shell("test -f '" + prefix + "/" + path + "'").status, 0) << path;
    // Run with no arguments, the installed program prints its usage, which carries the version.
    // This shows that the copy under the prefix starts, not just that the file is there.
    outcome usage = run_built(prefix + "/bin/zefta", {});
    EXPECT_NE(usage.out.find("ZEFTA version 2.0"), std::string::npos) << usage.out;
}

// The library as other programs use it: a C client built against the installed tree by
// pkg-config and by find_package(zefta), linked with the shared library and with the archive.
TEST(Install, GivesTheLibraryToCAndCMakeClients) {
    ZEFTA_NEEDS_LINUX("shell commands");
    if (ZEFTA_CROSS || zefta_test::sanitized) GTEST_SKIP() << "the client is built plainly, for the build machine";
    ZEFTA_NEEDS_PACKAGES({{"pkgconf", "/usr/bin/pkg-config"}});
    const outcome o = run_shell("'" + source_dir + "/tests/library_client/run' '" + build_dir + "'");
    EXPECT_EQ(o.status, 0) << o.err;
    const std::string line = "Israeli keys typed in English, logical order, 1 of 1 words read as Hebrew (100%); plain modes: k then u\n";
    // Two ways to find the library times two ways to link it make four runs. The output is
    // compared whole, so a run that is left out, repeated or different fails. The text after the
    // version is the line that client.c prints from its judgement, with its own line feed.
    EXPECT_EQ(o.out, "zefta 2.0: " + line + "zefta 2.0: " + line + "zefta 2.0: " + line + "zefta 2.0: " + line);
}

TEST(Package, DebHoldsTheProgramManualAndDocs) {
    ZEFTA_NEEDS_LINUX("dpkg-deb");
    const std::string out = scratch_dir();
    // The package goes into a new directory of its own, so the pattern zefta_2.0_*.deb below can
    // match nothing left by an earlier run.
    outcome made = run_shell(cpack + "-G DEB --config '" + build_dir + "/CPackConfig.cmake' -B '" + out + "' >/dev/null");
    ASSERT_EQ(made.status, 0) << made.err;
    // The star stands outside the quotes so that the shell expands it; it takes the place of the
    // architecture in the name.
    outcome listing = run_shell("dpkg-deb -c '" + out + "'/zefta_2.0_*.deb");
    ASSERT_EQ(listing.status, 0) << listing.err;
    // In the listing the path comes last on its line. The blank before it and the line feed after
    // it make the match exact: " ./usr/bin/zefta\n" would not be found in a line for
    // ./usr/bin/zefta2.
    for (const char* path : installed_files)
        EXPECT_NE(listing.out.find(" ./usr/" + std::string(path) + "\n"), std::string::npos) << path << listing.out;
    EXPECT_EQ(listing.out.find("libzefta"), std::string::npos) << "the library needs packages of its own";
    // Asked for two fields, dpkg-deb puts each name before its value; asked for one, as further
    // down for Maintainer, it prints the value alone.
    outcome name = run_shell("dpkg-deb -f '" + out + "'/zefta_2.0_*.deb Package Version");
    EXPECT_EQ(name.out, "Package: zefta\nVersion: 2.0\n");
}

// Builds a package in a new directory on each call and returns its path. When cpack makes none the
// result is an empty string, and the expectation on its status has already failed.
std::string made_package() {
    const std::string out = scratch_dir();
    outcome made = run_shell(cpack + "-G DEB --config '" + build_dir + "/CPackConfig.cmake' -B '" + out + "' >/dev/null");
    EXPECT_EQ(made.status, 0) << made.err;
    // If the pattern matches nothing, ls complains on standard error and out stays empty. The
    // check for that comes before pop_back, which is undefined on an empty string.
    std::string deb = run_shell("ls '" + out + "'/zefta_2.0_*.deb").out;
    if (!deb.empty()) deb.pop_back();  // the line feed
    return deb;
}

TEST(Package, LintianFindsNoErrorOrWarning) {
    ZEFTA_NEEDS_LINUX("lintian");
    if (ZEFTA_CROSS) GTEST_SKIP() << "lintian judges the native package";
    const std::string deb = made_package();
    // The status of a pipe is that of grep, so this run judges the text alone and the second run
    // below judges lintian's own status. The line that grep removes tells about the user running
    // the test, not about the package.
    outcome o = run_shell("lintian --fail-on error,warning '" + deb + "' 2>&1 | grep -v 'running with root privileges'");
    EXPECT_EQ(o.out, "");
    outcome status = run_shell("lintian --fail-on error,warning '" + deb + "' >/dev/null 2>&1");
    EXPECT_EQ(status.status, 0);
}

// What lintian cannot tell: the documents are the project's, compressed to the same bytes each time.
TEST(Package, CarriesTheLicenceChangelogAndManualCompressed) {
    ZEFTA_NEEDS_LINUX("dpkg-deb and gzip");
    const std::string deb = made_package(), root = scratch_dir();
    // Unpacking with -x installs nothing, so the test needs no root and leaves the system's own
    // packages as they are.
    ASSERT_EQ(run_shell("dpkg-deb -x '" + deb + "' '" + root + "'").status, 0);
    const std::string doc = root + "/usr/share/doc/zefta/";
    EXPECT_EQ(run_shell("gzip -dc '" + root + "/usr/share/man/man1/zefta.1.gz'").out, read_file(source_dir + "/doc/zefta.1"));
    EXPECT_EQ(read_file(doc + "copyright"), read_file(source_dir + "/doc/copyright"));
    EXPECT_NE(read_file(source_dir + "/LICENSE").find("Copyright (c) 2026 the ZEFTA developers"), std::string::npos);
    const std::string changelog = run_shell("gzip -dc '" + doc + "changelog.gz'").out;
    // The first 36 characters are the whole heading of the newest entry, so the changelog has to
    // begin with the version being packaged.
    EXPECT_EQ(changelog.substr(0, 36), "zefta (2.0) unstable; urgency=medium");
    // no name and no time in the gzip header: the same bytes from every build
    for (const std::string& gz : {doc + "changelog.gz", root + "/usr/share/man/man1/zefta.1.gz"})
        EXPECT_EQ(read_file(gz).substr(3, 6), std::string("\0\0\0\0\0\2", 6)) << gz;
    const std::string maintainer = run_shell("dpkg-deb -f '" + deb + "' Maintainer").out;
    EXPECT_EQ(maintainer.find("example."), std::string::npos) << maintainer;
    // A Debian changelog entry ends in " -- name <address>  date", with two blanks before the
    // date. The maintainer's value ends in a line feed, which is cut off before the search, so the
    // package and its changelog have to name the same maintainer.
    EXPECT_NE(changelog.find("\n -- " + maintainer.substr(0, maintainer.size() - 1) + "  "), std::string::npos);
    const std::string description = run_shell("dpkg-deb -f '" + deb + "' Description").out;
    for (const char* word : {"UTF-8", "visual order", "Mode g"})
        EXPECT_NE(description.find(word), std::string::npos) << word;
    EXPECT_EQ(run_built(root + "/usr/bin/zefta", {"--version"}).out, "zefta 2.0\n");
}

// The completion as bash asks it, word by word.
TEST(Completion, OffersOptionsThenModesThenFiles) {
    ZEFTA_NEEDS_LINUX("bash");
    const std::string dir = scratch_dir();
    // One file in an otherwise empty directory leaves a single possible answer wherever file names
    // are offered.
    ASSERT_EQ(run_shell("touch '" + dir + "/letter.txt'").status, 0);
    // Does what bash does at a Tab: sets the words and the index of the current one, calls the
    // function and prints the replies one to a line. Word 0 is the program, so in "-i g le" with
    // index 3 the word being completed is "le".
    auto complete = [&](const std::string& words, int current) {
        return run_shell("cd '" + dir + "' && bash -c '. \"" + source_dir + "/completions/zefta\"; COMP_WORDS=(\"$ZEFTA\" " +
                         words + "); COMP_CWORD=" + std::to_string(current) +
                         "; _zefta; printf \"%s\\n\" \"${COMPREPLY[@]}\"'")
            .out;
    };
    EXPECT_EQ(complete("\"--\"", 1), "--in-place\n--from=\n--order=\n--help\n--version\n");
    // The question mark comes with a backslash, so that the shell does not take it for a file
    // pattern once it is on the command line.
    EXPECT_EQ(complete("\"\"", 1), "t\nd\ni\np\nk\nK\ne\nE\nq\nQ\nx\nX\nr\nv\nu\nU\nw\nW\nl\ng\nG\n\\?\nh\n");
    // After -i the list lacks G, ? and h, which do not convert a file.
    EXPECT_EQ(complete("-i \"\"", 2), "t\nd\ni\np\nk\nK\ne\nE\nq\nQ\nx\nX\nr\nv\nu\nU\nw\nW\nl\ng\n");
    EXPECT_EQ(complete("-i g le", 3), "letter.txt\n");
    EXPECT_EQ(complete("d letter.txt \"\"", 3), "letter.txt\n");
    // A coding or an order is no mode, and after it only g and G are offered.
    EXPECT_EQ(complete("-f keys \"\"", 3), "g\nG\n");
    // Bash splits words at the equals sign, so --from=keys arrives as three words. Counting the
    // program as 0, -i is word 4 and the empty one is word 5. Of the two modes allowed after a
    // coding, -i leaves g.
    EXPECT_EQ(complete("--from = keys -i \"\"", 5), "g\n");
    // printf uses its format once even without arguments, so an empty reply shows as a single line
    // feed.
    EXPECT_EQ(complete("--order \"\"", 2), "\n");  // nothing
    // With the value joined to -f there is one word less: g is word 2 and the file word 3.
    EXPECT_EQ(complete("-fkeys g le", 3), "letter.txt\n");
}

}  // namespace
