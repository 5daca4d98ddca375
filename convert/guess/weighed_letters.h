// What each word's letters weigh wherever it stands, as a decoder learns it, kept for the
// decoders after it: a text is judged by three decoders and then read by a fourth with the first
// one's reading, and a text without Hebrew is judged a stretch at a time, each stretch by new
// decoders. The weight depends on the word and its reading alone. The table grows with the words
// kept, so that a short text touches few pages.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace zefta {

class weighed_letters {
public:
    struct weight {
        std::int16_t sixteenths = 0;  // the letters' gain, in sixteenths of a bit
        bool listed = false;
        std::uint8_t latin_name = 0;  // as jumble_decoder's words: kept here too once found
    };

    // reading: which of the decoders' readings, from 1; the word's weight, or nullptr.
    weight* find(unsigned reading, std::string_view word, std::uint64_t fingerprint) {
        if (places_ == 0) return nullptr;
        entry& e = table_[slot(reading, word, fingerprint)];
        return e.reading != 0 ? &e.found : nullptr;
    }

    // New words are weighed each time once the table is at its largest and half full.
    void keep(unsigned reading, std::string_view word, std::uint64_t fingerprint, weight w) {
        if (2 * (used_ + 1) > places_) {
            if (places_ == most_places) return;
            grow();
        }
        entry& e = table_[slot(reading, word, fingerprint)];
        if (e.reading != 0) return;
        e = {fingerprint, w, static_cast<std::uint8_t>(reading), static_cast<std::uint8_t>(std::min<std::size_t>(word.size(), 255))};
        ++used_;
    }

    // Room for about this many words, so that a judgement of a short text grows it no further.
    void expect(std::size_t words) {
        while (places_ < most_places && 2 * words > places_) grow();
    }

private:
    static constexpr std::size_t first_places = 256, most_places = 1 << 14;
    // A word is told from others by its 64-bit fingerprint, its length and its reading: two
    // words of a text that share them all are too unlikely to keep its bytes as well.
    struct entry {
        std::uint64_t fingerprint = 0;
        weight found;
        std::uint8_t reading = 0;  // 0: an empty place
        std::uint8_t length = 0;   // up to 255
    };
    static_assert(sizeof(entry) == 16);

    std::size_t home(unsigned reading, std::uint64_t fingerprint) const {
        return static_cast<std::size_t>((fingerprint ^ (fingerprint >> 32)) ^ (reading * 0x9E3779B9u)) & (places_ - 1);
    }
    // The place that holds the word, or the empty one where it would go.
    std::size_t slot(unsigned reading, std::string_view word, std::uint64_t fingerprint) const {
        const auto length = static_cast<std::uint8_t>(std::min<std::size_t>(word.size(), 255));
        for (std::size_t i = home(reading, fingerprint);; i = (i + 1) & (places_ - 1)) {
            const entry& e = table_[i];
            if (e.reading == 0 || (e.fingerprint == fingerprint && e.reading == reading && e.length == length)) return i;
        }
    }

    void grow() {
        const std::unique_ptr<entry[]> old = std::move(table_);
        const std::size_t old_places = places_;
        places_ = old_places == 0 ? first_places : 2 * old_places;
        table_.reset(new entry[places_]());
        for (std::size_t i = 0; i < old_places; ++i) {
            if (old[i].reading == 0) continue;
            std::size_t to = home(old[i].reading, old[i].fingerprint);
            while (table_[to].reading != 0) to = (to + 1) & (places_ - 1);
            table_[to] = old[i];
        }
    }

    std::unique_ptr<entry[]> table_;
    std::size_t places_ = 0, used_ = 0;
};

}  // namespace zefta
