#include "convert/guess/escapes.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "convert/io/text_stream.h"
#include "convert/maps/code_pages.h"
#include "convert/utf8/utf8.h"

namespace zefta {
namespace {

// \ud83d\ude00 and %F0%9F%98%80 are the longest: one character, all of it in view at once.
constexpr std::size_t longest_escape = 16;
// Escapes after a run's last Hebrew character, held back to see whether Hebrew follows.
constexpr std::size_t longest_wait = 1024;
// The text's first bytes past ASCII that tell which coding the Hebrew of escapes takes.
constexpr std::size_t host_window = 64 * 1024;
// What one step of the loop may write at most, past a stretch of plain text.
constexpr std::size_t step_room = longest_wait + 2 * longest_escape;
constexpr std::size_t out_capacity = block_size + step_room;

struct token {
    std::size_t length = 0;  // 0: no escape starts here
    char32_t value = 0;      // a byte, or a code point
    bool byte = false;
};

// The value of each byte as a hex digit, -1 for what is none.
constexpr auto hex_values = [] {
    std::array<signed char, 256> values{};
    values.fill(-1);
    for (int d = 0; d < 10; ++d) values['0' + d] = static_cast<signed char>(d);
    for (int d = 0; d < 6; ++d) values['a' + d] = values['A' + d] = static_cast<signed char>(10 + d);
    return values;
}();

int hex_digit(unsigned char c) { return hex_values[c]; }

// Exactly count hex digits at p, within e; -1 if they are not there.
long hex_number(const unsigned char* p, const unsigned char* e, std::size_t count) {
    if (static_cast<std::size_t>(e - p) < count) return -1;
    long n = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const int d = hex_digit(p[k]);
        if (d < 0) return -1;
        n = n * 16 + d;
    }
    return n;
}

bool is_surrogate(long c) { return c >= 0xD800 && c <= 0xDFFF; }
bool is_high_surrogate(long c) { return c >= 0xD800 && c <= 0xDBFF; }
bool is_low_surrogate(long c) { return c >= 0xDC00 && c <= 0xDFFF; }

// A UTF-16 unit of four hex digits after a prefix of prefix_length, as \uXXXX and %uXXXX are,
// with the low half of a pair when the same prefix follows.
token utf16_unit(const unsigned char* p, const unsigned char* e, std::size_t prefix_length) {
    const long high = hex_number(p + prefix_length, e, 4);
    if (high < 0) return {};
    const std::size_t one = prefix_length + 4;
    if (!is_surrogate(high)) return {one, static_cast<char32_t>(high), false};
    const bool pair_follows = static_cast<std::size_t>(e - p) >= 2 * one && std::memcmp(p, p + one, prefix_length) == 0;
    if (!is_high_surrogate(high) || !pair_follows) return {};
    const long low = hex_number(p + one + prefix_length, e, 4);
    if (!is_low_surrogate(low)) return {};
    return {2 * one, static_cast<char32_t>(0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00)), false};
}

// %XX, or %uXXXX as JavaScript's escape() wrote it.
token percent_token(const unsigned char* p, const unsigned char* e) {
    if (e - p < 3) return {};
    const int high = hex_values[p[1]], low = hex_values[p[2]];
    if ((high | low) >= 0) return {3, static_cast<char32_t>(high * 16 + low), true};
    return p[1] == 'u' ? utf16_unit(p, e, 2) : token{};
}

// &#DDDD; or &#xHHHH;, a few zeros before the number allowed, a number past Unicode not.
token reference_token(const unsigned char* p, const unsigned char* e) {
    if (e - p < 4 || p[1] != '#') return {};
    const bool hex = (p[2] | 0x20) == 'x';
    const unsigned char* const digits = p + (hex ? 3 : 2);
    // One digit past the most allowed, so that more of them is seen and refused.
    const unsigned char* const last = digits + std::min<std::ptrdiff_t>(e - digits, hex ? 7 : 8);
    const unsigned char* q = digits;
    long n = 0;
    if (hex)
        for (; q < last && hex_values[*q] >= 0; ++q) n = n * 16 + hex_values[*q];
    else
        for (; q < last && static_cast<unsigned>(*q - '0') < 10; ++q) n = n * 10 + (*q - '0');
    if (q == digits || q - digits > (hex ? 6 : 7) || q == e || *q != ';' || n > 0x10FFFF || is_surrogate(n)) return {};
    return {static_cast<std::size_t>(q + 1 - p), static_cast<char32_t>(n), false};
}

// \xXX, \NNN, \uXXXX, \UXXXXXXXX, \u{X...}.
token backslash_token(const unsigned char* p, const unsigned char* e) {
    if (e - p < 2) return {};
    switch (p[1]) {
        case 'x': {
            const long b = hex_number(p + 2, e, 2);
            return b < 0 ? token{} : token{4, static_cast<char32_t>(b), true};
        }
        case 'u':
            if (e - p >= 3 && p[2] == '{') {
                const unsigned char* q = p + 3;
                long n = 0;
                for (; q < e && q - p < 9 && hex_digit(*q) >= 0; ++q) n = n * 16 + hex_digit(*q);
                if (q == p + 3 || q == e || *q != '}' || n > 0x10FFFF || is_surrogate(n)) return {};
                return {static_cast<std::size_t>(q + 1 - p), static_cast<char32_t>(n), false};
            }
            return utf16_unit(p, e, 2);
        case 'U': {
            const long n = hex_number(p + 2, e, 8);
            if (n < 0 || n > 0x10FFFF || is_surrogate(n)) return {};
            return {10, static_cast<char32_t>(n), false};
        }
        default:
            if (e - p < 4 || p[1] < '0' || p[1] > '3') return {};
            for (int k = 2; k < 4; ++k)
                if (p[k] < '0' || p[k] > '7') return {};
            return {4, static_cast<char32_t>((p[1] - '0') * 64 + (p[2] - '0') * 8 + (p[3] - '0')), true};
    }
}

bool is_hebrew(char32_t c) {
    return (c >= 0x0591 && c <= 0x05C7) || (c >= 0x05D0 && c <= 0x05EA) || (c >= 0x05EF && c <= 0x05F4) ||
           (c >= 0xFB1D && c <= 0xFB4F);
}

bool is_letter(char32_t c) { return c >= 0x05D0 && c <= 0x05EA; }

bool is_control(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

// What a byte that starts none of our escapes leaves alone.
bool may_start_escape(unsigned char c) { return c == '%' || c == '&' || c == '\\'; }

// The first byte that may start an escape, a block of them at a time, which compilers vectorise.
const unsigned char* plain_stretch_end(const unsigned char* p, const unsigned char* e) {
    constexpr std::size_t block = 32;
    for (; static_cast<std::size_t>(e - p) >= block; p += block) {
        unsigned char any = 0;  // not a bool: so it is vectorised
        for (std::size_t k = 0; k < block; ++k) any |= (p[k] == '%') | (p[k] == '&') | (p[k] == '\\');
        if (any) break;
    }
    return std::find_if(p, e, may_start_escape);
}

}  // namespace

struct escape_reader::unit {
    std::size_t length;  // 0: no escape starts here
    char32_t code_point;  // no_character where the escape gives none
    bool past_ascii_byte;  // an escaped byte past ASCII, read as reads_utf8 says
    bool reads_utf8;
};

escape_reader::escape_reader(read_function reader, void* from, escape_coding coding)
    : read_(reader),
      from_(from),
      host_(coding.host),
      page_(*coding.page),
      capacity_(longest_wait + host_window + block_size),
      buffer_(new unsigned char[capacity_]),  // new[]: emscripten's libc++ lacks make_unique_for_overwrite
      out_(new unsigned char[out_capacity]) {}

std::size_t escape_reader::read(unsigned char* buf, std::size_t room) {
    while (out_begin_ == out_end_) {
        if (finished_) return 0;
        // A room that takes a whole step is written in place, without a copy.
        const bool in_place = room >= out_capacity;
        write_to_ = in_place ? buf : out_.get();
        write_room_ = in_place ? room : out_capacity;
        written_ = 0;
        step();
        if (in_place && written_ > 0) return written_;
        out_begin_ = 0;
        out_end_ = in_place ? 0 : written_;
    }
    const std::size_t n = std::min(room, out_end_ - out_begin_);
    std::memcpy(buf, out_.get() + out_begin_, n);
    out_begin_ += n;
    return n;
}

// Until wanted bytes from at_ on are read, or the input ends. The bytes not yet decided on stay.
void escape_reader::fill(std::size_t wanted) {
    while (!at_end_ && end_ - at_ < wanted) {
        const std::uint64_t keep = waiting_ ? waiting_from_ : at_;
        if (keep > base_) {
            std::memmove(buffer_.get(), at(keep), end_ - keep);
            base_ = keep;
        }
        const std::size_t got = read_(from_, buffer_.get() + (end_ - base_), capacity_ - (end_ - base_));
        if (got == 0) at_end_ = true;
        end_ += got;
    }
}

escape_reader::unit escape_reader::unit_at(std::uint64_t offset) const {
    const unsigned char* p = at(offset);
    const unsigned char* e = at(end_);
    const auto token_at = [&](const unsigned char* q) {
        switch (*q) {
            case '%': return percent_token(q, e);
            case '&': return reference_token(q, e);
            default: return backslash_token(q, e);
        }
    };
    const token t = token_at(p);
    if (t.length == 0) return {0, no_character, false, false};
    if (!t.byte) return {t.length, t.value, false, false};
    if (t.value < 0x80) return {t.length, t.value, false, false};
    if (run_bytes_ != bytes_read::eight_bit) {
        // The bytes of the escapes that follow, as many as the first says its character takes.
        const unsigned char lead = static_cast<unsigned char>(t.value);
        const std::size_t wanted = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        unsigned char bytes[utf8_max_length] = {lead};
        std::size_t count = 1;
        const unsigned char* q = p + t.length;
        for (; count < wanted && q < e && *q == *p; ++count) {
            const token next = token_at(q);
            if (next.length == 0 || !next.byte) break;
            bytes[count] = static_cast<unsigned char>(next.value);
            q += next.length;
        }
        const utf8_char c = decode_utf8(bytes, count);
        if (c.code_point != ill_formed && c.code_point != cut_short)
            return {static_cast<std::size_t>(q - p), c.code_point, true, true};
        if (run_bytes_ == bytes_read::utf8) return {t.length, no_character, true, true};
    }
    return {t.length, page_.to_unicode[t.value], true, false};
}

bool escape_reader::decodable(const unit& u) const {
    const char32_t c = u.code_point;
    if (c == no_character || is_control(c)) return false;
    if (c < 0x80) {
        if (run_kind_ == kind::percent) return false;
        for (const char syntax : {'"', '\'', '&', '<', '>', '\\'})
            if (c == static_cast<char32_t>(syntax)) return false;
        return true;
    }
    return host_ != escape_host::eight_bit || byte_of(page_, c).has_value();
}

void escape_reader::put(char32_t c) {
    ++unescaped_;
    if (host_ == escape_host::eight_bit) {
        write_to_[written_++] = *byte_of(page_, c);
        return;
    }
    written_ += encode_utf8(c, write_to_ + written_);
}

void escape_reader::put_raw(std::uint64_t from, std::uint64_t to) {
    std::memcpy(write_to_ + written_, at(from), to - from);
    written_ += to - from;
}

// The escapes between two Hebrew characters of a run: each that can be is made a character.
void escape_reader::put_between(std::uint64_t from, std::uint64_t to) {
    for (std::uint64_t p = from; p < to;) {
        const unit u = unit_at(p);
        if (decodable(u))
            put(u.code_point);
        else
            put_raw(p, p + u.length);
        p += u.length;
    }
}

void escape_reader::end_run() {
    if (waiting_) put_raw(waiting_from_, at_);
    waiting_ = letter_waiting_ = false;
    in_hebrew_ = false;
    run_kind_ = kind::none;
    run_bytes_ = bytes_read::unknown;
}

// The bytes past ASCII from at_ on, as far as the window reaches, tell the coding: UTF-8 unless
// most of them are not. None there leaves it to be judged further on.
void escape_reader::judge_host() {
    fill(host_window);
    const unsigned char* p = at(at_);
    const unsigned char* e = at(std::min(end_, at_ + host_window));
    std::size_t well_formed = 0, ill_formed_bytes = 0;
    while (p < e) {
        if (*p < 0x80) {
            ++p;
            continue;
        }
        const utf8_char c = decode_utf8(p, static_cast<std::size_t>(e - p));
        if (c.code_point == cut_short) {
            if (at_end_ && e == at(end_)) ++ill_formed_bytes;  // cut short by the end of the text
            break;
        }
        ++(c.code_point == ill_formed ? ill_formed_bytes : well_formed);
        p += c.length;
    }
    if (well_formed + ill_formed_bytes == 0) {
        judged_clean_until_ = at_end_ && e == at(end_) ? UINT64_MAX : at_ + host_window;
        return;
    }
    host_ = ill_formed_bytes > well_formed ? escape_host::eight_bit : escape_host::utf8;
}

void escape_reader::step() {
    while (written_ + step_room <= write_room_) {
        if (at_ == end_) {
            if (at_end_) {
                end_run();
                finished_ = true;
                return;
            }
            fill(1);
            continue;
        }
        const unsigned char c = *at(at_);
        if (!may_start_escape(c)) {
            end_run();
            if (c >= 0x80 && host_ == escape_host::judged) judge_host();
            const unsigned char* p = at(at_);
            const unsigned char* e = at(std::min(end_, at_ + (write_room_ - written_)));
            const unsigned char* stop = host_ == escape_host::judged ? std::find_if(p + 1, e, [](unsigned char b) {
                return may_start_escape(b) || b >= 0x80;
            }) : plain_stretch_end(p + 1, e);
            put_raw(at_, at_ + static_cast<std::uint64_t>(stop - p));
            at_ += static_cast<std::uint64_t>(stop - p);
            continue;
        }
        if (end_ - at_ < longest_escape && !at_end_) {
            fill(longest_escape);
            continue;
        }
        const kind k = c == '%' ? kind::percent : c == '&' ? kind::reference : kind::backslash;
        if (k != run_kind_) end_run();
        const unit u = unit_at(at_);
        if (u.length == 0) {
            // A backslash escaped by another starts nothing: \\u05e9 is a backslash and u05e9.
            const bool pair = c == '\\' && end_ - at_ >= 2 && *at(at_ + 1) == '\\';
            end_run();
            put_raw(at_, at_ + (pair ? 2 : 1));
            at_ += pair ? 2 : 1;
            continue;
        }
        run_kind_ = k;
        if (u.past_ascii_byte && run_bytes_ == bytes_read::unknown)
            run_bytes_ = u.reads_utf8 ? bytes_read::utf8 : bytes_read::eight_bit;
        bool hebrew = is_hebrew(u.code_point);
        if (hebrew && host_ == escape_host::judged && at_ >= judged_clean_until_) judge_host();
        hebrew = hebrew && decodable(u);
        // One escaped 8-bit byte is as likely a Latin-1 letter (caf%E9) or a lone UTF-8 byte: until
        // the text has shown two such letters in a run, a run needs a second one; and a mark or
        // sign always needs a letter before it.
        const bool eight_bit = u.past_ascii_byte && !u.reads_utf8;
        if (hebrew && eight_bit && !in_hebrew_) {
            const bool letter = is_letter(u.code_point);
            hebrew = letter && (eight_bit_hebrew_ || letter_waiting_);
            if (!hebrew && letter) {
                if (!waiting_) waiting_from_ = at_;
                waiting_ = letter_waiting_ = true;
                letter_from_ = at_;
            }
        }
        if (hebrew && eight_bit) eight_bit_hebrew_ = true;
        if (hebrew) {
            if (waiting_) {
                const std::uint64_t first = letter_waiting_ ? letter_from_ : in_hebrew_ ? waiting_from_ : at_;
                put_raw(waiting_from_, first);
                put_between(first, at_);
                waiting_ = letter_waiting_ = false;
            }
            put(u.code_point);
            in_hebrew_ = true;
        } else if (!waiting_) {
            waiting_ = true;
            waiting_from_ = at_;
        }
        at_ += u.length;
        if (waiting_ && at_ - waiting_from_ > longest_wait) {
            put_raw(waiting_from_, at_);
            waiting_ = letter_waiting_ = in_hebrew_ = false;
        }
    }
}

}  // namespace zefta
