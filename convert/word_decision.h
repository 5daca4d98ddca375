// Word by word, which words of a 7-bit or keyboard jumble are Hebrew, and the line recovered.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "jumble_reading.h"

namespace zefta {

struct word_counts {
    std::size_t words = 0;   // words that could be read either way
    std::size_t hebrew = 0;  // of them, read as Hebrew
    std::size_t listed = 0;  // of those, in the Hebrew word list
    std::size_t lines = 0;
    std::size_t hebrew_lines = 0;  // mostly Hebrew, with two listed words: what detection trusts
};

// A token is a run of bytes between blanks. Every word of an address keeps its letters, and so
// does a word beside a slash of a path; elsewhere a slash is one between words, as in "read/write".
enum class token_kind : unsigned char { plain, path, address };

class jumble_decoder {
public:
    // In visual order a Hebrew word's letters are read from its end.
    jumble_decoder(const jumble_reading& reading, bool visual);

    // Appends the line with every Hebrew word in ISO Hebrew letters and the rest as it was.
    void recover_line(std::string_view line, std::string& out);

    const word_counts& counts() const { return counts_; }

    struct word {
        std::size_t begin, end;
        // neutral: takes the language of its neighbours; kept: never converted, no say in the language
        enum { either, neutral, kept } kind;
        double hebrew_gain;  // bits by which the Hebrew reading is the likelier
        bool listed;
    };

private:
    // Small enough to stay in a core's cache: a miss there costs more than weighing some words.
    struct known_word {
        std::uint32_t fingerprint = 0;  // 0: an empty slot
        std::int16_t hebrew_gain = 0;   // in sixteenths of a bit
        bool listed = false;
    };
    static constexpr std::size_t known_words = 1 << 15;

    const known_word& weight_of(std::string_view text, std::uint64_t fingerprint);
    void split_words(std::string_view line);
    void weigh(std::string_view line, word& w, unsigned bits, std::uint64_t fingerprint, token_kind token);
    void decide(std::string_view line);
    void remember_latin(std::string_view text);
    bool seen_latin(std::uint64_t fingerprint) const;

    const jumble_reading& reading_;
    // What each byte says about a word that holds it.
    static constexpr unsigned char byte_never_hebrew = 1, byte_not_final_mark = 2, byte_letter = 4, byte_in_word = 8,
                                   byte_joiner = 16, byte_before_conversion = 32;
    std::array<unsigned char, 256> byte_kinds_;
    bool visual_;
    word_counts counts_;
    std::size_t decided_ = 0, decided_hebrew_ = 0;  // the words weighed, and of them those read as Hebrew
    std::vector<word> words_;
    std::vector<unsigned char> hebrew_;  // per word: read as Hebrew
    std::vector<std::size_t> chain_;     // the words whose language is decided
    // Per word of the chain: the language of the word before it on the best path to each language.
    std::vector<std::array<unsigned char, 2>> came_from_;
    std::string latin_, scratch_;  // a word being weighed, as it is and in Hebrew letters
    std::vector<known_word> known_;  // a cache of weighed words, made on first use
    std::vector<std::uint32_t> latin_seen_ = std::vector<std::uint32_t>(1 << 14);  // names written with capitals, lower-cased
};

}  // namespace zefta
