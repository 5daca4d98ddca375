// What g and G read: the run's stream itself, or with --unescape the stream read through an
// escape_reader, its Hebrew written in the coding named, if one is.
#pragma once

#include <cstdint>
#include <optional>

#include "convert/guess/escapes.h"
#include "convert/guess/named_kind.h"
#include "convert/io/text_stream.h"

namespace zefta {

class guess_input {
public:
    guess_input(text_stream& in, const named_kind& named);
    guess_input(const guess_input&) = delete;
    guess_input& operator=(const guess_input&) = delete;

    // Only read from: the output goes to the run's own stream.
    text_stream& stream() { return unescaping_ ? through_ : in_; }

    // How many escapes were made characters in what was read so far.
    std::uint64_t unescaped() const { return unescaping_ ? unescaping_->unescaped() : 0; }

private:
    text_stream& in_;
    std::optional<escape_reader> unescaping_;
    text_stream through_;
};

}  // namespace zefta
