// Mode l: every line of a visual-order text in logical order, of any length.
#pragma once

#include <cstddef>
#include <cstring>
#include <vector>

#include "stream_io.h"
#include "visual_to_logical.h"

namespace zefta {

// One line with its line end (LF, CR LF, or none at the end of the input) into out[0, n): the
// line end stays at the end, and each line is read in the coding it is valid in.
void logical_line(const unsigned char* in, std::size_t n, unsigned char* out, reorder_scratch& scratch);

// The mode over any source: read(buf, room) gives 0 at the end, write(data, n) takes it all. Lines
// that fit are gathered in out_buf, cap bytes as in_buf; a longer line is carried in memory of its own.
template <class Read, class Write>
void logical_stream(unsigned char* in_buf, unsigned char* out_buf, std::size_t cap, Read read, Write write) {
    reorder_scratch scratch;
    std::vector<unsigned char> partial, long_out;  // a line begun in an earlier block, and a long line's output
    std::size_t filled = 0;
    auto put_line = [&](const unsigned char* line, std::size_t n) {
        if (n > cap - filled && filled > 0) {
            write(out_buf, filled);
            filled = 0;
        }
        if (n <= cap) {
            logical_line(line, n, out_buf + filled, scratch);
            filled += n;
        } else {
            long_out.resize(n);
            logical_line(line, n, long_out.data(), scratch);
            write(long_out.data(), n);
        }
    };
    while (const std::size_t got = read(in_buf, cap)) {
        const unsigned char* p = in_buf;
        const unsigned char* const end = in_buf + got;
        if (!partial.empty()) {
            const auto* line_feed = static_cast<const unsigned char*>(std::memchr(p, '\n', got));
            const unsigned char* taken = line_feed ? line_feed + 1 : end;
            partial.insert(partial.end(), p, taken);
            if (!line_feed) continue;
            put_line(partial.data(), partial.size());
            partial.clear();
            p = taken;
        }
        while (const auto* line_feed = static_cast<const unsigned char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)))) {
            put_line(p, static_cast<std::size_t>(line_feed + 1 - p));
            p = line_feed + 1;
        }
        partial.assign(p, end);
        if (filled > 0) {
            write(out_buf, filled);
            filled = 0;
        }
    }
    if (!partial.empty()) put_line(partial.data(), partial.size());
    if (filled > 0) write(out_buf, filled);
}

// Does not close the input. A read error fails; the line it cut short is not written.
void logical_lines(const input_file& in);

}  // namespace zefta
