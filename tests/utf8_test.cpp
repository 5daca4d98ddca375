// Modes u, U, w and W through the built program, with iconv as the oracle, and the UTF-8 kernels
// against the plain per-character loop.
#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <vector>

#include "convert/io/cpu_features.h"
#include "convert/io/text_stream.h"
#include "convert/utf8/utf8.h"
#include "convert/utf8/utf8_repair.h"
#include "convert/utf8/utf8_shuffle_tables.h"
#include "convert/utf8/utf8_stream.h"
#include "tests/case_names.h"
#include "tests/run_zefta.h"

using namespace zefta;
using namespace zefta_test;

namespace {

// What the tests need for one 8-bit coding: the program's mode letters in both directions, the
// name iconv knows it by, and the table the kernels are called with directly.
struct coding {
    const char* name;
    const char* to_utf8;
    const char* from_utf8;
    const char* iconv_name;
    const code_page* page;
};

const coding codings[] = {{"IsoHebrew", "u", "w", "ISO-8859-8", &iso_8859_8},
                          {"PcHebrew", "U", "W", "CP862", &code_page_862}};

// Names the coding in googletest's messages, which would otherwise show the struct as raw bytes.
void PrintTo(const coding& c, std::ostream* os) { *os << c.name; }

// The length that encode_utf8 returns sets the size of the string, so U+0000 gives one zero byte
// and not an empty string.
std::string utf8_of(char32_t c) {
    unsigned char bytes[utf8_max_length];
    return std::string(reinterpret_cast<const char*>(bytes), encode_utf8(c, bytes));
}

// What iconv makes of each byte alone: its UTF-8, or "" where the coding leaves it undefined.
std::vector<std::string> iconv_of_each_byte(const char* coding_name) {
    // The script makes one line for each byte: its UTF-8 in hex, or an empty line where iconv
    // fails. Byte E0 in ISO Hebrew gives d790. One shell runs the whole script, so the 256 bytes
    // take one call of run_shell.
    std::string script;
    for (int b = 0; b < 256; ++b) {
        char octal[8];
        // Three octal digits are what the shell's printf takes in every POSIX shell, and they keep
        // the quote character itself, 047, from ending the quoted word.
        std::snprintf(octal, sizeof octal, "%03o", b);
        // The -v makes od write repeated data in full, and tr takes out the spaces and line feeds,
        // so that the echo gives the one line end.
        script += std::string("printf '\\") + octal + "' | iconv -f " + coding_name +
                  " -t UTF-8 2>/dev/null | od -An -v -tx1 | tr -d ' \\n'; echo;";
    }
    const outcome o = run_shell(script);
    std::vector<std::string> utf8;
    std::size_t at = 0;
    for (int b = 0; b < 256; ++b) {
        const std::size_t end = o.out.find('\n', at);
        std::string bytes;
        // Takes two hex digits at a time. On an empty line the loop doesn't run, and the byte gets
        // the empty string that means undefined.
        for (std::size_t i = at; i + 1 < end; i += 2)
            bytes.push_back(static_cast<char>(std::stoi(o.out.substr(i, 2), nullptr, 16)));
        utf8.push_back(bytes);
        at = end + 1;
    }
    return utf8;
}

// The program's own message, with offsets counted from 0. One fault reads \"1 byte, at byte 2\",
// and two read \"2 bytes, the first at byte 7\".
std::string cannot_convert(std::size_t count, const char* unit, std::size_t first, const std::string& name) {
    return "Can't convert " + std::to_string(count) + " " + unit +
           (count == 1 ? ", at byte " : "s, the first at byte ") + std::to_string(first) + ", of file " + name + "\n";
}

class Utf8Coding : public testing::TestWithParam<coding> {};

// The file holds the values 0 to 255 in order, so the value of a byte is also its offset, and the
// first undefined value is the offset the message must name. One undefined byte is enough for
// status 1, though the whole output is still written.
TEST_P(Utf8Coding, EveryByteAsIconvConvertsIt) {
    ZEFTA_NEEDS_LINUX("iconv through a shell");
    const coding& c = GetParam();
    const std::vector<std::string> oracle = iconv_of_each_byte(c.iconv_name);
    std::string want;
    std::size_t undefined = 0, first = 0;
    for (int b = 0; b < 256; ++b) {
        if (!oracle[static_cast<std::size_t>(b)].empty()) {
            want += oracle[static_cast<std::size_t>(b)];
        } else {
            if (undefined++ == 0) first = static_cast<std::size_t>(b);
            want += utf8_of(replacement_character);
        }
    }
    const std::string path = file_with(all_bytes());
    const outcome o = run_zefta({c.to_utf8, path});
    EXPECT_EQ(o.out, want);
    EXPECT_EQ(o.err, undefined ? cannot_convert(undefined, "byte", first, path) : "");
    EXPECT_EQ(o.status, undefined ? 1 : 0);
}

// Tests the way back from UTF-8 on one large file, with the lines of iconv's output matched to the
// characters by their number.
TEST_P(Utf8Coding, EveryCharacterOfTheBasicPlaneAsIconvConvertsIt) {
    ZEFTA_NEEDS_LINUX("iconv through a shell");
    const coding& c = GetParam();
    // One character a line; iconv -c leaves a line empty where the coding has no byte.
    std::string in;
    std::vector<char32_t> characters;
    for (char32_t cp = 0; cp < 0x10000; ++cp) {
        // Surrogates have no UTF-8 form, and a line feed would add a line and shift the characters
        // after it. U+0000 is the first character, so U+FEFF comes late in the file and isn't
        // taken for a byte order mark.
        if ((cp >= 0xD800 && cp <= 0xDFFF) || cp == '\n') continue;
        characters.push_back(cp);
        in += utf8_of(cp) + "\n";
    }
    const std::string path = file_with(in);
    const std::string oracle = run_shell(std::string("iconv -c -f UTF-8 -t ") + c.iconv_name + " '" + path + "'").out;
    std::string want;
    std::size_t missing = 0, first = 0, line = 0, offset = 0;
    // One turn for each line of iconv's output. The header counts the line, while the last
    // statement of the body moves i past the line feed.
    for (std::size_t i = 0; i < oracle.size(); ++line) {
        const std::size_t end = oracle.find('\n', i);
        const char32_t cp = characters[line];
        if (end > i) {
            want += oracle.substr(i, end - i);
        } else {
            if (missing++ == 0) first = offset;
            // A missing character becomes a question mark, but a Hebrew point or cantillation mark
            // is left out. Both were counted as missing just above.
            if (!is_hebrew_mark(cp)) want += '?';
        }
        want += '\n';
        // Offsets are those of the input, so a character counts with its UTF-8 length and its line
        // feed: alef, two bytes long, moves the offset by 3.
        offset += utf8_of(cp).size() + 1;
        i = end + 1;
    }
    // If iconv had given more or fewer lines than there are characters, the expected text above
    // would pair lines with the wrong characters.
    ASSERT_EQ(line, characters.size());
    const outcome o = run_zefta({c.from_utf8, path});
    EXPECT_TRUE(o.out == want);
    EXPECT_EQ(o.err, cannot_convert(missing, "character", first, path));
    EXPECT_EQ(o.status, 1);
}

// Goes to UTF-8 and back with both modes. Undefined bytes are left out, since they would all turn
// into the same replacement character and couldn't come back.
TEST_P(Utf8Coding, EveryDefinedByteComesBack) {
    const coding& c = GetParam();
    std::string defined;
    for (int b = 0; b < 256; ++b)
        if (c.page->to_unicode[static_cast<std::size_t>(b)] != no_character) defined.push_back(static_cast<char>(b));
    const outcome there = run_zefta({c.to_utf8, file_with(defined)});
    EXPECT_EQ(there.status, 0);
    const outcome back = run_zefta({c.from_utf8, file_with(there.out)});
    EXPECT_EQ(back.out, defined);
    EXPECT_EQ(back.err, "");
    EXPECT_EQ(back.status, 0);
}

INSTANTIATE_TEST_SUITE_P(Codings, Utf8Coding, testing::ValuesIn(codings), case_names);

// windows-1255, which g reads and no plain mode does, as iconv has it: its points are at
// 0xC0-0xD2. The other two codings are checked through their modes.
TEST(CodePages, Windows1255AgreesWithIconvByteForByte) {
    ZEFTA_NEEDS_LINUX("iconv through a shell");
    const std::vector<std::string> oracle = iconv_of_each_byte("CP1255");
    for (std::size_t b = 0; b < 256; ++b) {
        const char32_t c = windows_1255.to_unicode[b];
        EXPECT_EQ(c == no_character ? "" : utf8_of(c), oracle[b]) << "byte " << b;
        // The way back must give the same byte, which also shows that no two bytes of the table
        // share a character.
        if (c != no_character) {
            EXPECT_EQ(byte_of(windows_1255, c), b) << "byte " << b;
        }
    }
}

// Byte FF has no character in ISO Hebrew, and its offset counts from 0, so after \"ab\" it is 2.
TEST(ToUtf8, UndefinedBytesBecomeTheReplacementCharacter) {
    const std::string replacement = "\xEF\xBF\xBD";
    const std::string one = file_with("ab\xFF");
    const outcome o = run_zefta({"u", one});
    EXPECT_EQ(o.out, "ab" + replacement);
    EXPECT_EQ(o.err, "Can't convert 1 byte, at byte 2, of file " + one + "\n");
    EXPECT_EQ(o.status, 1);
    // offsets go on across reads
    const std::string late = file_with(std::string(3 * block_size, 'a') + "\xA1\xE0\xBF");
    // Of the three bytes after the fill, A1 and BF are undefined and E0 is alef. The message must
    // give the offset from the start of the file, not from the start of the block in which the
    // byte was read.
    const outcome l = run_zefta({"u", late});
    EXPECT_TRUE(l.out == std::string(3 * block_size, 'a') + replacement + "\xD7\x90" + replacement);
    EXPECT_EQ(l.err, "Can't convert 2 bytes, the first at byte " + std::to_string(3 * block_size) + ", of file " +
                         late + "\n");
    EXPECT_EQ(l.status, 1);
}

// An input for mode w with the exact output, the number of characters it can't convert and the
// byte offset of the first of them. With no faults the offset isn't compared.
struct sequence_case {
    const char* what;
    std::string in, out;
    std::size_t faults, first;
};

const std::string aleph = "\xD7\x90";  // ISO Hebrew 0xE0
// A two-byte letter put after this has its first byte at the end of one read and its second at the
// start of the next.
const std::string fill(block_size - 1, 'a');  // the next byte is the last of the first read

// A sequence cut short counts once: E2 80 before a letter gives one question mark. Bytes that
// can't form a character together count one by one: ED A0 80 gives three, as A0 can't follow ED.
// Marks give no output but count as faults, and a byte order mark at the very start gives neither
// output nor fault. Some literals are split before an a or a b, because a hex escape would take
// that letter in as one more digit.
const sequence_case sequence_cases[] = {
    {"empty", "", "", 0, 0},
    {"overlong two bytes", "\xC0\xAF" "a", "??a", 2, 0},
    {"overlong three bytes", "a\xE0\x80\xAF", "a???", 3, 1},
    {"overlong four bytes", "\xF0\x8F\xBF\xBF", "????", 4, 0},
    {"surrogate", "\xED\xA0\x80" "a", "???a", 3, 0},
    {"past U+10FFFF", "\xF4\x90\x80\x80", "????", 4, 0},
    {"no lead byte F5-FF", "\xF5\xFF", "??", 2, 0},
    {"stray continuation", "a\x80" + aleph, "a?\xE0", 1, 1},
    {"cut short in the middle: one subpart, the next byte starts anew", "\xE2\x80" + aleph + "\xF0\x9F\x98" "a",
     "?\xE0?a", 2, 0},
    {"cut short at the end", "a\xD7", "a?", 1, 1},
    {"cut short at the end, three of four", "a\xF0\x9F\x98", "a?", 1, 1},
    {"a valid character it lacks", "\xF0\x9F\x98\x80\xE2\x82\xAC", "??", 2, 0},
    {"byte order mark at the start", "\xEF\xBB\xBF" + aleph, "\xE0", 0, 0},
    {"byte order mark later", aleph + "\xEF\xBB\xBF", "\xE0?", 1, 2},
    {"a second byte order mark", "\xEF\xBB\xBF\xEF\xBB\xBF", "?", 1, 3},
    {"a byte order mark cut short", "\xEF\xBB", "?", 1, 0},
    {"points and cantillation are left out", aleph + "\xD6\xB8\xD6\x91" + aleph + "\xD7\x87", "\xE0\xE0", 3, 2},
    {"punctuation of the Hebrew block is not a mark", "\xD6\xBE\xD7\x80", "??", 2, 0},
    {"a letter across the first read", fill + aleph, fill + "\xE0", 0, 0},
    {"three bytes across the first read", fill + "\xE2\x80\x97", fill + "\xDF", 0, 0},
    {"cut short across the first read", fill + "\xE2\x80" "b", fill + "?b", 1, block_size - 1},
};

TEST(FromUtf8, InvalidAndEdgeSequences) {
    for (const sequence_case& c : sequence_cases) {
        const std::string path = file_with(c.in);
        const outcome o = run_zefta({"w", path});
        // Compared as a truth value, so that a failure doesn't print the rows that are a whole
        // block long.
        EXPECT_TRUE(o.out == c.out) << c.what;
        EXPECT_EQ(o.err, c.faults ? cannot_convert(c.faults, "character", c.first, path) : "") << c.what;
        EXPECT_EQ(o.status, c.faults ? 1 : 0) << c.what;
    }
}

// The rows are joined into one text, without those that hold the fill. A row that ends in a cut
// sequence now runs into the next one, so the result is compared with another decoding of the same
// text and not with the rows' own outputs.
TEST(FromUtf8, ASplitCharacterDecodesAsIfWhole) {
    std::string text;
    for (const sequence_case& c : sequence_cases)
        if (c.in.size() < 100) text += c.in;
    // Gives out the text in pieces of at most read_size bytes, or less where the buffer has less
    // room, and returns 0 when the text is used up.
    const auto decode = [&](std::size_t read_size, conversion_faults& faults) {
        std::size_t at = 0;
        std::string out;
        std::vector<unsigned char> in(64), buf(64 + utf8_slack);
        from_utf8_stream(
            prepare_utf8_kernel(iso_8859_8), in.data(), in.size(), buf.data(),
            [&](unsigned char* to, std::size_t room) {
                const std::size_t n = std::min({read_size, room, text.size() - at});
                std::copy_n(text.begin() + static_cast<long>(at), n, to);
                at += n;
                return n;
            },
            [&](const unsigned char* data, std::size_t n) { out.append(reinterpret_cast<const char*>(data), n); },
            faults);
        return out;
    };
    // The reference reads as much as the 64-byte buffer has room for. Reads of 1 to 8 bytes then
    // cut the sequences at their inner places, and neither the output nor the faults may change.
    conversion_faults whole_faults;
    const std::string whole = decode(text.size(), whole_faults);
    for (std::size_t read_size = 1; read_size <= 8; ++read_size) {
        conversion_faults faults;
        EXPECT_EQ(decode(read_size, faults), whole) << read_size;
        EXPECT_EQ(faults.count, whole_faults.count) << read_size;
        EXPECT_EQ(faults.first, whole_faults.first) << read_size;
    }
}

// The input is long so that writing fails while there is still text to convert. For w and W its
// bytes are also ill-formed UTF-8, yet the message expected is that of the failed write alone.
TEST(Utf8Modes, AFailedReadOrWriteIsReportedAsInEveryMode) {
    const std::string input = file_with(std::string(300000, '\xE0'));
    for (const char* letter : {"u", "U", "w", "W"}) {
        const outcome unreadable = run_zefta({letter, "/"});
        EXPECT_EQ(unreadable.err, "Can't read file /\n") << letter;
        EXPECT_EQ(unreadable.status, 1) << letter;
        redirect full;
        if (on_linux)
            full.stdout_path = "/dev/full";
        else
            full.close_stdout = true;
        const outcome o = run_zefta({letter, input}, full);
        EXPECT_EQ(o.err, "Can't write standard output\n") << letter;
        EXPECT_EQ(o.status, 1) << letter;
    }
}

// Text the vector kernels meet: ASCII runs, letters, and at the given rate anything else.
std::string hebrew_like_utf8(std::mt19937& rng, std::size_t n, unsigned other_percent) {
    std::string s;
    while (s.size() < n) {
        const bool other = rng() % 100 < other_percent;
        // Ordinary text draws from 0 to 89, half printable ASCII and half letters; the rest draws
        // from 90 to 99, the faulty and rare kinds below. With other_percent at 0 the text holds
        // nothing but ASCII and letters.
        const unsigned pick = other ? 90 + rng() % 10 : rng() % 90;
        if (pick < 45)
            s += static_cast<char>(' ' + rng() % 95);
        else if (pick < 90)
            s += utf8_of(first_hebrew_letter + rng() % letter_count);
        else if (pick < 93)
            s += static_cast<char>(0x80 + rng() % 128);  // stray or a lead
        else if (pick < 96)
            s += utf8_of(0x0591 + rng() % 0x40);  // around the marks
        else
            s += utf8_of(rng() % 0x3000);
    }
    // The last character may be cut in two here, so even plain text can end in an unfinished
    // sequence.
    s.resize(n);
    return s;
}

// The same mixture in an 8-bit coding: any byte at the given rate, otherwise printable ASCII or a
// letter. page.letters is a pointer to a member, which picks this coding's byte out of the
// letter's row in letter_table.
std::string hebrew_like_bytes(std::mt19937& rng, const code_page& page, std::size_t n, unsigned other_percent) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) {
        const bool other = rng() % 100 < other_percent;
        s += other        ? static_cast<char>(rng())
             : rng() % 2 ? static_cast<char>(' ' + rng() % 95)
                         : static_cast<char>(letter_table[rng() % letter_count].*page.letters);
    }
    return s;
}

// Where a processor family has vector kernels they must be the ones that run, or the comparisons
// below would test the plain loop against itself.
TEST(Utf8Kernels, TheVectorKernelsRunWhereTheProcessorHasThem) {
    for (const coding& c : codings) {
        const utf8_kernel kernel = prepare_utf8_kernel(*c.page);
        // The two bytes of alef are valid input in both directions. As 8-bit text each of them may
        // grow to three bytes, which sets the size of the output.
        unsigned char in[2] = {hebrew_lead, aleph_trail}, out[3 * 2 + utf8_slack];
        conversion_faults faults;
        const bool to = to_utf8_vector(kernel, in, 2, out, faults, 0).has_value();
        const bool from = from_utf8_vector(kernel, in, 2, true, out, faults, 0).has_value();
#if defined(__aarch64__)
        EXPECT_TRUE(to && from) << c.name << ": NEON";
#elif defined(__x86_64__) || defined(__i386__)
        // Whether AVX2 is there is asked of the processor at run time, so both answers are right
        // on this family, as long as the kernels agree with it.
        EXPECT_EQ(to && from, cpu_has_avx2()) << c.name << ": AVX2";
#else
        EXPECT_FALSE(to || from) << c.name << ": no vector kernel here";
#endif
    }
}

// Runs the plain loop and the vector kernel on the same piece and compares the bytes read and
// written, the output and the faults. The seed is fixed, so a failure comes back on the next run.
TEST(Utf8Kernels, AgreeWithThePlainLoopForEveryLengthAndAlignment) {
    std::mt19937 rng(11);
    for (const coding& c : codings) {
        const utf8_kernel kernel = prepare_utf8_kernel(*c.page);
        // The 0 stands twice to get two different texts without faults, as the generator goes on
        // between them.
        for (const unsigned other_percent : {0u, 0u, 1u, 10u}) {
            const std::string text = hebrew_like_utf8(rng, 400, other_percent);
            const std::string bytes = hebrew_like_bytes(rng, *c.page, 400, other_percent);
            std::vector<unsigned char> want(3 * 400 + utf8_slack), got(want.size());
            // Starts at 0, 7, 14, 21 and 28 bytes into the text. A start may fall inside a
            // character, so some pieces open with a stray byte.
            for (std::size_t align = 0; align < 32; align += 7) {
                // Tries each length up to 16, then takes wider steps: 16 is followed by 18, as 1 +
                // 16 / 16 is 2.
                for (std::size_t n = 0; n + align <= 400; n += 1 + n / 16) {
                    for (bool at_end : {false, true}) {
                        const auto* src = reinterpret_cast<const unsigned char*>(text.data()) + align;
                        conversion_faults want_faults, got_faults;
                        const utf8_decoded w = from_utf8_scalar(*c.page, src, n, at_end, want.data(), want_faults, 5);
                        const auto v = from_utf8_vector(kernel, src, n, at_end, got.data(), got_faults, 5);
                        // An empty result means that no vector kernel ran, so there is nothing to
                        // compare. The test before this one fails if that happens where a kernel
                        // is expected.
                        if (!v) continue;
                        ASSERT_EQ(v->read, w.read) << c.from_utf8 << " n=" << n << " align=" << align;
                        ASSERT_EQ(v->written, w.written) << c.from_utf8 << " n=" << n << " align=" << align;
                        // Compares just the bytes that count as written, whatever the kernel
                        // leaves after them in its buffer.
                        ASSERT_TRUE(std::equal(want.begin(), want.begin() + static_cast<long>(w.written), got.begin()));
                        ASSERT_EQ(got_faults.count, want_faults.count);
                        ASSERT_EQ(got_faults.first, want_faults.first);
                    }
                    const auto* src = reinterpret_cast<const unsigned char*>(bytes.data()) + align;
                    conversion_faults want_faults, got_faults;
                    const std::size_t w = to_utf8_scalar(*c.page, src, n, want.data(), want_faults, 5);
                    const auto v = to_utf8_vector(kernel, src, n, got.data(), got_faults, 5);
                    if (!v) continue;
                    ASSERT_EQ(*v, w) << c.to_utf8 << " n=" << n << " align=" << align;
                    ASSERT_TRUE(std::equal(want.begin(), want.begin() + static_cast<long>(w), got.begin()));
                    ASSERT_EQ(got_faults.count, want_faults.count);
                    ASSERT_EQ(got_faults.first, want_faults.first);
                }
            }
        }
    }
}

// The vector check of g's UTF-8 against the plain loop, on pieces that break it at every offset.
TEST(Utf8Repair, VectorCheckAgreesWithThePlainLoop) {
    if (!cpu_has_vector_kernels()) GTEST_SKIP() << "no vector kernel here";
    // The first four are well formed and the last four are not by themselves: a lead byte alone, a
    // stray continuation, an overlong form and a byte that UTF-8 doesn't use. Neighbours can still
    // join, as D7 followed by 80 is a valid character.
    const std::string pieces[] = {"a", " ", "ש", "לום", "\u20AC", "\xF0\x9F\x98\x80", "\xD7", "\x80", "\xC1\xBF", "\xFF"};
    std::mt19937 random(7);
    for (int round = 0; round < 2000; ++round) {
        std::string s;
        const int count = static_cast<int>(random() % 80);
        // About one piece in four is drawn from the whole list and the others from the first four,
        // so that well-formed stretches grow long before something breaks them.
        for (int k = 0; k < count; ++k) s += pieces[random() % (random() % 4 == 0 ? std::size(pieces) : 4)];
        const auto* p = reinterpret_cast<const unsigned char*>(s.data());
        ASSERT_EQ(well_formed_prefix(p, s.size()), well_formed_prefix_scalar(p, s.size())) << testing::PrintToString(s);
    }
}

}  // namespace
