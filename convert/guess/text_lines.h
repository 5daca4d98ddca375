// A text held whole, taken a line at a time.
#pragma once

#include <string_view>

namespace zefta {

// The line that starts at `at`, with its line feed if it has one.
inline std::string_view line_at(std::string_view text, std::size_t at) {
    const std::size_t feed = text.find('\n', at);
    return text.substr(at, feed == std::string_view::npos ? std::string_view::npos : feed + 1 - at);
}

}  // namespace zefta
