/*
 * Reads a stream into one buffer and hands out views into it, not copies. Unread bytes lie between
 * begin_ and end_; handing some out only moves begin_, while fill() does the reading and may move
 * or replace the buffer. A view must therefore be used up before the next call that can fill.
 */
#include "convert/guess/line_source.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace zefta {

line_source::line_source(text_stream& in)
    : in_(in), capacity_(2 * longest_line + block_size), buffer_(new unsigned char[capacity_]) {}

// Keeps reading until wanted bytes are buffered or the input ends.
bool line_source::fill(std::size_t wanted) {
    if (end_ - begin_ >= wanted) return true;
    // Leaves room for a block past wanted, so that no read below is squeezed into a short tail.
    // The buffer grows only when wanted exceeds 2 * longest_line, which next_line() never asks
    // for.
    if (capacity_ - begin_ < wanted + block_size) {
        if (capacity_ < wanted + block_size) {
            auto larger = std::unique_ptr<unsigned char[]>(new unsigned char[wanted + block_size]);
            std::memcpy(larger.get(), buffer_.get() + begin_, end_ - begin_);
            buffer_ = std::move(larger);
            capacity_ = wanted + block_size;
        } else {
            std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
        }
        end_ -= begin_;
        begin_ = 0;
    }
    while (!at_end_ && end_ - begin_ < wanted) {
        const std::size_t got = read_block(in_, buffer_.get() + end_, capacity_ - end_);
        if (got == 0) at_end_ = true;
        end_ += got;
    }
    return end_ - begin_ >= wanted;
}

std::string_view line_source::look_ahead(std::size_t size) {
    fill(size);
    return {reinterpret_cast<const char*>(buffer_.get() + begin_), std::min(size, end_ - begin_)};
}

std::string_view line_source::take(std::size_t size) {
    // Reads nothing: without a look_ahead() before it, this may give fewer bytes or none.
    size = std::min(size, end_ - begin_);
    const std::string_view taken{reinterpret_cast<const char*>(buffer_.get() + begin_), size};
    begin_ += size;
    return taken;
}

std::string_view line_source::next_line() {
    std::size_t searched = 0;
    for (;;) {
        const unsigned char* start = buffer_.get() + begin_;
        const std::size_t have = std::min(end_ - begin_, longest_line);
        const void* feed = std::memchr(start + searched, '\n', have - searched);
        std::size_t length = have;
        if (feed) length = static_cast<std::size_t>(static_cast<const unsigned char*>(feed) - start) + 1;
        if (!feed && have == longest_line) {
            if (end_ - begin_ == longest_line && !at_end_) {  // the byte after the piece is needed
                fill(longest_line + 1);
                continue;
            }
            // A long line is cut after a blank, so that no word is split, or else never before a
            // UTF-8 continuation byte. The blank is sought by hand: memrchr is a GNU call.
            const unsigned char* half = start + longest_line / 2;
            // base() is just past the blank found: one at offset 65000 gives a piece of 65001
            // bytes, blank included. base() equal to half means there was none.
            const auto blank = std::find(std::reverse_iterator(half + longest_line / 2), std::reverse_iterator(half), ' ');
            if (blank.base() != half) length = static_cast<std::size_t>(blank.base() - start);
            else
                while (length > longest_line - 3 && (start[length] & 0xC0) == 0x80) --length;
        }
        if (feed || have == longest_line || at_end_) {
            begin_ += length;
            return {reinterpret_cast<const char*>(start), length};
        }
        // Counted from begin_, so it still holds after fill() moves the bytes, and no byte is
        // searched twice.
        searched = have;
        fill(end_ - begin_ + 1);
    }
}

std::string_view line_source::next_block() {
    if (begin_ == end_) {
        // Nothing is unread, so the next read can use the whole buffer without moving bytes.
        begin_ = end_ = 0;
        if (!at_end_) fill(1);
    }
    const std::string_view block{reinterpret_cast<const char*>(buffer_.get() + begin_), end_ - begin_};
    begin_ = end_;
    return block;
}

}  // namespace zefta
