// What each word's letters weigh wherever it stands, as a decoder learns it, kept by the word's
// bytes for the decoders after it: a text is judged by three decoders and then read by a fourth,
// and a text without Hebrew is judged a stretch at a time, each stretch by new decoders. The
// weight depends on the word and its reading alone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "convert/guess/reused_table.h"

namespace zefta {

class weighed_letters {
public:
    struct weight {
        std::int16_t sixteenths = 0;  // the letters' gain, in sixteenths of a bit
        bool listed = false, latin_name = false;
    };

    // reading: which of the decoders' readings, from 1; the word's weight, or nullptr.
    const weight* find(unsigned reading, std::string_view word, std::uint64_t fingerprint) {
        make();
        const entry& e = table_[place(reading, fingerprint)];
        if (e.reading != reading || e.length != word.size() || std::memcmp(e.bytes, word.data(), word.size()) != 0) return nullptr;
        return &e.found;
    }

    // Longer words, seldom repeated, are weighed each time.
    void keep(unsigned reading, std::string_view word, std::uint64_t fingerprint, weight w) {
        if (word.size() > longest) return;
        make();
        entry& e = table_[place(reading, fingerprint)];
        e.reading = static_cast<std::uint8_t>(reading);
        e.length = static_cast<std::uint8_t>(word.size());
        std::memcpy(e.bytes, word.data(), word.size());
        e.found = w;
    }

private:
    static constexpr std::size_t longest = 26, places = 1 << 14;
    struct entry {
        std::uint8_t reading = 0;  // 0: an empty place
        std::uint8_t length = 0;
        char bytes[longest] = {};
        weight found;
    };
    static std::size_t place(unsigned reading, std::uint64_t fingerprint) {
        return (fingerprint ^ (fingerprint >> 32) ^ (reading * 0x9E3779B9u)) & (places - 1);
    }
    void make() {
        if (table_.empty()) table_.make_empty(places);
    }
    reused_table<entry> table_;  // never cleared: what it holds stays true
};

}  // namespace zefta
