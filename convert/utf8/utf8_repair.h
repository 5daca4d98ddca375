// UTF-8 as it is, with every ill-formed subpart replaced by U+FFFD: output that is always valid.
// The check runs through a plain loop, its reference, or a vector kernel beside it.
#pragma once

#include <cstddef>

namespace zefta {

// dst has room for 3 * n bytes. Unless at_end, a character cut short by the end of src is left
// unread, to be taken whole with the next bytes. Returns the bytes read; *written, the bytes put.
std::size_t repair_utf8(const unsigned char* src, std::size_t n, bool at_end, unsigned char* dst, std::size_t* written);

// How many bytes from the start, which is a character boundary, are whole well-formed characters.
std::size_t well_formed_prefix(const unsigned char* src, std::size_t n);
std::size_t well_formed_prefix_scalar(const unsigned char* src, std::size_t n);

// The vector kernel alone: how many bytes from the start hold only ASCII and two-byte
// characters, all of them whole, in steps of 31 or 32 (AVX2) or of 15 or 16 (NEON). The
// processor must offer the instruction set.
std::size_t two_byte_prefix_avx2(const unsigned char* src, std::size_t n);
std::size_t two_byte_prefix_neon(const unsigned char* src, std::size_t n);

}  // namespace zefta
