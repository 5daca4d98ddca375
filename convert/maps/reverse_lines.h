// Mode r: every line with its bytes in reverse order, for right-to-left text.
#pragma once

#include <cstddef>
#include <algorithm>
#include <cstring>

#include "convert/io/kept_line.h"
#include "convert/io/text_stream.h"

namespace zefta {

// A chunk is a line up to and including its line feed, or the next 79 bytes
// of a longer line, or what is left at the end of the input.
inline constexpr std::size_t chunk_limit = 79;

void reverse_chunk(const unsigned char* in, std::size_t n, unsigned char* out);

// Reverses every complete chunk at the front of in[0, n) into out and returns
// the bytes they hold; what follows is a chunk that needs more input.
std::size_t reverse_complete_chunks(const unsigned char* in, std::size_t n, unsigned char* out);

// The reversal a piece of input at a time, however it comes: the next bytes go to room(), took()
// writes the chunks that they complete, finish() the last. Both buffers hold cap bytes, cap >
// chunk_limit.
class line_reverser : public kept_line {
public:
    line_reverser(unsigned char* in_buf, unsigned char* out_buf, std::size_t cap) : kept_line(in_buf, cap), out_(out_buf) {}

    template <class Write>
    void took(std::size_t got, Write write) {
        const std::size_t n = kept_ + got;
        const std::size_t done = reverse_complete_chunks(in_, n, out_);
        if (done > 0) write(out_, done);
        keep_after(n, done);
    }

    // Where no chunk is kept, the complete chunks of data[0, n) reversed where they lie, with no
    // copy; 0 where a chunk is kept, or none is complete.
    template <class Write>
    std::size_t took_in_place(const unsigned char* data, std::size_t n, Write write) {
        if (kept_ > 0) return 0;
        const std::size_t done = reverse_complete_chunks(data, std::min(n, cap_), out_);
        if (done > 0) write(out_, done);
        return done;
    }

    template <class Write>
    void finish(Write write) {
        if (kept_ == 0) return;
        reverse_chunk(in_, kept_, out_);
        write(out_, kept_);
        kept_ = 0;
    }

private:
    unsigned char* out_;
};

// The reversal over any source: read(buf, room) gives 0 at the end, write(data, n) takes it all.
template <class Read, class Write>
void reverse_stream(unsigned char* in_buf, unsigned char* out_buf, std::size_t cap, Read read, Write write) {
    line_reverser r(in_buf, out_buf, cap);
    while (const std::size_t got = read(r.room(), r.room_size())) r.took(got, write);
    r.finish(write);
}

// Does not close the input. A read error fails; the chunk it cut short is not written.
void reverse_lines(text_stream& s);

}  // namespace zefta
