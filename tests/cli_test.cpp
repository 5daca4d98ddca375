// The entry through the built program: screens, messages, statuses, the order of its steps.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/case_names.h"
#include "tests/run_zefta.h"

using namespace zefta_test;

namespace {

// Compared byte for byte. The screen starts with two line feeds and ends without one.
const std::string usage_screen =
    "\n\nZEFTA version 2.0, released 22 December 2026\n"
    "Convert Hebrew text PC mapping methods\n"
    "\tUsage: \n"
    "ZEFTA [arg] [filename] >stdout\n"
    "ZEFTA  i   converts ISO => DOS\n"
    "ZEFTA  d   converts DOS => ISO\n"
    "ZEFTA  p   converts PC  => ISO\n"
    "ZEFTA  k/K  ISRAELI Keyboard  => ISO/DOS\n"
    "ZEFTA  e/E  ENGLISH PHONETICS => ISO/DOS\n"
    "ZEFTA  q/Q  ENGLISH PHONETICS <= ISO/DOS\n"
    "ZEFTA  x/X  ISO/DOS to=> EXPANDED phonetics (No Undo)\n"
    "ZEFTA  r    REVERSE lines in file to output\n"
    "            for use with Right-Left languages\n"
    "ZEFTA  t    toggles HEBREW letters only DOS><ISO\n"
    "ZEFTA  v    VOID (Tests Standard Output ONLY)\n"
    "\n\nZEFTA ? for Expanded Help, ZEFTA h for PC Hebrew Types";

// The screen goes to standard output although the status is 1; standard error stays empty.
TEST(Usage, NoArgumentsShowsTheScreenAndFails) {
    outcome o = run_zefta({});
    EXPECT_EQ(o.out, usage_screen);
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(o.status, 1);
}

// One command line and everything it must produce. The texts are std::string, so a row can hold
// any byte and any length.
struct entry_case {
    const char* what;
    std::vector<std::string> args;
    std::string out, err;
    int status;
};

// This text also becomes the test's name through case_names, so two rows may not differ in
// punctuation alone: "empty file" and "empty, file" would both be empty_file.
void PrintTo(const entry_case& c, std::ostream* os) { *os << c.what; }

class Entry : public testing::TestWithParam<entry_case> {};

TEST_P(Entry, WritesExactlyThisAndEnds) {
    const entry_case& c = GetParam();
    std::size_t length = 0;
    // One more for each argument stands for the blank that separates it from the next.
    for (const std::string& a : c.args) length += a.size() + 1;
    // The limit sits below 32767 to leave room for the program's own path and for quoting. The two
    // rows with 100000 characters are the ones skipped here.
    if (!on_linux && length > 32000) GTEST_SKIP() << "a Windows command line holds at most 32767 characters";
    outcome o = run_zefta(c.args);
    EXPECT_EQ(o.out, c.out) << c.what;
    EXPECT_EQ(o.err, c.err) << c.what;
    EXPECT_EQ(o.status, c.status) << c.what;
}

// The same text in both codings: d adds 96 to the letters, so 128 becomes 224 and 154 becomes 250,
// while a, 13 and 10 stay.
const std::string hebrew_dos = bytes_of({128, 'a', 154, 13, 10});
const std::string hebrew_iso = bytes_of({224, 'a', 250, 13, 10});

// The letter is printed between the quotes as it is, so an empty mode argument gives ''.
std::string unknown_mode(const std::string& letter) {
    return "zefta: unknown mode '" + letter + "'; try 'zefta --help'\n";
}

// Windows carries the command line as UTF-16, where a byte that is no UTF-8 becomes U+FFFD.
std::string as_passed(const std::string& lone_byte) {
#if defined(_WIN32)
    // Whatever the byte was, the program sees the three UTF-8 bytes of U+FFFD. The cast only keeps
    // the unused parameter from raising a warning.
    static_cast<void>(lone_byte);
    return "\xef\xbf\xbd";
#else
    return lone_byte;
#endif
}

// The rows with z fix the order of steps: with a missing file the open failure is reported, with a
// readable one the unknown mode. The row with "more" and "words" shows that a file that fails does
// not undo the others: the first file's output is written in full, each missing one gets its own
// line, and the status is 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, Entry,
    testing::Values(
        entry_case{"no file name: standard input, here empty, is read", {"t"}, "", "", 0},
        entry_case{"missing file, name as typed", {"d", "no/such file.txt"}, "",
                   "Can't open file no/such file.txt\n", 1},
        entry_case{"format characters are plain text", {"d", "%s%n%x"}, "", "Can't open file %s%n%x\n", 1},
        entry_case{"the file is opened before the letter is judged", {"z", "missing"}, "",
                   "Can't open file missing\n", 1},
        entry_case{"upper-case T names no mode", {"T", file_with(hebrew_dos)}, "", unknown_mode("T"), 1},
        entry_case{"a letter that names no mode", {"z", file_with(hebrew_dos)}, "", unknown_mode("z"), 1},
        entry_case{"empty mode argument", {"", file_with(hebrew_dos)}, "", unknown_mode(""), 1},
        entry_case{"only the first character counts", {"dx", file_with(hebrew_dos)}, hebrew_iso, "", 0},
        entry_case{"arguments after the file are files too", {"d", file_with(hebrew_dos), "more", "words"},
                   hebrew_iso, "Can't open file more\nCan't open file words\n", 1},
        entry_case{"empty file", {"d", file_with("")}, "", "", 0},
        entry_case{"the DOS end-of-file byte and DOS line ends are data", {"v", file_with("ab\x1a\r\ncd\n\x1a")},
                   "ab\x1a\r\ncd\n\x1a", "", 0},
        entry_case{"a non-ASCII mode byte names no mode", {"\xe0", file_with(hebrew_dos)}, "", unknown_mode(as_passed("\xe0")),
                   1},
        entry_case{"a mode byte with the high bit set names no mode", {"\x80", file_with(hebrew_dos)}, "",
                   unknown_mode(as_passed("\x80")), 1},
        entry_case{"a very long mode argument", {"d" + std::string(100000, 'x'), file_with(hebrew_dos)}, hebrew_iso, "",
                   0},
        entry_case{"a very long file name is reported whole", {"d", std::string(100000, 'n')}, "",
                   "Can't open file " + std::string(100000, 'n') + "\n", 1}),
    case_names);

// The letters tried on a directory below. The modes u, U, w, W, g and G are not in this list.
const char* const mode_letters[] = {"t", "d", "i", "p", "v", "k", "K", "e", "E", "q", "Q", "x", "X", "r", "l"};

// The message is the one for a failed read, not for a failed open, so the two stay apart for the
// user.
TEST(Failures, ADirectoryCannotBeRead) {
    outcome o = run_zefta({"d", "/"});
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err, "Can't read file /\n");
    EXPECT_EQ(o.status, 1);
}

TEST(Failures, ADirectoryCannotBeReadInAnyMode) {
    // format characters in the name are printed as they stand
    const std::string dir = file_with("") + "%s%n%x";
    // Without the directory the program would report a failed open instead, so the test stops here
    // if it can't be made.
    ASSERT_TRUE(std::filesystem::create_directory(native_path(dir)));
    for (const char* letter : mode_letters) {
        outcome o = run_zefta({letter, dir});
        EXPECT_EQ(o.out, "") << letter;
        EXPECT_EQ(o.err, "Can't read file " + dir + "\n") << letter;
        EXPECT_EQ(o.status, 1) << letter;
    }
}

// Names are passed on as UTF-8 bytes, on Windows through the wide command line and wide open.
TEST(FileNames, InAnyScriptOpenAndAreReportedAsTyped) {
    const std::string dir = file_with("") + ".d";
    ASSERT_TRUE(std::filesystem::create_directory(native_path(dir)));
    const std::string hebrew = dir + "/\u05e9\u05dc\u05d5\u05dd.txt";
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before the program opens it. Mode d then turns 0x80 into 0xe0 and 0x81 into 0xe1.
    std::ofstream(native_path(hebrew), std::ios::binary) << "\x80\x81\n";
    const outcome found = run_zefta({"d", hebrew});
    EXPECT_EQ(found.out, "\xe0\xe1\n");
    EXPECT_EQ(found.status, 0);
    // This file is never created; its name must come back in the message with the same UTF-8
    // bytes.
    const std::string missing = dir + "/\u05d0\u05d9\u05df.txt";
    const outcome o = run_zefta({"d", missing});
    EXPECT_EQ(o.err, "Can't open file " + missing + "\n");
    EXPECT_EQ(o.status, 1);
}

// Covers the screens as well as conversions: the empty argument list prints the usage screen, ?
// and h print theirs. Every write to /dev/full fails for lack of space, while a closed output has
// no descriptor to write to at all.
TEST(Failures, AFailedWriteIsReported) {
    const std::string input = file_with(std::string(300000, '\x80'));
    for (const auto& args : std::vector<std::vector<std::string>>{
             {}, {"d", input}, {"v", input}, {"k", input}, {"r", input}, {"l", input}, {"?"}, {"h"}}) {
        for (bool closed : {false, true}) {
            // Elsewhere than on Linux only the closed output is tried.
            if (!closed && !on_linux) continue;  // /dev/full
            redirect r;
            if (closed)
                r.close_stdout = true;
            else
                r.stdout_path = "/dev/full";
            outcome o = run_zefta(args, r);
            // The empty list has no args[0], so it gets a name of its own.
            const std::string what = (args.empty() ? "usage" : args[0]) + (closed ? " closed" : " full");
            EXPECT_EQ(o.err, "Can't write standard output\n") << what;
            EXPECT_EQ(o.status, 1) << what;
        }
    }
}

// The input does not take the closed output's number, where the modes that can grow would take
// it for their own output.
TEST(Failures, AClosedOutputIsNeverTheInput) {
    // POSIX hands out the lowest free descriptor, so with standard output closed a plain open of
    // the input could get number 1. Writes would then go to the input file's descriptor.
    ZEFTA_NEEDS_LINUX("descriptor numbers");
    const std::string input = file_with("\xe0\n");
    for (const char* letter : {"u", "U", "g", "G", "d"}) {
        redirect r;
        r.close_stdout = true;
        const outcome o = run_zefta({letter, input}, r);
        EXPECT_EQ(o.err, "Can't write standard output\n") << letter;
        EXPECT_EQ(o.status, 1) << letter;
    }
}

// One byte of output can wait in a buffer until the program ends, so the failure may show only at
// the last flush. A status taken before that flush would wrongly be 0.
TEST(Failures, TheLastSmallWriteIsCheckedToo) {
    ZEFTA_NEEDS_LINUX("/dev/full");
    redirect r;
    r.stdout_path = "/dev/full";
    outcome o = run_zefta({"d", file_with("a")}, r);
    EXPECT_EQ(o.err, "Can't write standard output\n");
    EXPECT_EQ(o.status, 1);
}

}  // namespace

namespace {

// On Linux /dev/stdin is a file name like any other: a redirection and a pipe both work.
TEST(PipedInput, DevStdinGivesTheSameBytesAsTheFile) {
    ZEFTA_NEEDS_LINUX("/dev/stdin and a shell pipeline");
    // A long first line, then a CR LF pair, a short piece and the byte values, so that input
    // arrives in many reads and a pipe can cut it anywhere.
    const std::string text = std::string(200000, '\x85') + "\r\nab\x80" + all_bytes();
    const std::string path = file_with(text);
    for (const char* letter : {"d", "v", "r", "K", "l"}) {
        const outcome direct = run_zefta({letter, path});
        redirect from_file;
        from_file.stdin_path = path;
        const outcome redirected = run_zefta({letter, "/dev/stdin"}, from_file);
        // The shell expands $ZEFTA to the program. A pipeline's status is that of its last
        // command, so piped.status is the program's and not cat's.
        const outcome piped = run_shell("cat '" + path + "' | \"$ZEFTA\" " + letter + " /dev/stdin");
        EXPECT_EQ(direct.status, 0) << letter;
        // Compared inside EXPECT_TRUE so that a failure does not print two texts of 200000 bytes.
        EXPECT_TRUE(redirected.out == direct.out) << letter;
        EXPECT_EQ(redirected.status, 0) << letter;
        EXPECT_TRUE(piped.out == direct.out) << letter;
        EXPECT_EQ(piped.status, 0) << letter;
    }
}

}  // namespace

namespace {

// The file name - is standard input, read from where it stands, as other filters read it.
TEST(StandardInput, DashReadsItFromWhereItStands) {
    ZEFTA_NEEDS_LINUX("shell pipelines");
    // The first seven bytes are there to be consumed by another command; rest holds what must
    // remain.
    const std::string text = "1234567" + std::string(200000, '\x85') + "\r\nab\x80" + all_bytes();
    const std::string path = file_with(text);
    const std::string rest = file_with(text.substr(7));
    for (const char* letter : {"d", "v", "r", "K"}) {
        const std::string want = run_zefta({letter, rest}).out;
        const std::string run = std::string("\"$ZEFTA\" ") + letter + " -";
        // head and the program share one open file and thus one position, which stands at 7 when
        // the program starts. Rewinding or reopening the input would bring the digits 1234567 back
        // into the output.
        const outcome after_head = run_shell("{ head -c7 > /dev/null; " + run + "; } < '" + path + "'");
        EXPECT_TRUE(after_head.out == want) << letter;
        EXPECT_EQ(after_head.status, 0) << letter;
        // tail counts from one, so +8 starts at the eighth byte and drops the same seven.
        const outcome piped = run_shell("tail -c +8 '" + path + "' | " + run);
        EXPECT_TRUE(piped.out == want) << letter;
        EXPECT_EQ(piped.status, 0) << letter;
    }
}

TEST(StandardInput, ARedirectionAndAPipeGiveTheSameBytesAsTheFile) {
    // The 0x1a stands in the middle, so an input that stopped at the DOS end-of-file byte would
    // come out short.
    const std::string text = std::string(200000, '\x85') + "\r\nab\x1a\x80" + all_bytes();
    const std::string path = file_with(text);
    for (const char* letter : {"d", "v", "r", "K"}) {
        const outcome direct = run_zefta({letter, path});
        for (bool pipe : {false, true}) {
            redirect r;
            r.stdin_path = path;
            r.stdin_pipe = pipe;
            const outcome o = run_zefta({letter, "-"}, r);
            EXPECT_TRUE(o.out == direct.out) << letter << (pipe ? " pipe" : " redirection");
            EXPECT_EQ(o.err, "") << letter;
            EXPECT_EQ(o.status, 0) << letter;
        }
    }
}

// Linux refuses to open /dev/stdin by name when it is a socket, so this passes only if - reads the
// descriptor already open.
TEST(StandardInput, ASocketCanBeRead) {
    ZEFTA_NEEDS_LINUX("a socket as standard input");
    const std::string path = file_with(bytes_of({128, 'a', 154, '\n'}));
    redirect r;
    r.stdin_path = path;
    r.stdin_socket = true;
    const outcome o = run_zefta({"d", "-"}, r);
    EXPECT_EQ(o.out, bytes_of({224, 'a', 250, '\n'}));
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(o.status, 0);
}

TEST(StandardInput, AFileNamedDashIsReachedAsDotSlashDash) {
    ZEFTA_NEEDS_LINUX("shell commands");
    const std::string dir = file_with("") + ".d";
    ASSERT_TRUE(std::filesystem::create_directory(native_path(dir)));
    const std::string in_file = dir + "/-";
    {
        // Mode v copies bytes unchanged, so redirecting its output creates the file named - with
        // known contents. The block ends the redirection's scope.
        redirect make;
        make.stdout_path = in_file;
        ASSERT_EQ(run_zefta({"v", file_with("\x80 file\n")}, make).status, 0);
    }
    // Standard input is empty here, so any output can only come from the file: 0x80 becomes 0xe0.
    const outcome file = run_shell("cd '" + dir + "' && \"$ZEFTA\" d ./- < /dev/null");
    EXPECT_EQ(file.out, "\xe0 file\n");
    // The file named - still lies in the current directory, yet the pipe must win. printf turns
    // octal 201 into 0x81, which d makes 0xe1; the file would have given 0xe0.
    const outcome input = run_shell("cd '" + dir + "' && printf '\\201 input\\n' | \"$ZEFTA\" d -");
    EXPECT_EQ(input.out, "\xe1 input\n");
    // Opening is the shell's work here, so the program meets the directory only when it reads, and
    // names it as it was typed.
    const outcome error = run_shell("\"$ZEFTA\" d - < '" + dir + "'");
    EXPECT_EQ(error.err, "Can't read file -\n");
    EXPECT_EQ(error.status, 1);
}

}  // namespace
