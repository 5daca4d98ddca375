/*
 * Converts the complete lines of a block with the AVX2 kernel on x86 processors that have it, else
 * with the scalar loop.
 */
#include "convert/logical/logical_kernel.h"

#include <cstring>

#include "convert/io/cpu_features.h"

#if defined(__x86_64__) || defined(__i386__)
#define ZEFTA_HAVE_AVX2_KERNEL 1
#endif

namespace zefta {

std::size_t logical_complete_lines_scalar(const unsigned char* in, std::size_t n, unsigned char* out,
                                          reorder_scratch& scratch) {
    std::size_t pos = 0;
    // At pos == n the search covers 0 bytes and ends the loop. For "ab\ncd" the feed is at 2, so 3
    // is returned and cd stays unconverted.
    while (const auto* line_feed = static_cast<const unsigned char*>(std::memchr(in + pos, '\n', n - pos))) {
        const auto end = static_cast<std::size_t>(line_feed - in);
        complete_line_to_logical(in, pos, end, out, scratch);
        pos = end + 1;
    }
    return pos;
}

bool logical_complete_lines_vector(const unsigned char* in, std::size_t n, unsigned char* out,
                                   reorder_scratch& scratch, std::size_t& done) {
#if defined(ZEFTA_HAVE_AVX2_KERNEL)
    if (!cpu_has_avx2()) return false;
    done = logical_complete_lines_avx2(in, n, out, scratch);
    return true;
#else
    (void)in, (void)n, (void)out, (void)scratch, (void)done;
    return false;
#endif
}

std::size_t logical_complete_lines(const unsigned char* in, std::size_t n, unsigned char* out,
                                   reorder_scratch& scratch) {
    std::size_t done = 0;
    // A false return, not a done of 0, selects the scalar loop: a block without a line feed gives
    // 0 from either.
    if (!logical_complete_lines_vector(in, n, out, scratch, done)) done = logical_complete_lines_scalar(in, n, out, scratch);
    return done;
}

}  // namespace zefta
