// Hebrew behind escapes made characters again, as a reader that stands between the input and
// g: percent escapes of a URL (%D7%A9, %F9, %u05E9), numeric character references of HTML and
// XML (&#1513;, &#x5E9;), and the backslash escapes of JSON and source code (\u05e9, \U000005E9,
// \u{5e9}, \xF9, \371). Whatever does not give Hebrew stays byte for byte as it came.
//
// Adjacent escapes of one kind make a run; a run's Hebrew is turned into characters, and so is
// what stands between two of its Hebrew characters, where that cannot change the syntax around
// it: no control character, no ASCII in a URL (a browser shows %20 so too), none of the quotes,
// & < > and the backslash in markup and string literals. An escape that gives no character
// stays: a lone surrogate, an ill-formed UTF-8 byte, a number past U+10FFFF.
//
// The characters are written in the coding of the text around them, so that g reads one coding:
// UTF-8, or 8-bit bytes where the text's own bytes past ASCII are mostly not UTF-8 (a character
// that the 8-bit coding lacks then stays an escape). Escaped bytes are read as UTF-8 when a
// run's first byte past ASCII starts a well-formed character, else in the 8-bit coding; one such
// byte alone is Hebrew only once the text has shown two side by side (caf%E9 is Latin-1).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "convert/maps/code_pages.h"

namespace zefta {

enum class escape_host {
    judged,     // from the text's first bytes past ASCII
    utf8,
    eight_bit,  // the escapes' Hebrew as bytes of the page
};

struct escape_coding {
    escape_host host = escape_host::judged;
    // The coding of escaped bytes that are not UTF-8, and of the Hebrew in an 8-bit text.
    const code_page* page = &windows_1255;
};

class escape_reader {
public:
    // read gives up to room bytes, 0 only at the end of the input.
    using read_function = std::size_t (*)(void* from, unsigned char* buf, std::size_t room);

    escape_reader(read_function reader, void* from, escape_coding coding = {});

    // Up to room bytes of the text with its escapes undone; 0 only at the end.
    std::size_t read(unsigned char* buf, std::size_t room);

    // How many escapes were made characters so far.
    std::uint64_t unescaped() const { return unescaped_; }

private:
    struct unit;
    void fill(std::size_t wanted);
    void step();
    unit unit_at(std::uint64_t offset) const;
    bool decodable(const unit& u) const;
    void put(char32_t c);
    void put_raw(std::uint64_t from, std::uint64_t to);
    void put_between(std::uint64_t from, std::uint64_t to);
    void end_run();
    void judge_host();
    const unsigned char* at(std::uint64_t offset) const { return buffer_.get() + (offset - base_); }

    read_function read_;
    void* from_;
    escape_host host_;
    const code_page& page_;
    std::uint64_t judged_clean_until_ = 0;  // no byte past ASCII lies before this: judged so far

    // The input is kept from the first byte not yet decided on; offsets count from its start.
    std::size_t capacity_;
    std::unique_ptr<unsigned char[]> buffer_;
    std::uint64_t base_ = 0, end_ = 0, at_ = 0;
    bool at_end_ = false;

    // The run of escapes under way: its kind, how its bytes are read, and where its escapes
    // since its last Hebrew character start, which are written only once it is known whether
    // Hebrew follows them.
    enum class kind : unsigned char { none, percent, reference, backslash };
    enum class bytes_read : unsigned char { unknown, utf8, eight_bit };
    kind run_kind_ = kind::none;
    bytes_read run_bytes_ = bytes_read::unknown;
    bool in_hebrew_ = false;
    bool waiting_ = false;
    std::uint64_t waiting_from_ = 0;
    bool letter_waiting_ = false;  // an escaped 8-bit letter, Hebrew once a second one comes
    std::uint64_t letter_from_ = 0;
    bool eight_bit_hebrew_ = false;  // the text has shown escaped 8-bit letters as Hebrew

    // A step writes to the caller's room where it is large enough, else to out_.
    unsigned char* write_to_ = nullptr;
    std::size_t write_room_ = 0, written_ = 0;
    std::unique_ptr<unsigned char[]> out_;
    std::size_t out_begin_ = 0, out_end_ = 0;
    bool finished_ = false;
    std::uint64_t unescaped_ = 0;
};

}  // namespace zefta
