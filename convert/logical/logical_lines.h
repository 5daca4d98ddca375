// Mode l: every line of a visual-order text in logical order, of any length.
#pragma once

#include <cstddef>
#include <cstring>
#include <vector>

#include "convert/logical/logical_kernel.h"
#include "convert/io/text_stream.h"
#include "convert/logical/visual_to_logical.h"

namespace zefta {

// One line with its line end (LF, CR LF, or none at the end of the input) into out[0, n): the
// line end stays at the end, and each line is read in the coding it is valid in.
void logical_line(const unsigned char* in, std::size_t n, unsigned char* out, reorder_scratch& scratch);

// The mode over any source: read(buf, room) gives 0 at the end, write(data, n) takes it all. Both
// buffers hold cap bytes; a line longer than that is gathered in memory of its own.
template <class Read, class Write>
void logical_stream(unsigned char* in_buf, unsigned char* out_buf, std::size_t cap, Read read, Write write) {
    reorder_scratch scratch;
    std::vector<unsigned char> long_line, long_out;
    auto put_long_line = [&] {
        long_out.resize(long_line.size());
        logical_line(long_line.data(), long_line.size(), long_out.data(), scratch);
        write(long_out.data(), long_out.size());
        long_line.clear();
    };
    std::size_t kept = 0;  // the start of a line, carried to the front for the next read
    while (const std::size_t got = read(in_buf + kept, cap - kept)) {
        const std::size_t n = kept + got;
        std::size_t start = 0;
        if (!long_line.empty()) {
            const auto* line_feed = static_cast<const unsigned char*>(std::memchr(in_buf, '\n', n));
            start = line_feed ? static_cast<std::size_t>(line_feed + 1 - in_buf) : n;
            long_line.insert(long_line.end(), in_buf, in_buf + start);
            if (!line_feed) continue;
            put_long_line();
        }
        const std::size_t done = start + logical_complete_lines(in_buf + start, n - start, out_buf + start, scratch);
        if (done > start) write(out_buf + start, done - start);
        kept = n - done;
        if (kept == cap) {
            long_line.assign(in_buf, in_buf + cap);
            kept = 0;
        } else {
            std::memmove(in_buf, in_buf + done, kept);
        }
    }
    if (!long_line.empty()) {
        put_long_line();
    } else if (kept > 0) {
        logical_line(in_buf, kept, out_buf, scratch);
        write(out_buf, kept);
    }
}

// Does not close the input. A read error fails; the line it cut short is not written.
void logical_lines(text_stream& s);

}  // namespace zefta
