// Faults a filter meets in use: a reader that goes away, an output that is its own input, and
// inputs past every 32-bit size.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "tests/needs_package.h"
#include "tests/run_zefta.h"

using namespace zefta_test;

namespace {

// A file of zeros but for the given bytes at their offsets; it takes no room on the disk.
std::string sparse_file(std::uint64_t size, const std::vector<std::pair<std::uint64_t, std::string>>& bytes) {
    const std::string path = file_with("");
    std::filesystem::resize_file(native_path(path), size);
    std::fstream file(native_path(path), std::ios::in | std::ios::out | std::ios::binary);
    for (const auto& [offset, data] : bytes) file.seekp(static_cast<std::streamoff>(offset)).write(data.data(), static_cast<std::streamsize>(data.size()));
    EXPECT_TRUE(file.flush()) << path;
    return path;
}

std::string cksum_of(const std::string& path) { return run_shell("cksum < '" + path + "'").out; }

outcome cksum_of_mode(const char* letter, const std::string& path) {
    std::string command = "\"$ZEFTA\" ";
    command.append(letter).append(" '").append(path).append("' | cksum");
    return run_shell(command);
}

TEST(ClosedPipe, TheProgramEndsAsAnyFilterDoes) {
    ZEFTA_NEEDS_LINUX("shell pipelines and SIGPIPE");
    // a gigabyte: without a prompt end the run would take seconds, and without one at all, forever
    const std::string big = sparse_file(std::uint64_t{1} << 30, {{0, "\x80\x81\n"}});
    for (const char* letter : {"d", "v", "r"}) {
        const std::string run = "\"$ZEFTA\" " + std::string(letter) + " '" + big + "'; echo \"status $?\" >&2";
        // killed by SIGPIPE, as cat and tr are
        outcome killed = run_shell("(" + run + ") | head -c 3");
        EXPECT_EQ(killed.out.size(), 3u) << letter;
        EXPECT_EQ(killed.err, "status 141\n") << letter;
        // where SIGPIPE is ignored, the failed write is reported
        outcome reported = run_shell("trap '' PIPE; (" + run + ") | head -c 3");
        EXPECT_EQ(reported.out.size(), 3u) << letter;
        EXPECT_EQ(reported.err, "Can't write standard output\nstatus 1\n") << letter;
    }
}

// Each mode run over a file whose output goes back into that same file. In the command, {F}
// stands for the file, {L} for the mode letter and {Z} for the program, which a timeout ends
// if it feeds on its own output.
struct onto_itself {
    const char* command;
    bool refused;
};

std::string with(std::string command, const std::string& letter, const std::string& path) {
    const std::pair<std::string, std::string> words[] = {
        {"{F}", "'" + path + "'"}, {"{L}", letter}, {"{Z}", "timeout 20 \"$ZEFTA\""}};
    for (const auto& [from, to] : words)
        for (std::size_t at; (at = command.find(from)) != std::string::npos;) command.replace(at, from.size(), to);
    return command;
}

TEST(SameFile, AppendedToItselfIsRefusedInPlaceFromTheStartWorks) {
    ZEFTA_NEEDS_LINUX("shell redirections");
    const std::string text = std::string(300000, '\x80') + "\nab\n";
    for (const onto_itself& c : {
             onto_itself{"{Z} {L} {F} >> {F}", true},
             onto_itself{"{Z} {L} - < {F} >> {F}", true},
             // in place, but three bytes past the start: every block would land ahead of the reading
             onto_itself{"exec 1<> {F}; head -c3 <&1 > /dev/null; {Z} {L} {F}", true},
             onto_itself{"{Z} {L} {F} 1<> {F}", false},
         }) {
        for (const char* letter : {"d", "v", "r"}) {
            const std::string path = file_with(text);
            const std::string want = c.refused ? text : run_zefta({letter, file_with(text)}).out;
            outcome o = run_shell(with(c.command, letter, path));
            EXPECT_EQ(o.err, c.refused ? "Can't write standard output\n" : "") << letter << " " << c.command;
            EXPECT_EQ(o.status, c.refused ? 1 : 0) << letter << " " << c.command;
            EXPECT_TRUE(read_file(path) == want) << letter << " " << c.command;
        }
    }
}

// The same guard without a shell: the input itself opened as an append handle, or kept and
// written from its end as cmd's >> does, is refused; another file so opened is appended to.
TEST(SameFile, OntoTheInputFromItsEndIsRefusedOntoAnotherFileItAppends) {
    const std::string text = std::string(300000, '\x80') + "\nab\n";
    for (const auto opening : {redirect::opening::appending, redirect::opening::at_end}) {
        const char* how = opening == redirect::opening::appending ? " appending" : " at its end";
        for (const char* letter : {"d", "v", "r"}) {
            const std::string want = run_zefta({letter, file_with(text)}).out;
            redirect onto_input;
            onto_input.stdout_path = file_with(text);
            onto_input.stdout_opening = opening;
            const outcome refused = run_zefta({letter, onto_input.stdout_path}, onto_input);
            EXPECT_EQ(refused.err, "Can't write standard output\n") << letter << how;
            EXPECT_EQ(refused.status, 1) << letter << how;
            EXPECT_TRUE(read_file(onto_input.stdout_path) == text) << letter << how;

            redirect onto_other;
            onto_other.stdout_path = file_with("head");
            onto_other.stdout_opening = opening;
            const outcome appended = run_zefta({letter, file_with(text)}, onto_other);
            EXPECT_EQ(appended.err, "") << letter << how;
            EXPECT_EQ(appended.status, 0) << letter << how;
            EXPECT_TRUE(read_file(onto_other.stdout_path) == "head" + want) << letter << how;
        }
    }
}

// An error that the file system reports only when the output is closed (NFS, quotas), made
// here by failing every close of the output file.
TEST(ClosedOutput, AFailureAtTheLastCloseIsAFailedWrite) {
    ZEFTA_NEEDS_LINUX("strace");
    ZEFTA_NEEDS_PACKAGES({{"strace", "/usr/bin/strace"}});
    const std::string input = file_with("\x80\x81\n"), output = file_with("");
    for (const char* args : {"d {F}", "v {F}", "r {F}", "k {F}", "?", "h", ""}) {
        const std::string command = "strace -f -o /dev/null -P '" + output +
                                    "' -e trace=close -e inject=close:error=EIO \"$ZEFTA\" " + with(args, "", input);
        outcome o = run_shell(command + " > '" + output + "'");
        EXPECT_EQ(o.err, "Can't write standard output\n") << args;
        EXPECT_EQ(o.status, 1) << args;
    }
}

// A pipe that another program has made non-blocking takes only what fits at the moment.
TEST(NonBlockingOutput, TheProgramWaitsAndLosesNothing) {
    ZEFTA_NEEDS_LINUX("a POSIX non-blocking pipe");
    std::string text;
    for (int i = 0; i < 40000; ++i) text += "\x80\x81\x9a line " + std::to_string(i) + "\n";
    const std::string path = file_with(text);
    for (const char* letter : {"d", "v", "r", "k"}) {
        const outcome blocking = run_zefta({letter, path});
        redirect r;
        r.nonblocking_stdout = true;
        const outcome o = run_zefta({letter, path}, r);
        EXPECT_EQ(o.err, "") << letter;
        EXPECT_EQ(o.status, 0) << letter;
        EXPECT_TRUE(o.out == blocking.out) << letter << ": " << o.out.size() << " of " << blocking.out.size();
    }
}

TEST(LargeFiles, PastFourGibibytesNothingIsLostOrMoved) {
    ZEFTA_NEEDS_LINUX("shell pipelines into cksum");
    const std::uint64_t size = (std::uint64_t{1} << 32) + 4099;
    const std::uint64_t edge = (std::uint64_t{1} << 32) - 1;  // a letter on each side of 4 GiB
    const std::string in = sparse_file(size, {{0, "\x80z"}, {edge, "\x80\x9a"}, {size - 2, "\x99\n"}});
    const std::string as_iso = sparse_file(size, {{0, "\xe0z"}, {edge, "\xe0\xfa"}, {size - 2, "\xf9\n"}});
    const std::string want_same = cksum_of(in), want_iso = cksum_of(as_iso);
    ASSERT_NE(want_same.find(std::to_string(size)), std::string::npos);  // cksum prints the size too

    outcome copied = cksum_of_mode("v", in);
    EXPECT_EQ(copied.out, want_same);
    EXPECT_EQ(copied.err, "");
    outcome converted = cksum_of_mode("d", in);
    EXPECT_EQ(converted.out, want_iso);
    EXPECT_EQ(converted.err, "");
}

// Under a limit of memory a run gives all of its output, or what it wrote and one message with
// status 1, never an abort: at some limits no thread starts, at others the threads start and the
// memory then runs out, in their allocations or in the main thread's.
TEST(MemoryLimit, ARunEndsWithAllItsOutputOrTheMessage) {
    ZEFTA_NEEDS_OWN_MEMORY_LIMIT();
    std::string jumble, hebrew, line;
    while (jumble.size() < 8 * 1024 * 1024) {
        jumble += "ylem relm, fd nago yl dweau\n";
        hebrew += "שלום עולם, זה מבחן של הקובץ\n";
    }
    // one visual line of 8 MiB, which mode l gathers whole; its order is tested elsewhere
    while (line.size() < 8 * 1024 * 1024) line += "abc \xf9\xec\xe5\xed ";
    struct {
        const char* letter;
        std::string in, out;
    } runs[] = {{"g", jumble, hebrew}, {"l", line, run_zefta({"l", file_with(line)}).out}};
    for (const auto& run : runs) {
        const std::string file = file_with(run.in);
        ASSERT_TRUE(run_zefta({run.letter, file}).out == run.out) << run.letter;
        for (int kib = 8000; kib <= 48000; kib += 4000) {
            const outcome o = run_shell("ulimit -v " + std::to_string(kib) + " || exit 77; exec \"$ZEFTA\" " + run.letter + " '" + file + "'");
            if (o.status == 77) GTEST_SKIP() << "the limit cannot be set";
            const std::string where = std::string(run.letter) + " under " + std::to_string(kib) + " KiB";
            if (o.status == 0) {
                EXPECT_EQ(o.err, "") << where;
                EXPECT_TRUE(o.out == run.out) << where << ": " << o.out.size() << " of " << run.out.size();
                continue;
            }
            EXPECT_EQ(o.status, 1) << where;
            EXPECT_EQ(o.err, "Can't allocate memory\n") << where;
            EXPECT_EQ(run.out.compare(0, o.out.size(), o.out), 0) << where;
        }
    }
}

}  // namespace
