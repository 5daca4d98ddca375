// The input a line at a time, with a bounded look at what comes first: memory stays the same
// whatever the length of the input.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "convert/io/text_stream.h"

namespace zefta {

class line_source {
public:
    // A line longer than this is handed out in pieces of this length.
    static constexpr std::size_t longest_line = 64 * 1024;

    explicit line_source(text_stream& in);

    // At least the first size bytes, or the whole input if it is shorter; nothing is consumed.
    std::string_view look_ahead(std::size_t size);

    // Hands out the first size bytes of what look_ahead() showed.
    std::string_view take(std::size_t size);

    // The next line with its line feed, if it has one; empty at the end of the input.
    std::string_view next_line();

    // All that is buffered and not yet handed out, then the rest of the input block by block.
    std::string_view next_block();

private:
    bool fill(std::size_t wanted);

    text_stream& in_;
    // Not cleared: a short input touches only the pages that it fills.
    std::size_t capacity_;
    std::unique_ptr<unsigned char[]> buffer_;
    std::size_t begin_ = 0, end_ = 0;
    bool at_end_ = false;
};

}  // namespace zefta
