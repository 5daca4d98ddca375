#include "convert/io/text_stream.h"

namespace zefta {

std::size_t read_block(text_stream& s, unsigned char* buf, std::size_t size) {
    if (s.read_failed || s.write_failed) return 0;  // a second read error would be the same one
    const std::ptrdiff_t got = s.read(s.user, buf, size);
    if (got >= 0) return static_cast<std::size_t>(got);
    s.read_failed = true;
    return 0;
}

void write_output(text_stream& s, const void* data, std::size_t size) {
    if (size == 0 || s.write_failed) return;
    if (!s.write(s.user, data, size)) s.write_failed = true;
}

}  // namespace zefta
