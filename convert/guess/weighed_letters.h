// What each word's letters weigh wherever it stands, as a decoder learns it, kept by the word's
// bytes for the decoders after it: a text is judged by three decoders and then read by a fourth
// with the first one's reading, and a text without Hebrew is judged a stretch at a time, each
// stretch by new decoders. The weight depends on the word and its reading alone. The table grows
// with the words kept, so that a short text touches few pages.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

namespace zefta {

class weighed_letters {
public:
    struct weight {
        std::int16_t sixteenths = 0;  // the letters' gain, in sixteenths of a bit
        bool listed = false;
        // Found only where a line of English asks, and then kept here too.
        bool latin_name_known = false, latin_name = false;
    };

    // reading: which of the decoders' readings, from 1; the word's weight, or nullptr.
    weight* find(unsigned reading, std::string_view word, std::uint64_t fingerprint) {
        if (places_ == 0 || word.size() > longest) return nullptr;
        entry& e = table_[slot(reading, word, hash(reading, fingerprint))];
        return e.reading != 0 ? &e.found : nullptr;
    }

    // Longer words, seldom repeated, are weighed each time; so are new words once the table is
    // at its largest and half full.
    void keep(unsigned reading, std::string_view word, std::uint64_t fingerprint, weight w) {
        if (word.size() > longest) return;
        if (2 * (used_ + 1) > places_) {
            if (places_ == most_places) return;
            grow();
        }
        const std::uint32_t h = hash(reading, fingerprint);
        entry& e = table_[slot(reading, word, h)];
        if (e.reading != 0) return;
        e.reading = static_cast<std::uint8_t>(reading);
        e.length = static_cast<std::uint8_t>(word.size());
        std::memcpy(e.bytes, word.data(), word.size());
        e.hash = h;
        e.found = w;
        ++used_;
    }

private:
    static constexpr std::size_t longest = 20, first_places = 256, most_places = 1 << 14;
    struct entry {
        weight found;
        std::uint8_t reading = 0;  // 0: an empty place
        std::uint8_t length = 0;
        char bytes[longest] = {};
        std::uint32_t hash = 0;  // where it goes in a table of any size
    };
    static_assert(sizeof(entry) == 32);

    static std::uint32_t hash(unsigned reading, std::uint64_t fingerprint) {
        return static_cast<std::uint32_t>(fingerprint ^ (fingerprint >> 32)) ^ (reading * 0x9E3779B9u);
    }
    // The place that holds the word, or the empty one where it would go.
    std::size_t slot(unsigned reading, std::string_view word, std::uint32_t h) const {
        for (std::size_t i = h;; ++i) {
            const entry& e = table_[i & (places_ - 1)];
            if (e.reading == 0 || (e.hash == h && e.reading == reading && e.length == word.size() &&
                                   std::memcmp(e.bytes, word.data(), word.size()) == 0))
                return i & (places_ - 1);
        }
    }

    void grow() {
        const std::unique_ptr<entry[]> old = std::move(table_);
        const std::size_t old_places = places_;
        places_ = old_places == 0 ? first_places : 2 * old_places;
        table_.reset(new entry[places_]());
        for (std::size_t i = 0; i < old_places; ++i) {
            if (old[i].reading == 0) continue;
            std::size_t to = old[i].hash;
            while (table_[to & (places_ - 1)].reading != 0) ++to;
            table_[to & (places_ - 1)] = old[i];
        }
    }

    std::unique_ptr<entry[]> table_;
    std::size_t places_ = 0, used_ = 0;
};

}  // namespace zefta
