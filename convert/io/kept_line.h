// The input buffer of a loop that works a line at a time, fed a piece at a time: the start of a
// line that the last piece cut short is kept at its front, and the next bytes go after it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace zefta {

class kept_line {
public:
    kept_line(unsigned char* in_buf, std::size_t cap) : in_(in_buf), cap_(cap) {}
    unsigned char* room() const { return in_ + kept_; }
    std::size_t room_size() const { return cap_ - kept_; }

    // How much of data to copy to room() for the line kept to end: up to its line feed.
    std::size_t ends_kept(const unsigned char* data, std::size_t n) const {
        n = std::min(n, room_size());
        const void* feed = std::memchr(data, '\n', n);
        return feed ? static_cast<std::size_t>(static_cast<const unsigned char*>(feed) - data) + 1 : n;
    }

protected:
    // What of the buffer's first n bytes is done goes; the rest moves to the front.
    void keep_after(std::size_t n, std::size_t done) {
        kept_ = n - done;
        std::memmove(in_, in_ + done, kept_);
    }

    unsigned char* in_;
    std::size_t cap_;
    std::size_t kept_ = 0;
};

}  // namespace zefta
