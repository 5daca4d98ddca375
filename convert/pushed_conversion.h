// The modes that need no look ahead, fed by their caller a piece at a time: what each piece
// completes is written through the stream at once, with no thread to wait on.
#pragma once

#include <cstddef>
#include <memory>

#include "convert/conversion.h"

namespace zefta {

class pushed_conversion {
public:
    virtual ~pushed_conversion() = default;
    virtual void push(const unsigned char* data, std::size_t size) = 0;
    virtual void finish() = 0;
};

// Modes r and l, and UTF-8 to a coding (w, W); c outlives them.
std::unique_ptr<pushed_conversion> push_reversal(conversion& c);
std::unique_ptr<pushed_conversion> push_reordering(conversion& c);
std::unique_ptr<pushed_conversion> push_from_utf8(conversion& c, const code_page& page);

}  // namespace zefta
