// The input a line at a time, with a bounded look at what comes first: memory stays the same
// whatever the length of the input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "convert/guess/escapes.h"
#include "convert/io/stream_io.h"

namespace zefta {

class line_source {
public:
    // A line longer than this is handed out in pieces of this length.
    static constexpr std::size_t longest_line = 64 * 1024;

    // With unescape, escaped Hebrew is made characters as the input is read.
    explicit line_source(const input_file& in, std::optional<escape_coding> unescape = std::nullopt);

    // How many escapes were made characters in what was read so far.
    std::uint64_t unescaped() const { return unescaped_ ? unescaped_->unescaped() : 0; }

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

    const input_file& in_;
    std::optional<escape_reader> unescaped_;
    // Not cleared: a short input touches only the pages that it fills.
    std::size_t capacity_;
    std::unique_ptr<unsigned char[]> buffer_;
    std::size_t begin_ = 0, end_ = 0;
    bool at_end_ = false;
};

}  // namespace zefta
