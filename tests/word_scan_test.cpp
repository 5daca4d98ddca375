// The split's loop over a word's bytes, in both its forms, against the plain loop that looks at
// the text's size at every byte.
#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>
#include <string_view>

#include "convert/guess/word_scan.h"

using namespace zefta::jumble;

namespace {

// The plain loop: the word that starts at begin, one byte at a time.
scanned_word plain_scan(const byte_kinds& kinds, std::string_view text, std::size_t begin) {
    // Unsigned, so that a byte past 127 indexes the table at 128 to 255 and not below zero.
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t j = begin;
    unsigned bits = 0;
    std::uint64_t fingerprint = fingerprint_basis;
    while (true) {
        // The first byte is taken before any test, so begin must be below the text's size; the
        // caller starts only at bytes in words.
        bits |= kinds[bytes[j]];
        fingerprint = fingerprint_step(fingerprint, bytes[j]);
        if (++j == size) break;
        const unsigned next = kinds[bytes[j]];
        if (next & byte_in_word) continue;
        // A joiner stays in the word only if the byte right after it is a word's. In "a'b" the
        // scan goes on to 3; in "a''b" it stops at 1, as the second quote is no word byte. The
        // size is tested before bytes[j + 1] is read.
        if (!(next & byte_joiner) || j + 1 == size || !(kinds[bytes[j + 1]] & byte_in_word)) break;
        // An entity ends the word even where its & could join: where entity_end finds one in
        // "abc&gt;def", the scan from 0 ends at 3.
        if (bytes[j] == '&' && entity_end(text, j + 1) != 0) break;
    }
    // At the text's end there is no byte to look up, so after is 0.
    return {j, bits, j < size ? kinds[bytes[j]] : 0u, fingerprint};
}

// As the 7-bit reading has them: letters, the final marks' keys and bytes past 127 in words; the
// marks of a menu's access key and the quotes join them.
byte_kinds seven_bit_kinds() {
    byte_kinds kinds{};
    for (unsigned c = 0; c < 256; ++c) {
        const bool in_word = (c >= '`' && c <= 'z') || c == ',' || c == '.' || c == ';' || c >= 128;
        const bool joiner = c == '\'' || c == '"' || c == '_' || c == '&' || c == '~';
        kinds[c] = static_cast<unsigned char>((in_word ? byte_in_word : 0) | (joiner ? byte_joiner : 0) |
                                              (c == '\n' ? byte_line_feed : 0) | (c >= 'A' && c <= 'Z' ? byte_never_hebrew : 0));
    }
    return kinds;
}

void expect_same_scan(const byte_kinds& kinds, std::string_view text, const std::string& what) {
    // The form without the size test runs only on a text whose last byte is outside words, which
    // stops every scan before the size: "abc\ndef\n" gets both forms, "ab cdefg" only the first.
    const bool ends_outside_word = !text.empty() && !(kinds[static_cast<unsigned char>(text.back())] & byte_in_word);
    // Each word byte serves as a start, so "abc\n" is scanned from 0, 1 and 2, and one long word
    // tests the shorter lengths too.
    for (std::size_t begin = 0; begin < text.size(); ++begin) {
        const unsigned kind = kinds[static_cast<unsigned char>(text[begin])];
        if (!(kind & byte_in_word)) continue;
        const scanned_word want = plain_scan(kinds, text, begin);
        const auto expect = [&](const scanned_word& got, const char* form) {
            EXPECT_EQ(got.end, want.end) << what << ", " << form << ", from " << begin;
            EXPECT_EQ(got.bits, want.bits) << what << ", " << form << ", from " << begin;
            EXPECT_EQ(got.after, want.after) << what << ", " << form << ", from " << begin;
            EXPECT_EQ(got.fingerprint, want.fingerprint) << what << ", " << form << ", from " << begin;
        };
        expect(scan_word<true>(kinds, text, begin, kind), "looking at the size");
        if (ends_outside_word) expect(scan_word<false>(kinds, text, begin, kind), "two bytes a round");
    }
}

struct scan_case {
    const char* name;
    // A std::string, so that a case can hold a NUL.
    std::string text;
};

TEST(WordScan, EdgeCases) {
    const byte_kinds kinds = seven_bit_kinds();
    const scan_case cases[] = {
        {"one byte", "a"},
        {"one byte and a line feed", "a\n"},
        {"a word up to the text's end", "ab cdefg"},
        {"words of every length about the 8- and 16-byte edges",
         "abcdefg abcdefgh abcdefghi abcdefghijklmno abcdefghijklmnop abcdefghijklmnopq\n"},
        {"a line end inside", "abc\ndef\n"},
        {"bytes past 127", "a\xe0\xfa\x80z \xff\n"},
        {"a NUL ends a word", std::string("ab\0cd\n", 6)},
        {"joiners between letters", "a'b a\"b a_b a~b\n"},
        {"a joiner at the end, and before a blank", "ab' cd\" ef_"},
        {"two joiners", "a''b\n"},
        {"an entity after a word", "abc&gt;def &amp;x a&b\n"},
        {"an & at the text's end", "abc&"},
        {"a capital", "abCd\n"},
    };
    for (const scan_case& c : cases) expect_same_scan(kinds, c.text, c.name);
}

TEST(WordScan, RandomBytes) {
    // A fixed seed gives the same texts and tables on each run, so the round in a failure's
    // message can be run again.
    std::mt19937 rng(11);
    const byte_kinds seven_bit = seven_bit_kinds();
    // Bytes that words and joiners hold, and any others, the 7-bit kinds and random ones.
    const std::string often = "abcdefghijklmnopqrstuvwxyz`,.;'\"_&~ \n";
    for (int round = 0; round < 2000; ++round) {
        byte_kinds kinds = seven_bit;
        // Odd rounds draw the kinds at random, so a byte may be both a word's and a joiner, or
        // neither.
        if (round % 2 == 1)
            for (unsigned c = 0; c < 256; ++c) kinds[c] = static_cast<unsigned char>(rng() & (byte_in_word | byte_joiner | byte_letter));
        // Lengths run from 0 to 47; an empty text has no start to scan.
        std::string text(rng() % 48, ' ');
        for (char& b : text) b = rng() % 4 == 0 ? static_cast<char>(rng()) : often[rng() % often.size()];
        // After a text that ends in & this makes "&gt;", which random bytes would seldom spell.
        if (rng() % 4 == 0) text += "gt;";
        expect_same_scan(kinds, text, "round " + std::to_string(round));
    }
}

}  // namespace
