// Converting a block between an 8-bit coding and UTF-8: a plain per-character loop that is the
// reference, and a vector kernel beside it, chosen at run time by what the processor offers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "convert/maps/code_pages.h"

namespace zefta {

// What could not be converted: characters replaced or left out.
struct conversion_faults {
    std::uint64_t count = 0;
    std::uint64_t first = 0;  // byte offset in the input of the first, counted from 0

    void note(std::uint64_t offset) {
        if (count++ == 0) first = offset;
    }
};

// The vector kernels copy ASCII runs whole and take the letters many at a time; anything else
// in a stretch sends that stretch through the plain loop.
struct utf8_kernel {
    const code_page* page;
    bool vector;                 // the processor runs the vector kernel: decided once, when the kernel is made
    unsigned char first_letter;  // aleph's byte; the vector kernels need the 27 letters in a run from it
};

utf8_kernel prepare_utf8_kernel(const code_page& page);

// Room that a kernel may write past what it returns.
inline constexpr std::size_t utf8_slack = 32;

// 8-bit coding to UTF-8. dst has room for 3 * n + utf8_slack bytes; returns the bytes written.
// A byte the coding leaves undefined becomes U+FFFD and is noted, at offset + its index.
std::size_t to_utf8_scalar(const code_page& page, const unsigned char* src, std::size_t n, unsigned char* dst,
                           conversion_faults& faults, std::uint64_t offset);
std::size_t to_utf8(const utf8_kernel& kernel, const unsigned char* src, std::size_t n, unsigned char* dst,
                    conversion_faults& faults, std::uint64_t offset);

struct utf8_decoded {
    std::size_t read, written;
};

// UTF-8 to the 8-bit coding. dst has room for n + utf8_slack bytes. Unless at_end, a sequence
// cut short by the end of src is left unread, to be decoded whole with the next bytes.
// Hebrew marks are left out, and a character the coding lacks or an ill-formed subpart becomes
// '?'; each is noted. A byte order mark at input offset 0 is dropped without a note.
utf8_decoded from_utf8_scalar(const code_page& page, const unsigned char* src, std::size_t n, bool at_end,
                              unsigned char* dst, conversion_faults& faults, std::uint64_t offset);
utf8_decoded from_utf8(const utf8_kernel& kernel, const unsigned char* src, std::size_t n, bool at_end,
                       unsigned char* dst, conversion_faults& faults, std::uint64_t offset);

// The vector kernels alone, for tests; nullopt where the processor cannot run them.
std::optional<std::size_t> to_utf8_vector(const utf8_kernel& kernel, const unsigned char* src, std::size_t n,
                                          unsigned char* dst, conversion_faults& faults, std::uint64_t offset);
std::optional<utf8_decoded> from_utf8_vector(const utf8_kernel& kernel, const unsigned char* src, std::size_t n,
                                             bool at_end, unsigned char* dst, conversion_faults& faults,
                                             std::uint64_t offset);

// One instruction set's kernels, each in a file of its own; the processor must offer it.
std::size_t to_utf8_avx2(const utf8_kernel& kernel, const unsigned char* src, std::size_t n, unsigned char* dst,
                         conversion_faults& faults, std::uint64_t offset);
utf8_decoded from_utf8_avx2(const utf8_kernel& kernel, const unsigned char* src, std::size_t n, bool at_end,
                            unsigned char* dst, conversion_faults& faults, std::uint64_t offset);
std::size_t to_utf8_neon(const utf8_kernel& kernel, const unsigned char* src, std::size_t n, unsigned char* dst,
                         conversion_faults& faults, std::uint64_t offset);
utf8_decoded from_utf8_neon(const utf8_kernel& kernel, const unsigned char* src, std::size_t n, bool at_end,
                            unsigned char* dst, conversion_faults& faults, std::uint64_t offset);

}  // namespace zefta
