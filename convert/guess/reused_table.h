// A decoder's table of entries whose empty ones are zero bytes, handed on to the next decoder when
// it ends: a text is judged by three decoders and then read by a fourth, and clearing what the last
// one wrote costs less than new pages that the system would clear.
#pragma once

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
    bool empty() const { return size_ == 0; }
    std::size_t size() const { return size_; }
    Entry* data() { return entries_.get(); }
    const Entry* data() const { return entries_.get(); }
    Entry& operator[](std::size_t at) { return entries_[at]; }
    const Entry& operator[](std::size_t at) const { return entries_[at]; }

    // All entries empty, size of them. A table of that size clears only the runs that were
    // written, where they were few, as on a short text.
    void make_empty(std::size_t size) {
        if (size != size_) {
            // Not calloc: its pages, new from the system, fault one by one as they are first
            // written, and cost more than clearing memory the allocator already holds.
            entries_.reset(new Entry[size]());
            size_ = size;
        } else if (all_written_) {
            std::memset(static_cast<void*>(entries_.get()), 0, size_ * sizeof(Entry));
        } else {
            for (const written& w : written_) std::memset(static_cast<void*>(entries_.get() + w.at), 0, w.count * sizeof(Entry));
        }
        written_.clear();
        all_written_ = false;
    }

    void swap(reused_table& other) noexcept {
        entries_.swap(other.entries_);
        std::swap(size_, other.size_);
        written_.swap(other.written_);
        std::swap(all_written_, other.all_written_);
    }

    // Entries [at, at + count) are about to be written.
    void will_write(std::size_t at, std::size_t count = 1) {
        if (all_written_) return;
        // Past this share, clearing the whole table costs less than going over the list.
        if (written_.size() >= size_ / 16) {
            all_written_ = true;
            return;
        }
        written_.push_back({static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(count)});
    }

private:
    struct written {
        std::uint32_t at, count;
    };
    std::unique_ptr<Entry[]> entries_;
    std::size_t size_ = 0;
    std::vector<written> written_;
    bool all_written_ = false;
};

}  // namespace zefta
