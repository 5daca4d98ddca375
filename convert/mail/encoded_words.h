// Words of a header written in another charset: =?charset?B?...?= and =?charset?Q?...?=.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zefta {

struct encoded_word {
    std::size_t start = 0, length = 0;  // in the header text
    std::string_view charset;           // a language after '*' left off
    std::string bytes;                  // decoded, in the charset
};

// The first well-formed encoded word at or after `from`; one whose base64 is broken is no word.
std::optional<encoded_word> next_encoded_word(std::string_view text, std::size_t from);

// UTF-8 text as B-coded words of at most 75 characters, never cutting a character, joined by a
// folded line end: a header's lines stay short.
std::string utf8_encoded_words(std::string_view utf8, std::string_view eol);

}  // namespace zefta
