// The library through its header alone: fed in pieces of any size, run over functions, on
// threads side by side, every mode gives the bytes the program writes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "tests/run_zefta.h"
#include "zefta.h"

namespace {

using zefta_test::run_zefta;

struct text_sample {
    const char* name;
    std::string bytes;
};

std::string repeated(const std::string& line, int times) {
    std::string s;
    for (int n = 0; n < times; ++n) s += line;
    return s;
}

// Texts that each mode's hard cases need: a character split between pieces, lines longer than
// a piece, bytes that have no place, Hebrew judged in each coding and order.
const std::vector<text_sample>& samples() {
    // Built at the first call and shared after that. Tests pick samples by place, 1 for seven_bit,
    // 3 for visual_iso, 7 for utf8_logical and 8 for english, so a new sample belongs at the end.
    static const std::vector<text_sample> all = {
        {"empty", ""},
        {"seven_bit", repeated("ohfv ,ubv kh,a\nyuk chbu zvt\n", 300)},
        {"keyboard", "akuo kfukn, nv aknl?\nvhuo ktr hkl,h kgcusv\n"},
        {"visual_iso", repeated("\xED\xE5\xEC\xF9 \xE4\xEE \xF2\xEE\xF9\xEE\xE4\n", 500)},
        {"visual_utf8", repeated("\xD7\x9D\xD7\x95\xD7\x9C\xD7\xA9 (12) \xD7\x94\xD7\x9E\n", 400)},
        {"windows_1255", "\xF9\xC8\xEC\xE5\xC9\xED \xF2\xEC\xE9\xEB\xED\r\n"},
        {"pc_hebrew", repeated("\x99\x8B\x85\x8D abc\n", 200)},
        {"utf8_logical", repeated("\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xD7\xA2\xD7\x95\xD7\x9C\xD7\x9D\n", 300)},
        {"english", repeated("The quick brown fox jumps over the lazy dog.\n", 100)},
        {"faults", "caf\xC3\xA9 \xFF\xFE\xD7\xA9 \xE2\x82\xAC\n"},
        {"long_line", std::string(200000, 'a') + "\xE0\xE1\n"},
        {"no_line_feed", "\xF9\xEC\xE5\xED"},
    };
    return all;
}

// One letter for each mode that opens a converter. Screens such as h are left out, because
// zefta_open refuses them.
constexpr char converting_modes[] = "tdipkKeEqQxXrvuUwWlgG";

// G's line named - as a converter's is, whatever the file's name (on Windows it holds a colon).
std::string program_output(char mode, const std::string& input) {
    const std::string path = zefta_test::file_with(input);
    std::string out = run_zefta({std::string(1, mode), path}).out;
    // The path is replaced just where the output begins with it, so an unexpected output reaches
    // the comparison as it was.
    if (mode == 'G' && out.compare(0, path.size(), path) == 0) out.replace(0, path.size(), "-");
    return out;
}

struct fed_result {
    std::string out;
    int status;
};

// Feeds the input in pieces, takes the output after each one, and returns it all with the status
// of zefta_finish. The piece size must be above zero, or the loop would not advance. A name has to
// be set before the first feed, as a later one is refused.
fed_result feed_in_pieces(char mode, const std::string& input, std::size_t piece, const char* name = nullptr) {
    zefta_converter* z;
    EXPECT_EQ(zefta_open(&z, mode), ZEFTA_OK);
    if (name) {
        EXPECT_EQ(zefta_set_name(z, name), ZEFTA_OK);
    }
    fed_result r{{}, ZEFTA_OK};
    auto take = [&] {
        std::size_t size;
        const void* out = zefta_output(z, &size);
        r.out.append(static_cast<const char*>(out), size);
    };
    for (std::size_t at = 0; at < input.size(); at += piece) {
        // Statuses from zero up are accepted here and a negative one fails the test. The last
        // piece is cut to what is left; an empty input skips the loop and goes straight to finish.
        EXPECT_GE(zefta_feed(z, input.data() + at, std::min(piece, input.size() - at)), 0);
        take();
    }
    r.status = zefta_finish(z);
    take();
    zefta_close(z);
    return r;
}

// What the two callbacks share through the user pointer: the input, how far it has been read, and
// the output so far.
struct memory_text {
    std::string in;
    std::size_t at = 0;
    std::string out;
};

fed_result run_over_functions(char mode, const std::string& input) {
    zefta_converter* z;
    EXPECT_EQ(zefta_open(&z, mode), ZEFTA_OK);
    memory_text text{input, 0, {}};
    // The lambdas capture nothing, since only then do they convert to the plain function pointers
    // that a C interface takes; their state comes through user instead.
    const int status = zefta_run(
        z,
        [](void* user, void* buffer, size_t room) -> ptrdiff_t {
            auto& t = *static_cast<memory_text*>(user);
            // Gives at most 1000 bytes whatever the room, so the run has to cope with short reads.
            // Once the input is used up n is 0, which tells the run that it has ended.
            const std::size_t n = std::min(room, std::min<std::size_t>(t.in.size() - t.at, 1000));
            std::memcpy(buffer, t.in.data() + t.at, n);
            t.at += n;
            return static_cast<ptrdiff_t>(n);
        },
        [](void* user, const void* data, size_t size) {
            static_cast<memory_text*>(user)->out.append(static_cast<const char*>(data), size);
            return 0;
        },
        &text);
    // Running does not close the converter; that stays with whoever opened it.
    zefta_close(z);
    return {text.out, status};
}

TEST(Library, EveryModeFedInAnyPiecesGivesTheProgramsBytes) {
    for (const text_sample& sample : samples()) {
        for (const char mode : std::string(converting_modes)) {
            SCOPED_TRACE(std::string(sample.name) + ", mode " + mode);
            const std::string expected = program_output(mode, sample.bytes);
            // The first size is larger than any sample and feeds it at once, the second cuts just
            // the longest one, and 7 makes cuts that fall inside words and characters.
            for (const std::size_t piece : {std::size_t{1} << 30, std::size_t{65536}, std::size_t{7}}) {
                if (piece == 7 && sample.bytes.size() > 20000) continue;  // one byte at a time is slow
                EXPECT_EQ(feed_in_pieces(mode, sample.bytes, piece).out, expected) << "pieces of " << piece;
            }
            EXPECT_EQ(run_over_functions(mode, sample.bytes).out, expected);
        }
    }
    // A character cut between every two bytes, and G's name.
    EXPECT_EQ(feed_in_pieces('w', "\xD7\xA9\xD7\x9C", 1).out, "\xF9\xEC");
    // The first ten characters are the eight of the name, a colon and a blank; the judgement after
    // them is not compared here.
    EXPECT_EQ(feed_in_pieces('G', "abc\n", 1, "mail.txt").out.substr(0, 10), "mail.txt: ");
}

TEST(Library, StatusesTellWhatHappened) {
    zefta_converter* z;
    EXPECT_EQ(zefta_open(&z, 'h'), ZEFTA_ERROR_MODE);  // a screen
    // A refused mode sets the pointer to null, so the caller is not left with a stale one.
    EXPECT_EQ(z, nullptr);
    EXPECT_EQ(zefta_open(&z, 'z'), ZEFTA_ERROR_MODE);
    EXPECT_EQ(zefta_open(nullptr, 'g'), ZEFTA_ERROR_ARGUMENT);

    ASSERT_EQ(zefta_open(&z, 'u'), ZEFTA_OK);
    EXPECT_EQ(zefta_name_coding(z, "iso"), ZEFTA_ERROR_NAMED);
    // The literal is split because b is a hexadecimal digit and would be read as part of the
    // escape before it. The four bytes are a, FF, b, FF, so the faults are at offsets 1 and 3: a
    // count of 2 and a first of 1.
    EXPECT_EQ(zefta_feed(z, "a\xFF" "b\xFF", 4), ZEFTA_OK);
    EXPECT_EQ(zefta_name_coding(z, "iso"), ZEFTA_ERROR_NAMED);
    EXPECT_EQ(zefta_set_name(z, "late"), ZEFTA_ERROR_STATE);
    EXPECT_EQ(zefta_finish(z), ZEFTA_NOT_CONVERTED);
    std::uint64_t count, first;
    EXPECT_EQ(zefta_faults(z, &count, &first), ZEFTA_OK);
    EXPECT_EQ(count, 2u);
    EXPECT_EQ(first, 1u);
    // A finished converter takes no more input and cannot be finished again; closing is still
    // needed.
    EXPECT_EQ(zefta_feed(z, "a", 1), ZEFTA_ERROR_STATE);
    EXPECT_EQ(zefta_finish(z), ZEFTA_ERROR_STATE);
    zefta_close(z);

    ASSERT_EQ(zefta_open(&z, 'g'), ZEFTA_OK);
    // A name that is not known leaves the converter usable: the valid name after it is accepted,
    // and so is the feed.
    EXPECT_EQ(zefta_name_coding(z, "no-such-coding"), ZEFTA_ERROR_NAME);
    EXPECT_EQ(zefta_name_order(z, "sideways"), ZEFTA_ERROR_NAME);
    EXPECT_EQ(zefta_name_coding(z, "ISO-8859-8"), ZEFTA_OK);
    EXPECT_EQ(zefta_feed(z, "x", 1), ZEFTA_OK);
    // Missing functions are refused before anything is read, and the converter can still be
    // finished normally.
    EXPECT_EQ(zefta_run(z, nullptr, nullptr, nullptr), ZEFTA_ERROR_ARGUMENT);
    EXPECT_EQ(zefta_finish(z), ZEFTA_OK);
    zefta_close(z);

    // Text without Hebrew is a status of its own in mode G, while finishing g above on a text
    // without Hebrew gave ZEFTA_OK.
    EXPECT_EQ(feed_in_pieces('G', "just English\n", 100).status, ZEFTA_NO_HEBREW);
    EXPECT_STREQ(zefta_status_text(ZEFTA_NO_HEBREW), "no Hebrew found");
    EXPECT_STREQ(zefta_status_text(12345), "unknown status");
}

TEST(Library, FailedReadsAndWritesEndTheRunWithTheirStatus) {
    zefta_converter* z;
    ASSERT_EQ(zefta_open(&z, 'g'), ZEFTA_OK);
    EXPECT_EQ(zefta_run(
                  z, [](void*, void*, size_t) -> ptrdiff_t { return -1; },
                  [](void*, const void*, size_t) { return 0; }, nullptr),
              ZEFTA_ERROR_READ);
    zefta_close(z);
    for (const char mode : std::string(converting_modes)) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(zefta_open(&z, mode), ZEFTA_OK);
        int reads = 0;
        // The input never ends by itself: the failed write must end it.
        const int status = zefta_run(
            z,
            [](void* user, void* buffer, size_t room) -> ptrdiff_t {
                ++*static_cast<int*>(user);
                if (room == 0) return 0;
                std::memset(buffer, '\xF9', room);
                // Each block ends in a line feed, so that modes working line by line get whole
                // lines and have something to write.
                static_cast<char*>(buffer)[room - 1] = '\n';
                return static_cast<ptrdiff_t>(room);
            },
            [](void*, const void*, size_t) { return 1; }, &reads);
        EXPECT_EQ(status, ZEFTA_ERROR_WRITE);
        // The count has a limit rather than an exact value, which leaves room for input read ahead
        // of the first write while still showing that the failure ended the run.
        EXPECT_LT(reads, 1000);
        zefta_close(z);
    }
}

TEST(Library, ConvertersOnThreadsSideBySideShareNothing) {
    const std::string& seven_bit = samples()[1].bytes;
    const std::string& visual = samples()[3].bytes;
    // The expected texts are made before any thread starts, so they come from converters that ran
    // alone.
    const std::string expected_g = feed_in_pieces('g', seven_bit, 4096).out;
    const std::string expected_l = feed_in_pieces('l', visual, 4096).out;
    std::vector<std::thread> threads;
    // Sized before the threads start and not resized after. Each thread writes its own element, so
    // no lock is needed, and the elements are read after every thread has been joined.
    std::vector<std::string> outputs(8);
    for (std::size_t n = 0; n < outputs.size(); ++n)
        threads.emplace_back([&, n] {
            // Odd threads run g and even ones l, with pieces of 100 to 107 bytes, so different
            // modes and different cuts are at work at the same time.
            outputs[n] = n % 2 ? feed_in_pieces('g', seven_bit, 100 + n).out : feed_in_pieces('l', visual, 100 + n).out;
        });
    for (std::thread& t : threads) t.join();
    for (std::size_t n = 0; n < outputs.size(); ++n) EXPECT_EQ(outputs[n], n % 2 ? expected_g : expected_l) << n;
}

TEST(Library, AConverterClosedUnfinishedEndsItsThread) {
    zefta_converter* z;
    ASSERT_EQ(zefta_open(&z, 'g'), ZEFTA_OK);
    EXPECT_EQ(zefta_feed(z, "ohfv ,ubv\n", 10), ZEFTA_OK);
    zefta_close(z);  // returns: nothing waits on an input that will never come
}

TEST(Library, TheJudgementIsWhatGTells) {
    const std::string text = samples()[1].bytes;
    const std::string line = program_output('G', text);
    zefta_judgement j;
    ASSERT_EQ(zefta_judge(text.data(), text.size(), nullptr, nullptr, &j), ZEFTA_OK);
    // The program puts a name, a colon and a blank before the judgement, and the library's line
    // has none. The search takes the first colon, which works because program_output has already
    // put - in place of the path.
    EXPECT_EQ(line.substr(line.find(": ") + 2), j.line);
    EXPECT_STREQ(j.coding, "Israeli keys typed in English");
    EXPECT_STREQ(j.order, "logical");
    EXPECT_EQ(j.named, 0);
    EXPECT_GT(j.words, 0u);

    ASSERT_EQ(zefta_judge(text.data(), text.size(), "7bit", "visual", &j), ZEFTA_OK);
    // The value is 0 when neither coding nor order was given and 3 when both were. The names given
    // win over the judge, which by itself found Israeli keys in logical order in this same text.
    EXPECT_EQ(j.named, 3);
    EXPECT_STREQ(j.coding, "7-bit old PC Hebrew");
    EXPECT_STREQ(j.order, "visual");
    const std::string utf8 = samples()[7].bytes;
    ASSERT_EQ(zefta_judge(utf8.data(), utf8.size(), nullptr, nullptr, &j), ZEFTA_OK);
    EXPECT_STREQ(j.plain_modes, "v");
    EXPECT_EQ(zefta_judge(text.data(), text.size(), "nonsense", nullptr, &j), ZEFTA_ERROR_NAME);
    // The judgement is filled in for this status too, with an empty order, so a caller can show it
    // without a special case.
    EXPECT_EQ(zefta_judge("plain\n", 6, nullptr, nullptr, &j), ZEFTA_NO_HEBREW);
    EXPECT_STREQ(j.coding, "no Hebrew");
    EXPECT_STREQ(j.order, "");

    // g judges as it converts, a text without Hebrew too.
    zefta_converter* z;
    for (const std::string& judged : {text, samples()[8].bytes}) {
        ASSERT_EQ(zefta_open(&z, 'g'), ZEFTA_OK);
        // The judgement can be asked for once the converter has finished; before that it is a
        // state error, even with nothing fed yet.
        EXPECT_EQ(zefta_judgement_of(z, &j), ZEFTA_ERROR_STATE);
        zefta_feed(z, judged.data(), judged.size());
        zefta_finish(z);
        ASSERT_EQ(zefta_judgement_of(z, &j), ZEFTA_OK);
        const std::string told = program_output('G', judged);
        EXPECT_EQ(told.substr(told.find(": ") + 2), j.line);
        zefta_close(z);
    }
    ASSERT_EQ(zefta_open(&z, 'v'), ZEFTA_OK);
    zefta_finish(z);
    // Mode v does not judge its text, so the answer is a mode error even after finishing.
    EXPECT_EQ(zefta_judgement_of(z, &j), ZEFTA_ERROR_MODE);
    zefta_close(z);
}

}  // namespace
