/*
 * Runs the conversion loops on input that a caller hands over in pieces, with output going to the
 * conversion's stream. Each push uses up its whole piece: push_into lets the loop read straight
 * from the caller's memory where it can and otherwise tops up the loop's buffer. Whatever is
 * incomplete stays kept between pushes, so finish must follow the last one.
 */
#include "convert/pushed_conversion.h"

#include <algorithm>
#include <cstring>

#include "convert/io/block_buffer.h"
#include "convert/logical/logical_lines.h"
#include "convert/maps/reverse_lines.h"
#include "convert/utf8/utf8_stream.h"

namespace zefta {
namespace {

// A piece is converted where it lies, but for what ends a line or character kept from the
// piece before, or begins one kept for the next: those bytes go through the loop's own buffer,
// as a read would fill it.
template <class Loop>
void push_into(Loop& loop, const unsigned char* data, std::size_t size, auto took, auto took_in_place) {
    while (size > 0) {
        std::size_t n = took_in_place(data, size);
        if (n == 0) {
            // Must be at least 1, or this loop would never end, and must fit in room().
            n = loop.ends_kept(data, size);
            std::memcpy(loop.room(), data, n);
            took(n);
        }
        data += n;
        size -= n;
    }
}

template <class Loop>
class pushed_lines : public pushed_conversion {
public:
    explicit pushed_lines(conversion& c)
        : c_(c), in_(make_block_buffer(block_size)), out_(make_block_buffer(block_size)),
          loop_(in_.get(), out_.get(), block_size) {}
    void push(const unsigned char* data, std::size_t size) override {
        push_into(
            loop_, data, size, [this](std::size_t n) { loop_.took(n, block_writer(c_.io)); },
            [this](const unsigned char* in, std::size_t n) { return loop_.took_in_place(in, n, block_writer(c_.io)); });
    }
    // A last line with no line feed waits for this call: after a push of "ab", line_reverser
    // writes "ba" only now.
    void finish() override { loop_.finish(block_writer(c_.io)); }

private:
    conversion& c_;
    block_buffer in_, out_;
    // Declared after the buffers because it is built from their pointers, and members are
    // initialised in declaration order.
    Loop loop_;
};

// Separate from pushed_lines because the decoder also takes a kernel made from the page and is
// handed c_.faults at each step.
class pushed_from_utf8 : public pushed_conversion {
public:
    pushed_from_utf8(conversion& c, const code_page& page)
        : c_(c), in_(make_block_buffer(block_size)), out_(make_block_buffer(block_size + utf8_slack)),
          loop_(prepare_utf8_kernel(page), in_.get(), block_size, out_.get()) {}
    void push(const unsigned char* data, std::size_t size) override {
        push_into(
            loop_, data, size, [this](std::size_t n) { loop_.took(n, block_writer(c_.io), c_.faults); },
            [this](const unsigned char* in, std::size_t n) {
                return loop_.took_in_place(in, n, block_writer(c_.io), c_.faults);
            });
    }
    void finish() override { loop_.finish(block_writer(c_.io), c_.faults); }

private:
    conversion& c_;
    block_buffer in_, out_;
    utf8_decoding loop_;
};

}  // namespace

std::unique_ptr<pushed_conversion> push_reversal(conversion& c) { return std::make_unique<pushed_lines<line_reverser>>(c); }

std::unique_ptr<pushed_conversion> push_reordering(conversion& c) {
    return std::make_unique<pushed_lines<line_reorderer>>(c);
}

std::unique_ptr<pushed_conversion> push_from_utf8(conversion& c, const code_page& page) {
    return std::make_unique<pushed_from_utf8>(c, page);
}

}  // namespace zefta
