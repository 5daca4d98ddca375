// Mode l: every line of a visual-order text in logical order, of any length.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

#include "convert/io/kept_line.h"
#include "convert/logical/logical_kernel.h"
#include "convert/io/text_stream.h"
#include "convert/logical/visual_to_logical.h"

namespace zefta {

// One line with its line end (LF, CR LF, or none at the end of the input) into out[0, n): the
// line end stays at the end, and each line is read in the coding it is valid in.
void logical_line(const unsigned char* in, std::size_t n, unsigned char* out, reorder_scratch& scratch);

// Mode l a piece of input at a time, however it comes: the next bytes go to room(), took() writes
// the lines that they complete, finish() the last. Both buffers hold cap bytes; a line longer
// than that is gathered in memory of its own.
class line_reorderer : public kept_line {
public:
    line_reorderer(unsigned char* in_buf, unsigned char* out_buf, std::size_t cap)
        : kept_line(in_buf, cap), out_(out_buf) {}

    template <class Write>
    void took(std::size_t got, Write write) {
        const std::size_t n = kept_ + got;
        std::size_t start = 0;
        if (!long_line_.empty()) {
            const auto* line_feed = static_cast<const unsigned char*>(std::memchr(in_, '\n', n));
            start = line_feed ? static_cast<std::size_t>(line_feed + 1 - in_) : n;
            long_line_.insert(long_line_.end(), in_, in_ + start);
            if (!line_feed) return;
            put_long_line(write);
        }
        const std::size_t done = start + logical_complete_lines(in_ + start, n - start, out_ + start, scratch_);
        if (done > start) write(out_ + start, done - start);
        if (n - done == cap_) {
            long_line_.assign(in_, in_ + cap_);
            kept_ = 0;
        } else {
            keep_after(n, done);
        }
    }

    // Where no line is kept, the whole lines of data[0, n) put in order where they lie, with no
    // copy; 0 where a line is kept, or none is whole.
    template <class Write>
    std::size_t took_in_place(const unsigned char* data, std::size_t n, Write write) {
        if (kept_ > 0 || !long_line_.empty()) return 0;
        const std::size_t done = logical_complete_lines(data, std::min(n, cap_), out_, scratch_);
        if (done > 0) write(out_, done);
        return done;
    }

    template <class Write>
    void finish(Write write) {
        if (!long_line_.empty()) {
            put_long_line(write);
        } else if (kept_ > 0) {
            logical_line(in_, kept_, out_, scratch_);
            write(out_, kept_);
        }
        kept_ = 0;
    }

private:
    template <class Write>
    void put_long_line(Write write) {
        long_out_.resize(long_line_.size());
        logical_line(long_line_.data(), long_line_.size(), long_out_.data(), scratch_);
        write(long_out_.data(), long_out_.size());
        long_line_.clear();
    }

    unsigned char* out_;
    reorder_scratch scratch_;
    std::vector<unsigned char> long_line_, long_out_;
};

// The mode over any source: read(buf, room) gives 0 at the end, write(data, n) takes it all.
template <class Read, class Write>
void logical_stream(unsigned char* in_buf, unsigned char* out_buf, std::size_t cap, Read read, Write write) {
    line_reorderer r(in_buf, out_buf, cap);
    while (const std::size_t got = read(r.room(), r.room_size())) r.took(got, write);
    r.finish(write);
}

// Does not close the input. A read error fails; the line it cut short is not written.
void logical_lines(text_stream& s);

}  // namespace zefta
