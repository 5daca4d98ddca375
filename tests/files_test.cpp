// Several files in one run, and standard input without a name.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "tests/case_names.h"
#include "tests/run_zefta.h"

using namespace zefta_test;

namespace {

// Runs the program over several inputs in one call, or over standard input, and compares its
// output, messages and exit status with exact expectations. The table cases build their files when
// the test runs and put the real paths into the expected text, since the names are not known
// before. The test of mode g takes its expectations from the program itself: a joint run must
// equal the separate runs put together. The standard input tests change only what stands behind
// the input, through a redirect: a file, a pipe, nothing or a terminal.
const std::string samples = ZEFTA_SOURCE_DIR "/tests/guess_samples/";

struct files_case {
    const char* what;
    std::string mode;
    std::vector<std::string> contents;  // one file each; "/" stands for a folder, "" for a missing file
    std::string out, err;               // {N} in err is the name of file N
    int status;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// files_case; without it a failing case would be printed as raw bytes.
void PrintTo(const files_case& c, std::ostream* os) { *os << c.what; }

class SeveralFiles : public testing::TestWithParam<files_case> {};

TEST_P(SeveralFiles, GoInOrderAndAFailureStopsOnlyItsFile) {
    const files_case& c = GetParam();
    std::vector<std::string> args{c.mode}, names;
    for (const std::string& content : c.contents) {
        // Folders and missing files also start from a real empty file, whose path then gets a
        // suffix. The suffixed path is the one passed to the program.
        std::string name = file_with(content == "/" || content.empty() ? "" : content);
        if (content == "/") {
            name += ".d";
            ASSERT_TRUE(std::filesystem::create_directory(native_path(name)));
        } else if (content.empty()) {
            // Nothing is created under this name, so opening it must fail. An empty content
            // therefore can't stand for an empty file in this table.
            name += ".missing";
        }
        names.push_back(name);
        args.push_back(name);
    }
    // Copies, because the parameter is const and the marks are replaced in place.
    std::string err = c.err, out = c.out;
    // Both texts are searched, as mode G writes file names to its output too. The replaced length
    // of 3 fits {0} to {9} only, so a case can have at most ten files.
    for (std::size_t n = 0; n < names.size(); ++n)
        for (std::string* text : {&err, &out})
            for (std::size_t at; (at = text->find("{" + std::to_string(n) + "}")) != std::string::npos;)
                text->replace(at, 3, names[n]);
    const outcome o = run_zefta(args);
    EXPECT_EQ(o.out, out);
    EXPECT_EQ(o.err, err);
    EXPECT_EQ(o.status, c.status);
}

// The comma is part of the last word, so the line counts as six words, the "6 of 6" that the table
// expects.
const std::string keyboard_line = "akuo gukn vzv nxpr nhkho cg,kv\n";  // Israeli keys for Hebrew words

// Byte positions in messages start again with each file: in the w case the first file holds three
// bytes, yet the fault in the second is at byte 0. One failing file makes the status 1 even when
// the others are converted.
INSTANTIATE_TEST_SUITE_P(
    Table, SeveralFiles,
    testing::Values(
        files_case{"three files, in order", "d", {"\x80\n", "a\x81\n", "\x9a"}, "\xe0\na\xe1\n\xfa", "", 0},
        files_case{"a missing file between two", "d", {"\x80\n", "", "\x81\n"}, "\xe0\n\xe1\n",
                   "Can't open file {1}\n", 1},
        files_case{"a folder between two", "v", {"a\n", "/", "b\n"}, "a\nb\n", "Can't read file {1}\n", 1},
        files_case{"all missing", "d", {"", ""}, "", "Can't open file {0}\nCan't open file {1}\n", 1},
        files_case{"a fault in the first, the second converted too", "u", {"\xff\n", "\xe0\n"},
                   "\xef\xbf\xbd\n\xd7\x90\n", "Can't convert 1 byte, at byte 0, of file {0}\n", 1},
        files_case{"a fault in the second only", "w", {"\xd7\x90\n", "\xe2\x82\xac"}, "\xe0\n?",
                   "Can't convert 1 character, at byte 0, of file {1}\n", 1},
        files_case{"G: a line each, named", "G", {keyboard_line, "just english words\n"},
                   "{0}: Israeli keys typed in English, logical order, 6 of 6 words read as Hebrew (100%); plain "
                   "modes: k then u\n{1}: no Hebrew, 3 words; plain modes: v\n",
                   "", 1},
        files_case{"G: a folder has no line", "G", {"/", "\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d \xd7\xa2\xd7\x95\xd7\x9c\xd7\x9d\n"},
                   "{1}: UTF-8, logical order, 2 of 2 Hebrew words read better in this order (100%); plain modes: v\n",
                   "Can't read file {0}\n", 1}),
    zefta_test::case_names);

// Mode g judges each file from its own start: nothing that one file showed carries to the next.
TEST(SeveralFiles, ModeGJudgesEachFileOnItsOwn) {
    const std::string keyboard = samples + "keyboard.txt", english = samples + "english.txt",
                      utf8 = samples + "hebrew.utf8";
    redirect to_pc;
    to_pc.stdout_path = file_with("");
    // Asserted, not expected: the visual sample below is made from this output, and the pairs need
    // both.
    ASSERT_EQ(run_zefta({"W", utf8}, to_pc).status, 0);
    const std::string pc = to_pc.stdout_path;
    redirect to_visual;
    to_visual.stdout_path = file_with("");
    ASSERT_EQ(run_zefta({"r", pc}, to_visual).status, 0);
    const std::string visual = to_visual.stdout_path;
    // Different files are paired in both orders, so that something carried over from either one
    // would show. The last pair gives the same file twice.
    for (const auto& pair : std::vector<std::pair<std::string, std::string>>{
             {keyboard, english}, {english, keyboard}, {pc, keyboard}, {keyboard, pc}, {visual, utf8}, {utf8, visual},
             {keyboard, keyboard}}) {
        for (const char* mode : {"g", "G"}) {
            const outcome first = run_zefta({mode, pair.first}), second = run_zefta({mode, pair.second});
            const outcome both = run_zefta({mode, pair.first, pair.second});
            EXPECT_TRUE(both.out == first.out + second.out) << mode << " " << pair.first << " " << pair.second;
            // With statuses 0 and 1, the larger one is 1 as soon as either file alone gives 1.
            EXPECT_EQ(both.status, std::max(first.status, second.status)) << mode;
        }
    }
}

// With no file, standard input is read unless it is a terminal, where a user would have to type.
TEST(StandardInput, WithoutADashItIsReadUnlessATerminal) {
    const std::string text = std::string(200000, '\x85') + "\r\nab\x80" + all_bytes();
    const std::string path = file_with(text);
    for (const char* letter : {"d", "v", "u", "g", "G", "r"}) {
        const outcome named = run_zefta({letter, path});
        // The reference for the runs without a name: the same bytes on standard input, asked for
        // with a dash.
        const outcome dash_named = [&] {
            redirect r;
            r.stdin_path = path;
            return run_zefta({letter, "-"}, r);
        }();
        for (bool pipe : {false, true}) {
            redirect r;
            r.stdin_path = path;
            r.stdin_pipe = pipe;
            const outcome o = run_zefta({letter}, r);
            // G names standard input -, as for the name -
            EXPECT_TRUE(o.out == dash_named.out) << letter << (pipe ? " pipe" : " redirection");
            EXPECT_EQ(o.status, named.status) << letter;
            // The line of G begins with the input's name, here the path in one run and a dash in
            // the other, so only the other modes can match the named run.
            if (std::string(letter) != "G") {
                EXPECT_TRUE(o.out == named.out) << letter;
            }
        }
    }
    // No input path is set here. Empty input is a success with no output, unlike the terminal in
    // the next test.
    redirect empty;
    const outcome from_null = run_zefta({"d"}, empty);
    EXPECT_EQ(from_null.out, "");
    EXPECT_EQ(from_null.err, "");
    EXPECT_EQ(from_null.status, 0);
}

// T is no known mode, yet it gets the same message as the others here: a missing input is reported
// before the mode is.
TEST(StandardInput, ATerminalIsNoFile) {
    ZEFTA_NEEDS_LINUX("a terminal");
    redirect terminal;
    terminal.stdin_terminal = true;
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"t"}, {"d"}, {"G"}, {"T"}, {"-i", "d"}}) {
        const outcome o = run_zefta(args, terminal);
        EXPECT_EQ(o.out, "") << args[0];
        EXPECT_EQ(o.err, "Can't open file (null)\n") << args[0];
        EXPECT_EQ(o.status, 1) << args[0];
    }
}

// A second - reads on where the first stopped, at the end of a redirected file, as cat reads it.
TEST(StandardInput, ASecondDashFindsItsEnd) {
    // This file gives \xe1 and standard input gives \xe0, so the output shows which was read and
    // when. For "-", file, "-" it is \xe0, \xe1 and then nothing, while a file named twice is read
    // from its start both times.
    const std::string file = file_with("\x81\n");
    struct dashes {
        std::vector<std::string> files;
        std::string out;
    };
    for (const dashes& c : {dashes{{"-", "-"}, "\xe0\n"}, dashes{{"-", file, "-"}, "\xe0\n\xe1\n"},
                            dashes{{file, "-", "-", file}, "\xe1\n\xe0\n\xe1\n"}}) {
        std::vector<std::string> args{"d"};
        args.insert(args.end(), c.files.begin(), c.files.end());
        redirect r;
        r.stdin_path = file_with("\x80\n");
        const outcome o = run_zefta(args, r);
        // The cases have 2, 3 and 4 names, so the count tells which one failed.
        EXPECT_EQ(o.out, c.out) << c.files.size();
        EXPECT_EQ(o.err, "") << c.files.size();
        EXPECT_EQ(o.status, 0) << c.files.size();
    }
}

TEST(StandardInput, AnUnknownModeIsNamedWhenThereIsInput) {
    redirect r;
    r.stdin_path = file_with("\x80");
    const outcome o = run_zefta({"T"}, r);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err, "zefta: unknown mode 'T'; try 'zefta --help'\n");
    EXPECT_EQ(o.status, 1);
}

}  // namespace
