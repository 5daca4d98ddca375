/*
 * Turns encoded bodies and header words into bytes and back, each function in one call with no
 * state kept between calls. On bad input the body decoders differ: base64 is refused whole, while
 * quoted-printable keeps what it cannot read as text. fits_8bit, with_line_ends and
 * encode_quoted_printable take a bare line feed as the end of a line, so text goes through
 * with_line_feeds before them; a carriage return still left counts as data.
 */
#include "convert/mail/transfer_codings.h"

#include <algorithm>
#include <array>

namespace zefta {
namespace {

constexpr std::string_view base64_alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view hex_digits = "0123456789ABCDEF";

// Built at compile time from the alphabet; -1 marks a byte outside it. The index must be an
// unsigned char, or bytes past ASCII would index below zero.
constexpr auto base64_values = [] {
    std::array<signed char, 256> v{};
    v.fill(-1);
    for (std::size_t i = 0; i < base64_alphabet.size(); ++i) v[static_cast<unsigned char>(base64_alphabet[i])] = static_cast<signed char>(i);
    return v;
}();

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool is_blank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::optional<std::string> decode_base64(std::string_view encoded) {
    std::string out;
    out.reserve(encoded.size() / 4 * 3);
    unsigned group = 0;
    int held = 0, padding = 0;
    for (const char c : encoded) {
        if (c == '\n' || c == '\r' || is_blank(c)) continue;
        if (c == '=') {
            // Padding may start only after two or three characters of a group, so an '=' right
            // after a full group is refused. Missing padding is accepted: "QQ" reads like "QQ==".
            if (held < 2 || ++padding > 2) return std::nullopt;
            continue;
        }
        const int v = base64_values[static_cast<unsigned char>(c)];
        // Data after an '=' is refused too, so two padded runs set end to end do not decode.
        if (v < 0 || padding > 0) return std::nullopt;
        group = group << 6 | static_cast<unsigned>(v);
        if (++held == 4) {
            out += static_cast<char>(group >> 16);
            out += static_cast<char>(group >> 8);
            out += static_cast<char>(group);
            group = 0;
            held = 0;
        }
    }
    // One character left over holds six bits, too few for a byte. Two hold 12 bits, of which the
    // last 4 are dropped: "QQ" is 16 and 16, group 1040, and 1040 >> 4 is 65, 'A'. Three hold 18,
    // with the last 2 dropped.
    if (held == 1) return std::nullopt;
    if (held == 2) out += static_cast<char>(group >> 4);
    if (held == 3) {
        out += static_cast<char>(group >> 10);
        out += static_cast<char>(group >> 2);
    }
    return out;
}

std::string decode_quoted_printable(std::string_view encoded) {
    std::string out;
    out.reserve(encoded.size());
    while (!encoded.empty()) {
        const std::size_t feed = encoded.find('\n');
        std::string_view line = encoded.substr(0, feed);
        const bool ended = feed != std::string_view::npos;
        encoded.remove_prefix(ended ? feed + 1 : encoded.size());
        // The carriage return comes off before the blanks, which stand in front of it and would
        // otherwise not be at the end.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        while (!line.empty() && is_blank(line.back())) line.remove_suffix(1);
        bool soft = false;
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i] != '=') {
                out += line[i];
                continue;
            }
            // Trailing blanks are already gone, so "= " at the end of a line is a soft break as
            // well.
            if (i + 1 == line.size()) {
                soft = true;
                break;
            }
            const int high = hex_value(line[i + 1]), low = i + 2 < line.size() ? hex_value(line[i + 2]) : -1;
            // Only the '=' is written here; the characters after it are read again as ordinary
            // ones, so "=4G" comes out as "=4G".
            if (high < 0 || low < 0) {
                out += '=';
                continue;
            }
            out += static_cast<char>(high << 4 | low);
            i += 2;
        }
        // A last line without a line feed gets none, and after a soft break the next line
        // continues this one.
        if (ended && !soft) out += '\n';
    }
    return out;
}

std::string decode_header_q(std::string_view encoded) {
    std::string out;
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        const int high = i + 2 < encoded.size() ? hex_value(encoded[i + 1]) : -1;
        const int low = i + 2 < encoded.size() ? hex_value(encoded[i + 2]) : -1;
        // Tested on the encoded character, so an underscore written as =5F stays an underscore.
        if (encoded[i] == '_') {
            out += ' ';
        } else if (encoded[i] == '=' && high >= 0 && low >= 0) {
            out += static_cast<char>(high << 4 | low);
            i += 2;
        } else {
            out += encoded[i];
        }
    }
    return out;
}

std::string with_line_feeds(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] != '\r' || i + 1 == text.size() || text[i + 1] != '\n') out += text[i];
    return out;
}

bool fits_8bit(std::string_view text) {
    std::size_t line = 0;
    for (const char c : text) {
        if (c == '\n') {
            line = 0;
            continue;
        }
        // The line feed is not counted: a line of 998 bytes passes, one of 999 does not.
        if (c == '\0' || c == '\r' || ++line > 998) return false;
    }
    return true;
}

std::string with_line_ends(std::string_view text, std::string_view eol) {
    if (eol == "\n") return std::string(text);
    std::string out;
    out.reserve(text.size() + text.size() / 32);
    for (const char c : text) {
        if (c == '\n')
            out += eol;
        else
            out += c;
    }
    return out;
}

std::string encode_quoted_printable(std::string_view text, std::string_view eol) {
    constexpr std::size_t longest = 76;
    std::string out;
    out.reserve(text.size() * 2);
    std::size_t column = 0;
    // Writes a piece whole, so a soft break never splits an =XX. At column 75 a single character
    // fits if it ends the line (76), but otherwise moves to the next one, as 75 + 1 + 1 is over
    // 76.
    auto put = [&](std::string_view piece, bool last_of_line) {
        // Room for the soft break's '=' unless the line ends here.
        if (column + piece.size() + (last_of_line ? 0 : 1) > longest) {
            out.append("=").append(eol);
            column = 0;
        }
        out += piece;
        column += piece.size();
    };
    while (true) {
        const std::size_t feed = text.find('\n');
        const std::string_view line = text.substr(0, feed);
        for (std::size_t i = 0; i < line.size(); ++i) {
            const auto c = static_cast<unsigned char>(line[i]);
            const bool last = i + 1 == line.size();
            const bool guarded = i == 0 && (line.starts_with("From ") || line == ".");
            // A blank at the end of a line is encoded because decoders drop it there; elsewhere
            // blanks stay. Control characters, '=' and bytes past ASCII are encoded wherever they
            // stand.
            const bool plain = (c >= 33 && c <= 126 && c != '=') || (is_blank(line[i]) && !last);
            if (plain && !guarded) {
                put(line.substr(i, 1), last);
            } else {
                const char coded[3] = {'=', hex_digits[c >> 4], hex_digits[c & 15]};
                put({coded, 3}, last);
            }
        }
        // Text that ends in a line feed comes round once more with an empty line, which writes
        // nothing.
        if (feed == std::string_view::npos) return out;
        out += eol;
        column = 0;
        text.remove_prefix(feed + 1);
    }
}

std::string encode_base64(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        unsigned group = 0;
        for (std::size_t k = 0; k < 3; ++k)
            group = group << 8 | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        // n bytes fill n + 1 characters and '=' takes the rest. The missing bytes went in as
        // zeros, so the shifts stay the same: "M" gives the group 4D0000, then 19 and 16, written
        // "TQ==".
        for (std::size_t k = 0; k < 4; ++k) out += k <= n ? base64_alphabet[group >> (18 - 6 * k) & 63] : '=';
    }
    return out;
}

}  // namespace zefta
