// A decoder's table of places whose empty entries are zero bytes, handed on to the next decoder
// when it ends: a text is judged by three decoders and then read by a fourth. While few places
// are written, as in a short text, they are kept packed in a small table that grows with them:
// one laid out whole faults in every page it spans, and a few hundred words scattered over it
// touch them all. Past a share of the places it is laid out whole, and clearing what the last
// decoder wrote then costs less than new pages that the system would clear.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace zefta {

template <class Entry>
class reused_table {
public:
    bool made() const { return places_ != 0; }

    // All of the places empty; room packed for about the places expected to be written.
    void make_empty(std::size_t places, std::size_t expected = 0) {
        if (places != places_) {
            *this = reused_table();
            places_ = places;
            make_packed(packed_for(expected));
            return;
        }
        if (!whole_) {
            if (capacity_ < packed_for(expected)) {
                make_packed(packed_for(expected));
                return;
            }
            std::memset(keys_.get(), 0, capacity_ * sizeof(std::uint32_t));
            used_ = 0;
            return;
        }
        if (all_written_) {
            std::memset(static_cast<void*>(whole_.get()), 0, places_ * sizeof(Entry));
        } else {
            for (const std::uint32_t at : written_) std::memset(static_cast<void*>(whole_.get() + at), 0, sizeof(Entry));
        }
        written_.clear();
        all_written_ = false;
    }

    // The entry at a place, empty if none was written there; good until the next write. A long
    // text, where the cost of a look counts, has its places laid out whole.
    const Entry& operator[](std::size_t at) const {
        if (whole_) [[likely]]
            return whole_[at];
        return packed_at(at);
    }

    // The entry at a place, if one was written there; good until the next write.
    Entry* find(std::size_t at) {
        if (whole_) [[likely]]
            return &whole_[at];
        return packed_find(at);
    }

    // The entry at a place, to be written.
    Entry& write(std::size_t at) {
        if (whole_) [[likely]] {
            will_write(at);
            return whole_[at];
        }
        return packed_write(at);
    }

    // Laid out whole from now on: where it is looked up often, as in a long text.
    void make_whole() {
        if (whole_ || !made()) return;
        lay_out_whole();
    }

    // The places laid out whole, or nullptr.
    const Entry* whole_data() const { return whole_.get(); }

    void swap(reused_table& other) noexcept { std::swap(*this, other); }

private:
    static constexpr std::size_t first_packed = 64;
    static constexpr Entry nothing{};

    [[gnu::noinline]] const Entry& packed_at(std::size_t at) const {
        const std::size_t i = slot(at);
        return keys_[i] != 0 ? packed_[i] : nothing;
    }
    [[gnu::noinline]] Entry* packed_find(std::size_t at) {
        const std::size_t i = slot(at);
        return keys_[i] != 0 ? &packed_[i] : nullptr;
    }
    [[gnu::noinline]] Entry& packed_write(std::size_t at) {
        std::size_t i = slot(at);
        if (keys_[i] != 0) return packed_[i];
        // Three quarters full at most, so that a look seldom goes past a few places.
        if (4 * (used_ + 1) > 3 * capacity_) {
            grow();
            return write(at);
        }
        keys_[i] = static_cast<std::uint32_t>(at + 1);
        packed_[i] = Entry{};
        ++used_;
        return packed_[i];
    }

    std::size_t home(std::size_t at) const {
        return static_cast<std::size_t>((std::uint64_t{at} * 0x9E3779B97F4A7C15ull) >> shift_);
    }
    // The slot that holds the place, or the free one where it would go.
    std::size_t slot(std::size_t at) const {
        const auto key = static_cast<std::uint32_t>(at + 1);
        std::size_t i = home(at);
        while (keys_[i] != 0 && keys_[i] != key) i = (i + 1) & (capacity_ - 1);
        return i;
    }

    // Room for the places expected, short of what would be laid out whole.
    std::size_t packed_for(std::size_t expected) const {
        std::size_t capacity = first_packed;
        while (4 * expected > 3 * capacity && 4 * capacity * (sizeof(std::uint32_t) + sizeof(Entry)) <= places_ * sizeof(Entry) / 2)
            capacity *= 2;
        return capacity;
    }

    void make_packed(std::size_t capacity) {
        keys_.reset(new std::uint32_t[capacity]());
        packed_.reset(new Entry[capacity]);
        capacity_ = capacity;
        used_ = 0;
        shift_ = 64 - static_cast<unsigned>(std::countr_zero(capacity));
    }

    void grow() {
        std::unique_ptr<std::uint32_t[]> keys = std::move(keys_);
        std::unique_ptr<Entry[]> packed = std::move(packed_);
        const std::size_t capacity = capacity_;
        // Past this share the places laid out whole take little more room, and are looked up
        // without a search.
        if (2 * capacity * (sizeof(std::uint32_t) + sizeof(Entry)) > places_ * sizeof(Entry) / 2) {
            keys_ = std::move(keys);
            packed_ = std::move(packed);
            lay_out_whole();
            return;
        }
        make_packed(2 * capacity);
        for (std::size_t i = 0; i < capacity; ++i) {
            if (keys[i] == 0) continue;
            const std::size_t to = slot(keys[i] - 1);
            keys_[to] = keys[i];
            packed_[to] = packed[i];
            ++used_;
        }
    }

    void lay_out_whole() {
        whole_.reset(new Entry[places_]());
        for (std::size_t i = 0; i < capacity_; ++i)
            if (keys_[i] != 0) whole_[keys_[i] - 1] = packed_[i];
        all_written_ = true;
        keys_.reset();
        packed_.reset();
        capacity_ = used_ = 0;
    }

    // A place laid out whole is about to be written.
    void will_write(std::size_t at) {
        if (all_written_) return;
        // Past this share, clearing the whole table costs less than going over the list.
        if (written_.size() >= places_ / 16) {
            all_written_ = true;
            return;
        }
        written_.push_back(static_cast<std::uint32_t>(at));
    }

    std::size_t places_ = 0;
    // Packed: the place + 1 in each slot, 0 where it is free, and its entry beside.
    std::unique_ptr<std::uint32_t[]> keys_;
    std::unique_ptr<Entry[]> packed_;
    std::size_t capacity_ = 0, used_ = 0;
    unsigned shift_ = 64;
    // Whole, once the places written are many.
    std::unique_ptr<Entry[]> whole_;
    std::vector<std::uint32_t> written_;  // the places written since it was made empty
    bool all_written_ = false;
};

}  // namespace zefta
