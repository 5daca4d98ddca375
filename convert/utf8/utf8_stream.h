// The loops of the UTF-8 modes over any source: read(buf, room) gives 0 at the end,
// write(data, n) takes it all. Offsets in the faults count from the start of the input.
#pragma once

#include <algorithm>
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

// UTF-8 to the coding a piece of input at a time, however it comes: the next bytes go to room(),
// took() writes what they complete, finish() the rest. in holds cap > utf8_max_length bytes,
// out cap + utf8_slack. A character split between two pieces is carried to the front of in and
// decoded whole.
class utf8_decoding {
public:
    utf8_decoding(const utf8_kernel& kernel, unsigned char* in, std::size_t cap, unsigned char* out)
        : kernel_(kernel), in_(in), out_(out), cap_(cap) {}
    unsigned char* room() const { return in_ + kept_; }
    std::size_t room_size() const { return cap_ - kept_; }

    template <class Write>
    void took(std::size_t got, Write write, conversion_faults& faults) {
        const std::size_t n = kept_ + got;
        const utf8_decoded d = from_utf8(kernel_, in_, n, false, out_, faults, offset_);
        if (d.written > 0) write(out_, d.written);
        kept_ = n - d.read;
        std::memmove(in_, in_ + d.read, kept_);
        offset_ += d.read;
    }

    // How much of data to copy to room() for the character kept to end: the rest of its bytes.
    std::size_t ends_kept(const unsigned char* data, std::size_t n) const {
        const unsigned char lead = kept_ > 0 ? in_[0] : data[0];
        const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        return std::min({n, room_size(), length > kept_ ? length - kept_ : std::size_t{1}});
    }

    // Where no character is kept, what of data[0, n) decodes whole, decoded where it lies with
    // no copy; 0 where a character is kept.
    template <class Write>
    std::size_t took_in_place(const unsigned char* data, std::size_t n, Write write, conversion_faults& faults) {
        if (kept_ > 0) return 0;
        const utf8_decoded d = from_utf8(kernel_, data, std::min(n, cap_), false, out_, faults, offset_);
        if (d.written > 0) write(out_, d.written);
        offset_ += d.read;
        return d.read;
    }

    template <class Write>
    void finish(Write write, conversion_faults& faults) {
        const utf8_decoded d = from_utf8(kernel_, in_, kept_, true, out_, faults, offset_);
        if (d.written > 0) write(out_, d.written);
        kept_ = 0;
    }

private:
    utf8_kernel kernel_;
    unsigned char *in_, *out_;
    std::size_t cap_;
    std::size_t kept_ = 0;
    std::uint64_t offset_ = 0;
};

template <class Read, class Write>
void from_utf8_stream(const utf8_kernel& kernel, unsigned char* in, std::size_t cap, unsigned char* out, Read read,
                      Write write, conversion_faults& faults) {
    utf8_decoding d(kernel, in, cap, out);
    while (const std::size_t got = read(d.room(), d.room_size())) d.took(got, write, faults);
    d.finish(write, faults);
}

}  // namespace zefta
