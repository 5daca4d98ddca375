/*
 * Finds encoded words in header text and decodes them to bytes still in their own charset; the
 * other way, wraps UTF-8 text as base64 words. The search tries one "=?" after another until the
 * parser accepts one, so a malformed candidate does not end it. A found word's charset is a view
 * into the caller's text, which must outlive it.
 */
#include "convert/mail/encoded_words.h"

#include <algorithm>

#include "convert/mail/transfer_codings.h"

namespace zefta {
namespace {

bool is_token_char(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u > ' ' && u < 127 && c != '?';
}

// The word that starts at `at` ("=?"), if it is one.
std::optional<encoded_word> word_at(std::string_view text, std::size_t at) {
    std::size_t i = at + 2;
    const std::size_t charset_start = i;
    while (i < text.size() && is_token_char(text[i])) ++i;
    // The size test comes first, as it keeps text[i] to text[i + 2] in range.
    if (i == charset_start || i + 3 > text.size() || text[i] != '?' || text[i + 2] != '?') return std::nullopt;
    std::string_view charset = text.substr(charset_start, i - charset_start);
    charset = charset.substr(0, charset.find('*'));
    const char coding = text[i + 1];
    const std::size_t data_start = i + 3;
    // Searched from data_start, so that in "?Q?=D7" the '?' before the data and the '=' that
    // begins it are not taken for the end.
    const std::size_t end = text.find("?=", data_start);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view data = text.substr(data_start, end - data_start);
    for (const char c : data)
        if (!is_token_char(c)) return std::nullopt;
    encoded_word word{at, end + 2 - at, charset, {}};
    if (coding == 'Q' || coding == 'q') {
        word.bytes = decode_header_q(data);
    } else if (coding == 'B' || coding == 'b') {
        std::optional<std::string> decoded = decode_base64(data);
        if (!decoded) return std::nullopt;
        word.bytes = std::move(*decoded);
    } else {
        return std::nullopt;
    }
    return word;
}

}  // namespace

std::optional<encoded_word> next_encoded_word(std::string_view text, std::size_t from) {
    for (std::size_t at = text.find("=?", from); at != std::string_view::npos; at = text.find("=?", at + 1))
        if (std::optional<encoded_word> word = word_at(text, at)) return word;
    return std::nullopt;
}

std::string utf8_encoded_words(std::string_view utf8, std::string_view eol) {
    // 45 bytes make 60 of base64, 72 characters with "=?utf-8?B?" and "?=".
    constexpr std::size_t most_bytes = 45;
    std::string out;
    while (!utf8.empty()) {
        // With 30 two-byte letters, byte 45 is the second half of a letter, so n drops to 44 and
        // the word takes 22 letters. Stopping at 1 keeps the outer loop advancing even over
        // nothing but continuation bytes.
        std::size_t n = std::min(most_bytes, utf8.size());
        while (n < utf8.size() && n > 1 && (static_cast<unsigned char>(utf8[n]) & 0xC0) == 0x80) --n;
        if (!out.empty()) out.append(eol).append(" ");
        out.append("=?utf-8?B?").append(encode_base64(utf8.substr(0, n))).append("?=");
        utf8.remove_prefix(n);
    }
    return out;
}

}  // namespace zefta
