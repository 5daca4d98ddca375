// Mode r: every line with its bytes in reverse order, for right-to-left text.
#pragma once

#include <cstddef>
#include <cstring>

#include "convert/io/text_stream.h"

namespace zefta {

// A chunk is a line up to and including its line feed, or the next 79 bytes
// of a longer line, or what is left at the end of the input.
inline constexpr std::size_t chunk_limit = 79;

void reverse_chunk(const unsigned char* in, std::size_t n, unsigned char* out);

// Reverses every complete chunk at the front of in[0, n) into out and returns
// the bytes they hold; what follows is a chunk that needs more input.
std::size_t reverse_complete_chunks(const unsigned char* in, std::size_t n, unsigned char* out);

// The reversal over any source: read(buf, room) gives 0 at the end, write(data, n) takes it all.
// Both buffers hold cap bytes, cap > chunk_limit.
template <class Read, class Write>
void reverse_stream(unsigned char* in_buf, unsigned char* out_buf, std::size_t cap, Read read, Write write) {
    std::size_t kept = 0;  // the start of a chunk, carried to the next read
    while (std::size_t got = read(in_buf + kept, cap - kept)) {
        const std::size_t n = kept + got;
        const std::size_t done = reverse_complete_chunks(in_buf, n, out_buf);
        if (done > 0) write(out_buf, done);
        kept = n - done;
        std::memmove(in_buf, in_buf + done, kept);
    }
    if (kept > 0) {
        reverse_chunk(in_buf, kept, out_buf);
        write(out_buf, kept);
    }
}

// Does not close the input. A read error fails; the chunk it cut short is not written.
void reverse_lines(text_stream& s);

}  // namespace zefta
