// The loops of the UTF-8 modes over any source: read(buf, room) gives 0 at the end,
// write(data, n) takes it all. Offsets in the faults count from the start of the input.
#pragma once

#include <cstdint>
#include <cstring>

#include "convert/utf8/utf8_kernel.h"

namespace zefta {

// out has room for 3 * piece + utf8_slack bytes; a write comes every piece of the input.
template <class Read, class Write>
void to_utf8_stream(const utf8_kernel& kernel, unsigned char* in, std::size_t cap, std::size_t piece,
                    unsigned char* out, Read read, Write write, conversion_faults& faults) {
    std::uint64_t offset = 0;
    while (std::size_t got = read(in, cap)) {
        for (std::size_t at = 0; at < got; at += piece) {
            const std::size_t n = got - at < piece ? got - at : piece;
            write(out, to_utf8(kernel, in + at, n, out, faults, offset + at));
        }
        offset += got;
    }
}

// in holds cap > utf8_max_length bytes, out cap + utf8_slack. A character split between two
// reads is carried to the front of in and decoded whole.
template <class Read, class Write>
void from_utf8_stream(const utf8_kernel& kernel, unsigned char* in, std::size_t cap, unsigned char* out, Read read,
                      Write write, conversion_faults& faults) {
    std::uint64_t offset = 0;
    std::size_t kept = 0;
    for (;;) {
        const std::size_t got = read(in + kept, cap - kept);
        const std::size_t n = kept + got;
        const utf8_decoded d = from_utf8(kernel, in, n, got == 0, out, faults, offset);
        if (d.written > 0) write(out, d.written);
        if (got == 0) return;
        kept = n - d.read;
        std::memmove(in, in + d.read, kept);
        offset += d.read;
    }
}

}  // namespace zefta
