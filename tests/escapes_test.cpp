// g and G with --unescape: Hebrew behind escapes made characters, all else left as it came.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "convert/guess/escapes.h"
#include "zefta.h"
#include "tests/case_names.h"
#include "tests/run_case.h"
#include "tests/run_zefta.h"

using namespace zefta;
using namespace zefta_test;

namespace {

struct unescape_case {
    const char* what;
    std::string input, out;  // out: what g --unescape writes
};

void PrintTo(const unescape_case& c, std::ostream* os) { *os << c.what; }

// שלום in windows-1255, the coding of old web pages.
const std::string shalom_1255 = "\xF9\xEC\xE5\xED";

const std::vector<unescape_case> unescape_cases = {
    // each kind of escape
    {"url of UTF-8", "he.wikipedia.org/wiki/%D7%A9%D7%9C%D7%95%D7%9D\n", "he.wikipedia.org/wiki/שלום\n"},
    {"url in lower case", "%d7%a9%d7%9c%d7%95%d7%9d\n", "שלום\n"},
    {"url of windows 1255", "/search?q=%F9%EC%E5%ED\n", "/search?q=שלום\n"},
    {"url as escape wrote it", "%u05E9%u05DC%u05D5%u05DD\n", "שלום\n"},
    {"references decimal and hex", "&#1513;&#1500;&#1493;&#1501; &#x5E9;&#X5DC;&#x005D5;\n", "שלום שלו\n"},
    {"json", "{\"name\": \"\\u05e9\\u05dc\\u05d5\\u05dd\"}\n", "{\"name\": \"שלום\"}\n"},
    {"long and braced", "\\U000005E9\\u{5dc}\\u{005D5}\n", "שלו\n"},
    {"byte escapes of UTF-8", "\"\\xD7\\xA9\\xD7\\x9C\"\n", "\"של\"\n"},
    {"byte escapes of windows 1255", "\"\\xF9\\xEC\\xE5\\xED\"\n", "\"שלום\"\n"},
    {"octal as git quotes a name", "\"\\327\\251\\327\\234.txt\"\n", "\"של.txt\"\n"},
    {"kinds side by side", "%D7%A9&#1500;\\u05d5%D7%9D\n", "שלום\n"},
    // what stands between Hebrew escapes of one run
    {"space in a url stays", "%D7%A9%20%D7%9C\n", "ש%20ל\n"},
    {"space in a reference", "&#1513;&#32;&#1500;\n", "ש ל\n"},
    {"space in json", "\\u05e9\\u0020\\u05dc\n", "ש ל\n"},
    {"quote in json stays", "\\u05e6\\u05d4\\u0022\\u05dc\n", "צה\\u0022ל\n"},
    {"markup stays", "&#1510;&#1492;&#34;&#1500; &#1513;&#60;&#1500; &#1513;&#38;&#1500;\n", "צה&#34;ל ש&#60;ל ש&#38;ל\n"},
    {"control stays", "&#1513;&#10;&#1500; \\u05e9\\u0009\\u05dc\n", "ש&#10;ל ש\\u0009ל\n"},
    {"ascii at the ends stays", "&#32;&#1513;&#32; \\u0041\\u05e9\\u0042\n", "&#32;ש&#32; \\u0041ש\\u0042\n"},
    {"dash and marks of direction", "&#1513;&#8211;&#1500; %D7%90%E2%80%8F%D7%91\n", "ש–ל א\u200Fב\n"},
    {"surrogate pair", "\\u05e9\\ud83d\\ude00\\u05dc\n", "ש😀ל\n"},
    {"escape after a raw blank starts anew", "\\u05e9 \\u0020\\u05dc\n", "ש \\u0020ל\n"},
    // points, maqaf, geresh and gershayim
    {"points", "&#1513;&#1473;&#1464;&#1500;&#1493;&#1465;&#1501;\n", "ש\u05C1\u05B8לו\u05B9ם\n"},
    {"maqaf", "&#1499;&#1500;&#1470;&#1513;&#1492;&#1493;\n", "כל־שהו\n"},
    {"geresh and gershayim", "\\u05d2\\u05f3 %D7%A6%D7%94%D7%B4%D7%9C\n", "ג׳ צה״ל\n"},
    {"point after a letter in windows 1255", "%F9%D1%EC\n", "שׁל\n"},
    {"point escaped after a raw letter", "ש&#1473;לום\n", "שׁלום\n"},
    // what gives no character stays
    {"lone surrogates", "\\ud83d\\u05e9 &#55357;&#1513; %uDE00%u05E9\n", "\\ud83dש &#55357;ש %uDE00ש\n"},
    {"utf8 cut short", "%D7%A9%D7 %D7%A9%D7%20\n", "ש%D7 ש%D7%20\n"},
    {"reference unended", "&#1513 &#x5E9 &#1513;\n", "&#1513 &#x5E9 ש\n"},
    {"reference past unicode", "&#x110000;&#1513; &#00000001513;\n", "&#x110000;ש &#00000001513;\n"},
    {"too few digits", "\\u05e \\x5 %D &#x; \\u{} \\u05e9\n", "\\u05e \\x5 %D &#x; \\u{} ש\n"},
    {"escaped backslash", "\\\\u05e9 \\\\\\u05e9\n", "\\\\u05e9 \\\\ש\n"},
    {"backslash before a percent or a reference", "\\%D7%A9%D7%9C \\&#1510;\n", "\\של \\צ\n"},
    // one escaped 8-bit byte is more likely Latin-1 or a stray byte
    {"one 8-bit byte", "caf%E9 %E5 %D7%ZZ \\xE0\n", "caf%E9 %E5 %D7%ZZ \\xE0\n"},
    {"two 8-bit letters", "%E0%E1 %F9%EC%E5%ED\n", "אב שלום\n"},
    {"one 8-bit letter once the text has shown two", "%F9%EC%E5%ED %E5 %E4-DNS %F4\"%E1\n", "שלום ו ה-DNS פ\"ב\n"},
    {"8-bit mark before a letter", "%D7%F9%EC\n", "%D7של\n"},
    // the coding of the text around the escapes
    {"utf8 escapes in windows 1255", shalom_1255 + " %D7%A2%D7%95%D7%9C%D7%9D &#1502;&#1492; \\u05e9\\u05c1\n",
     "שלום עולם מה שׁ\n"},
    {"windows 1255 escapes in UTF-8", "שלום %F2%E5%EC%ED\n", "שלום עולם\n"},
    // the text's own bytes a little further on tell it too
    {"escapes before windows 1255", "&#1513;&#1500;&#1493;&#1501; " + shalom_1255 + "\n", "שלום שלום\n"},
    // most of the bytes past ASCII are UTF-8: a stray one does not make the text 8-bit
    {"a stray byte in UTF-8", "שלום עולם \xFF %F9%EC\n", "שלום עולם \uFFFD של\n"},
    // Hebrew escaped in visual order is judged visual once it is unescaped
    {"visual", "&#1501;&#1500;&#1493;&#1506; &#1501;&#1493;&#1500;&#1513; &#1492;&#1494; &#1492;&#1502;&#1493;&#1497;&#1492; "
               "&#1497;&#1508;&#1492; &#1493;&#1492;&#1493;&#1488; &#1512;&#1514;&#1488;&#1492;\n",
     "האתר אוהו הפי היומה זה שלום עולם\n"},
};

class Unescapes : public testing::TestWithParam<unescape_case> {};

TEST_P(Unescapes, WriteExactly) {
    const unescape_case& c = GetParam();
    const std::string file = file_with(c.input);
    const outcome o = run_zefta({"--unescape", "g", file});
    EXPECT_EQ(o.out, c.out);
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(o.status, 0);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, Unescapes, testing::ValuesIn(unescape_cases), case_names);

// Text whose escapes give no Hebrew: the option changes no byte of what g writes.
class NoHebrewEscapes : public testing::TestWithParam<unescape_case> {};

TEST_P(NoHebrewEscapes, LeaveWhatGWrites) {
    const std::string file = file_with(GetParam().input);
    const outcome plain = run_zefta({"g", file});
    const outcome unescaping = run_zefta({"--unescape", "g", file});
    EXPECT_EQ(unescaping.out, plain.out);
    EXPECT_EQ(unescaping.out, GetParam().out);
    EXPECT_EQ(unescaping.status, plain.status);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, NoHebrewEscapes,
    testing::Values(unescape_case{"english url", "a%20b%2Fc?x=%C3%A9&y=%25\n", "a%20b%2Fc?x=%C3%A9&y=%25\n"},
                    unescape_case{"markup", "&amp; &#65; &#8211; &nbsp; &#x41;\n", "&amp; &#65; &#8211; &nbsp; &#x41;\n"},
                    unescape_case{"source", "\"\\n\\t\\u0041\\x41\\101\\\\\"\n", "\"\\n\\t\\u0041\\x41\\101\\\\\"\n"},
                    unescape_case{"escapes in Hebrew text", "שלום %20 &amp; \\n עולם\n", "שלום %20 &amp; \\n עולם\n"},
                    unescape_case{"escapes in windows 1255", shalom_1255 + " %20 &amp; \\n %C3%A9 " + shalom_1255 + "\n",
                                  "שלום %20 &amp; \\n %C3%A9 שלום\n"}),
    case_names);

TEST(Unescape, EveryByteAsGWritesIt) {
    const std::string file = file_with(all_bytes());
    EXPECT_EQ(run_zefta({"--unescape", "g", file}).out, run_zefta({"g", file}).out);
}

class UnescapeRuns : public testing::TestWithParam<run_case> {};

TEST_P(UnescapeRuns, WriteExactly) { expect_run(GetParam()); }

const std::string url = "see he.wikipedia.org/wiki/%D7%A9%D7%9C%D7%95%D7%9D today\n";

INSTANTIATE_TEST_SUITE_P(
    Fixtures, UnescapeRuns,
    testing::Values(
        run_case{"left without the option", {"g", "FILE"}, url, url, "", 0},
        run_case{"reported without the option", {"G", "FILE"}, url, "FILE: no Hebrew, 3 words; plain modes: v\n", "", 1},
        // no plain mode undoes escapes
        run_case{"reported", {"--unescape", "G", "FILE"}, url,
                 "FILE: UTF-8, logical order, 1 of 1 Hebrew words read better in this order (100%); plain modes: none\n", "", 0},
        run_case{"reported with no escape", {"--unescape", "G", "FILE"}, "שלום עולם\n",
                 "FILE: UTF-8, logical order, 2 of 2 Hebrew words read better in this order (100%); plain modes: v\n", "", 0},
        run_case{"coding named", {"--unescape", "-f", "cp1255", "g", "FILE"}, shalom_1255 + " &#1506;&#1493;&#1500;&#1501;\n",
                 "שלום עולם\n", "", 0},
        // ISO Hebrew has no points: an escaped point stays
        run_case{"iso named", {"-f", "iso", "--unescape", "g", "FILE"}, shalom_1255 + " &#1513;&#1473;\n", "שלום ש&#1473;\n", "", 0},
        run_case{"pc named", {"--unescape", "--from=pc", "g", "FILE"}, "\x99\x8C\x85\x8D %D7%A9\n", "שלום ש\n", "", 0},
        run_case{"utf8 named", {"--unescape", "-f", "utf8", "g", "FILE"}, "%F9%EC\n", "של\n", "", 0},
        run_case{"in place", {"--unescape", "-i", "g", "FILE"}, url, "", "", 0},
        run_case{"with another mode", {"--unescape", "u", "FILE"}, url, "",
                 "zefta: mode 'u' takes no --unescape; try 'zefta --help'\n", 1},
        run_case{"with a screen", {"--unescape", "h"}, "", "", "zefta: mode 'h' takes no --unescape; try 'zefta --help'\n", 1},
        run_case{"a word like the option", {"--unescaped", "g", "FILE"}, url, "",
                 "zefta: unknown option '--unescaped'; try 'zefta --help'\n", 1}),
    case_names);

// In place, the file gets what g writes.
TEST(Unescape, InPlaceReplacesWithTheUnescapedText) {
    const std::string file = file_with(url);
    EXPECT_EQ(run_zefta({"--unescape", "-i", "g", file}).status, 0);
    EXPECT_EQ(read_file(file), "see he.wikipedia.org/wiki/שלום today\n");
}

// Escapes of every length across every place where the reading is cut: the text comes out as it
// would whole, through the program's own blocks and through reads of a few bytes.
TEST(Unescape, LongTextComesOutWhole) {
    const std::string line = "%D7%A9%D7%9C%D7%95%D7%9D &#1506;&#1493;&#1500;&#1501; \\u05d6\\u05d4 \\327\\251 %F9%EC\n";
    const std::string hebrew = "שלום עולם זה ש של\n";
    for (const std::string lead : {"", " ", "  ", "   "}) {
        std::string text = lead, expected = lead;
        while (text.size() < 600 * 1024) {
            text += line;
            expected += hebrew;
        }
        const outcome o = run_zefta({"--unescape", "g", file_with(text)});
        EXPECT_EQ(o.out, expected) << "after " << lead.size() << " blanks";
        EXPECT_EQ(o.status, 0);
    }
}

struct pieces {
    const std::string& text;
    std::size_t piece, at = 0;
};

std::size_t read_piece(void* from, unsigned char* buf, std::size_t room) {
    pieces& p = *static_cast<pieces*>(from);
    const std::size_t n = std::min({room, p.piece, p.text.size() - p.at});
    std::copy_n(p.text.data() + p.at, n, buf);
    p.at += n;
    return n;
}

std::string unescaped(const std::string& text, std::size_t piece, std::size_t room) {
    pieces p{text, piece};
    escape_reader reader(read_piece, &p);
    std::string out;
    unsigned char buf[64];
    while (const std::size_t n = reader.read(buf, std::min(room, sizeof buf))) out.append(reinterpret_cast<char*>(buf), n);
    return out;
}

// An escape split between reads, or handed out a byte at a time, is read as it is whole.
TEST(Unescape, PiecesReadAsTheWhole) {
    for (const unescape_case& c : unescape_cases) {
        const std::string whole = unescaped(c.input, c.input.size(), 64);
        for (const std::size_t piece : {1, 2, 3, 5})
            for (const std::size_t room : {1, 7})
                EXPECT_EQ(unescaped(c.input, piece, room), whole) << c.what << ", pieces of " << piece << ", room " << room;
    }
}

// Past the first Hebrew escapes, a long stretch of others is let go as it came, and the Hebrew
// after it starts anew: what is held back is bounded.
TEST(Unescape, LongStretchBetweenHebrewStays) {
    std::string spaces;
    for (int n = 0; n < 400; ++n) spaces += "&#32;";
    const outcome o = run_zefta({"--unescape", "g", file_with("&#1513;" + spaces + "&#1500;\n")});
    EXPECT_EQ(o.out, "ש" + spaces + "ל\n");
    const outcome near = run_zefta({"--unescape", "g", file_with("&#1513;&#32;&#32;&#1500;\n")});
    EXPECT_EQ(near.out, "ש  ל\n");
}

// The library's converter fed in pieces, as a caller's buffers come: the program's bytes.
TEST(Unescape, LibraryFedInPiecesGivesTheProgramsBytes) {
    std::string text;
    for (const unescape_case& c : unescape_cases) text += c.input;
    const std::string program = run_zefta({"--unescape", "g", file_with(text)}).out;
    for (const std::size_t piece : {1, 3, 4096}) {
        zefta_converter* z;
        ASSERT_EQ(zefta_open(&z, 'g'), ZEFTA_OK);
        ASSERT_EQ(zefta_set_unescape(z, 1), ZEFTA_OK);
        std::string out;
        auto take = [&] {
            std::size_t size;
            const void* data = zefta_output(z, &size);
            out.append(static_cast<const char*>(data), size);
        };
        for (std::size_t at = 0; at < text.size(); at += piece) {
            EXPECT_EQ(zefta_feed(z, text.data() + at, std::min(piece, text.size() - at)), ZEFTA_OK);
            take();
        }
        EXPECT_EQ(zefta_finish(z), ZEFTA_OK);
        take();
        EXPECT_EQ(zefta_set_unescape(z, 0), ZEFTA_ERROR_STATE);
        zefta_close(z);
        EXPECT_EQ(out, program) << "pieces of " << piece;
    }
    zefta_converter* u;
    ASSERT_EQ(zefta_open(&u, 'u'), ZEFTA_OK);
    EXPECT_EQ(zefta_set_unescape(u, 1), ZEFTA_ERROR_NAMED);
    EXPECT_EQ(zefta_set_unescape(nullptr, 1), ZEFTA_ERROR_ARGUMENT);
    zefta_close(u);
}

}  // namespace
