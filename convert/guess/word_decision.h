// Word by word, which words of a 7-bit or keyboard jumble are Hebrew, and the line recovered. The
// stages of the decision and their rules: word_path.cpp.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "convert/guess/jumble_reading.h"
#include "convert/guess/reused_table.h"
#include "convert/guess/weighed_letters.h"

namespace zefta {

struct word_counts {
    std::size_t words = 0;   // words that could be read either way
    std::size_t hebrew = 0;  // of them, read as Hebrew
    std::size_t listed = 0;  // of those, in the Hebrew word list
    std::size_t listed_apart = 0;  // of those, standing apart: not in an English path, a list of names or a name with a number
    std::size_t lines = 0;
    std::size_t hebrew_lines = 0;  // mostly Hebrew, with two listed words apart: what detection trusts
    std::size_t long_hebrew_lines = 0;  // of those, with four listed words apart
};

// A token is a run of bytes between blanks. Every word of an address or an option keeps its
// letters, and so does a word beside a slash of a path; elsewhere a slash is one between words, as
// in "read/write".
enum class token_kind : unsigned char { plain, path, address, option };

class learned_start;

// Whether a word's letters, without the marks around them, are three or more in lower case and
// in neither word list: a name, if a line of English writes it. Found only where such a line asks.
inline constexpr std::uint8_t name_unknown = 0, not_a_name = 1, a_name = 2;

class jumble_decoder {
public:
    // In visual order a Hebrew word's letters are read from its end.
    jumble_decoder(const jumble_reading& reading, bool visual);
    // Its tables are kept for the next decoder.
    ~jumble_decoder();
    jumble_decoder(const jumble_decoder&) = delete;
    jumble_decoder& operator=(const jumble_decoder&) = delete;

    // Appends the line with every Hebrew word in ISO Hebrew letters and the rest as it was.
    void recover_line(std::string_view line, std::string& out);

    const word_counts& counts() const { return counts_; }
    // Only a judgement of the text reads the counts: a decoder that recovers it alone leaves them.
    void leave_uncounted() { counting_ = false; }

    // About how much text it reads before it ends or hands on what it learned: its tables are
    // made with room for the words of that much.
    void expect_text(std::size_t bytes) { expected_bytes_ = bytes; }

    // Bits added to every word's Hebrew reading: a line judged Hebrew whole.
    void lean_to_hebrew(double bits) { lean_bits_ = bits; }

    // Reads the lines of text as recover_line does, for what they show of the text's words: how
    // it reads each one, and the names it writes with capitals. The lines are to be read again:
    // the words decided in them are forgotten, and so are the counts.
    void learn_words(std::string_view text);

    // A decoder that has read every line of a text's start, and nothing else, hands on what it
    // learned to one that would learn_words() the same start: that one takes it in its place
    // where it reads the same way, with no lean to Hebrew. False where it does not.
    void keep_learned(learned_start& into, std::size_t start_size);
    bool take_learned(learned_start& from, std::size_t start_size);

    struct word {
        std::size_t begin = 0, end = 0;
        // neutral: takes the language of its neighbours; kept: never converted, no say in the language
        enum : unsigned char { either, neutral, kept } kind = kept;
        bool listed = false;
        unsigned char hebrew = 0;                     // decided: read as Hebrew
        std::array<unsigned char, 2> came_from = {};  // either: the language of the word before it on the best path to each
        bool mark_at_end = false;                     // either: its last byte stays as typed where it is Hebrew
        bool kept_name = false;                       // kept as a name, a file name, a path, an address or a call
        std::uint8_t latin_name = not_a_name;  // either: as known_word's, when it was weighed
        unsigned bits = 0;                            // the kinds of its bytes together
        std::uint32_t known_at = 0;                   // either: its place in the cache of weighed words
        // either: what a change of language from the word before it costs, into English and into Hebrew
        std::array<float, 2> change_bits = {};
        std::uint64_t fingerprint = 0;                // the 64-bit FNV-1a of its bytes
        double hebrew_gain = 0;                       // bits by which the Hebrew reading is the likelier
    };

    // recover_line in three steps. The first and the last need nothing that the second changes, so
    // that they may run on other threads. The split appends the words of the first line of text,
    // up to its line feed, with their places from the line's start and the kinds their line gives
    // them, and returns the line's length.
    std::size_t split_words(std::string_view text, std::vector<word>& words) const;
    // The decision says which of them are Hebrew,
    void decide_split(std::string_view line, word* words, std::size_t count);
    // and those are read over in recovered, a copy of the line.
    void put_hebrew(std::string_view line, const word* words, std::size_t count, char* recovered) const;
    // The two last at once.
    void recover_split(std::string_view line, word* words, std::size_t count, char* recovered) {
        decide_split(line, words, count);
        put_hebrew(line, words, count, recovered);
    }

private:
    // Small enough to stay in a core's cache: a miss there costs more than weighing some words.
    // A word may sit in any of the ways of its set, so that two frequent words seldom take
    // turns at one place.
    struct known_word {
        std::uint32_t fingerprint = 0;  // 0: an empty slot
        std::int16_t hebrew_gain = 0;   // in sixteenths of a bit, with what the text's readings say
        // How often the text has read the word as Hebrew and as English, up to most_readings;
        // with the flags in their bytes, so that the cache's pages that a short text touches are
        // fewer.
        std::uint8_t read_hebrew : 6 = 0;
        bool listed : 1 = false;
        std::uint8_t read_english : 6 = 0;
        std::uint8_t latin_name : 2 = name_unknown;
    };
    static constexpr std::uint8_t most_readings = 63;
    static constexpr std::size_t known_words = 1 << 15, known_ways = 4, known_sets = known_words / known_ways;
    struct known_set {
        std::array<known_word, known_ways> ways;
    };

    static std::size_t known_set_of(std::uint64_t fingerprint) { return fingerprint & (known_sets - 1); }
    // The word's weight, good until the next is weighed, and its place in the cache: its set's,
    // times known_ways, and its way's.
    const known_word& weight_of(std::string_view text, std::uint64_t fingerprint, std::uint32_t& place);
    const known_word& learn(std::string_view text, std::uint64_t fingerprint);
    void weigh_words(std::string_view line, word* words, std::size_t count, double prior);
    void decide(std::string_view line, word* words, std::size_t count);
    void count_line(std::string_view line, std::span<const word> words, std::size_t counted, std::size_t hebrew);
    void remember_reading(const word& w);
    known_word* still_known(const word& w);
    bool is_latin_name(std::string_view line, const word& w);
    void remember_latin(std::string_view text, std::uint64_t fingerprint);
    void remember_names(std::string_view line, const word& w);
    std::pair<std::size_t, std::uint32_t> latin_slot(std::string_view text);
    bool seen_latin(std::uint64_t fingerprint) const;

    const jumble_reading& reading_;
    // What each byte says about a word that holds it (word_bytes.h).
    std::array<unsigned char, 256> byte_kinds_;
    std::array<bool, 256> opens_no_word_;  // a final mark's key that reads as a final form
    bool visual_;
    bool grave_is_letter_;  // the grave accent is alef, as in 7-bit text
    double lean_bits_ = 0;
    bool counting_ = true;
    // What the decoder changes starts on a cache line of its own: sharing one with what the
    // splitters read would send the line between the cores at every word.
    alignas(64) word_counts counts_;
    std::size_t decided_ = 0, decided_hebrew_ = 0;  // the words weighed, and of them those read as Hebrew
    double prior_ = 0;             // what they make of the next line's words,
    std::size_t prior_after_ = 0;  // after this many: none, and then even odds
    std::vector<word> words_;  // recover_line's
    // The words whose language is decided, from the first to the last, and the best score of
    // each language (0 English, 1 Hebrew) at the last.
    struct {
        std::size_t first, last;
        double score[2];
    } chain_{};
    bool neutral_in_line_ = false;  // most lines have no word that takes the language of others
    std::string latin_, scratch_;  // a word being weighed, as it is and in Hebrew letters
    // The tables are made on first use, from those of a decoder that has ended.
    reused_table<known_set> known_;  // a cache of weighed words
    // Names the text writes as Latin ones, with capitals or in a file name and the like, lower-cased.
    static constexpr std::size_t latin_seen_places = 1 << 14;
    reused_table<std::uint32_t> latin_seen_;
    // A name met before, and what it puts in latin_seen_: finding that out each time costs a look
    // in the word lists.
    struct latin_word {
        std::uint32_t fingerprint = 0;  // 0: an empty slot
        std::uint32_t seen_at = 0, seen_as = 0;  // latin_slot's
    };
    // As many as latin_seen_ has places: with fewer, a text with many names looks them up again
    // and again.
    static constexpr std::size_t latin_known_words = latin_seen_places;
    reused_table<latin_word> latin_known_;  // the names met
    // Which reading of those weighed_letters keeps, from 1; 0 where it is not kept.
    unsigned letters_reading_ = 0;
    std::size_t expected_bytes_ = 0;
    std::unique_ptr<weighed_letters> weighed_;  // taken with the tables
    void take_tables();
    struct spare_tables;
    static spare_tables& spare();
    friend class learned_start;
};

// What keep_learned() hands on: the tables, and the prior that the words decided make.
class learned_start {
private:
    friend class jumble_decoder;
    const jumble_reading* reading_ = nullptr;  // nullptr: nothing kept
    bool visual_ = false;
    std::size_t start_size_ = 0;
    reused_table<jumble_decoder::known_set> known_;
    reused_table<std::uint32_t> latin_seen_;
    reused_table<jumble_decoder::latin_word> latin_known_;
    double prior_ = 0;
    std::size_t prior_after_ = 0;
};

}  // namespace zefta
