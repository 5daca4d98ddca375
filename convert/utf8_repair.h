// UTF-8 as it is, with every ill-formed subpart replaced by U+FFFD: output that is always valid.
#pragma once

#include <cstddef>

namespace zefta {

// dst has room for 3 * n bytes. Unless at_end, a character cut short by the end of src is left
// unread, to be taken whole with the next bytes. Returns the bytes read; *written, the bytes put.
std::size_t repair_utf8(const unsigned char* src, std::size_t n, bool at_end, unsigned char* dst, std::size_t* written);

}  // namespace zefta
