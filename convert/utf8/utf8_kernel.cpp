/*
 * Converts blocks between an 8-bit code page and UTF-8, by a vector kernel where one can run and
 * by a plain loop otherwise. prepare_utf8_kernel() settles that choice once per page; to_utf8()
 * and from_utf8() then try the vector form and fall back when it gives nullopt. Nothing is kept
 * between calls: the caller passes offset, the place of src in the whole input, so that faults are
 * noted by their position there.
 */
#include "convert/utf8/utf8_kernel.h"

#include "convert/io/cpu_features.h"
#include "convert/utf8/utf8.h"

// The one vector form of each processor family.
#if defined(__x86_64__) || defined(__i386__)
#define ZEFTA_VECTOR_TO_UTF8 to_utf8_avx2
#define ZEFTA_VECTOR_FROM_UTF8 from_utf8_avx2
#elif defined(__aarch64__)
#define ZEFTA_VECTOR_TO_UTF8 to_utf8_neon
#define ZEFTA_VECTOR_FROM_UTF8 from_utf8_neon
#endif

namespace zefta {

// The kernel keeps a pointer to page, which must outlive it.
utf8_kernel prepare_utf8_kernel(const code_page& page) {
    utf8_kernel k{};
    k.page = &page;
    k.first_letter = letter_table[0].*page.letters;
    // The vector kernels turn a letter into its trail byte by adding one fixed difference, which
    // holds only if the bytes follow each other as in letter_table: 27 letters from 0xE0 must end
    // at 0xFA.
    bool letters_in_a_run = k.first_letter >= 128;  // above ASCII, which the kernels copy
    for (std::size_t n = 0; n < letter_count; ++n)
        letters_in_a_run &= letter_table[n].*page.letters == k.first_letter + n;
    k.vector = letters_in_a_run && cpu_has_vector_kernels();
    return k;
}

std::size_t to_utf8_scalar(const code_page& page, const unsigned char* src, std::size_t n, unsigned char* dst,
                           conversion_faults& faults, std::uint64_t offset) {
    unsigned char* out = dst;
    for (std::size_t i = 0; i < n; ++i) {
        char32_t c = page.to_unicode[src[i]];
        if (c == no_character) {
            faults.note(offset + i);
            // U+FFFD takes 3 bytes in UTF-8, one reason why dst needs 3 bytes for each one of src.
            c = replacement_character;
        }
        out += encode_utf8(c, out);
    }
    return static_cast<std::size_t>(out - dst);
}

utf8_decoded from_utf8_scalar(const code_page& page, const unsigned char* src, std::size_t n, bool at_end,
                              unsigned char* dst, conversion_faults& faults, std::uint64_t offset) {
    unsigned char* out = dst;
    std::size_t i = 0;
    while (i < n) {
        const utf8_char c = decode_utf8(src + i, n - i);
        // The caller has to pass the unread bytes again, ahead of the next ones. With at_end set,
        // a lone 0xD7 at the end is instead noted as one fault and passed over.
        if (c.code_point == cut_short && !at_end) break;
        // Further into the input the mark is looked up like any other character. The test against
        // cut_short, the lower of the two special values, keeps both out of byte_of().
        if (c.code_point == byte_order_mark && offset + i == 0) {
            // no content: a mark of the coding
        } else if (const auto byte = c.code_point < cut_short ? byte_of(page, c.code_point) : std::nullopt) {
            *out++ = *byte;
        } else {
            faults.note(offset + i);
            // A Hebrew mark counts as a fault though nothing is written for it.
            if (!is_hebrew_mark(c.code_point)) *out++ = '?';
        }
        // The length is at least 1, even for an ill-formed byte, so the loop always advances.
        i += c.length;
    }
    return {i, static_cast<std::size_t>(out - dst)};
}

std::optional<std::size_t> to_utf8_vector(const utf8_kernel& kernel, const unsigned char* src, std::size_t n,
                                          unsigned char* dst, conversion_faults& faults, std::uint64_t offset) {
#if defined(ZEFTA_VECTOR_TO_UTF8)
    if (kernel.vector) return ZEFTA_VECTOR_TO_UTF8(kernel, src, n, dst, faults, offset);
#endif
    (void)kernel, (void)src, (void)n, (void)dst, (void)faults, (void)offset;
    return std::nullopt;
}

std::optional<utf8_decoded> from_utf8_vector(const utf8_kernel& kernel, const unsigned char* src, std::size_t n,
                                             bool at_end, unsigned char* dst, conversion_faults& faults,
                                             std::uint64_t offset) {
#if defined(ZEFTA_VECTOR_FROM_UTF8)
    if (kernel.vector) return ZEFTA_VECTOR_FROM_UTF8(kernel, src, n, at_end, dst, faults, offset);
#endif
    (void)kernel, (void)src, (void)n, (void)at_end, (void)dst, (void)faults, (void)offset;
    return std::nullopt;
}

std::size_t to_utf8(const utf8_kernel& kernel, const unsigned char* src, std::size_t n, unsigned char* dst,
                    conversion_faults& faults, std::uint64_t offset) {
    // nullopt comes back before any kernel has run, so dst and faults are untouched and the plain
    // loop can start from the first byte.
    if (const auto written = to_utf8_vector(kernel, src, n, dst, faults, offset)) return *written;
    return to_utf8_scalar(*kernel.page, src, n, dst, faults, offset);
}

utf8_decoded from_utf8(const utf8_kernel& kernel, const unsigned char* src, std::size_t n, bool at_end,
                       unsigned char* dst, conversion_faults& faults, std::uint64_t offset) {
    if (const auto done = from_utf8_vector(kernel, src, n, at_end, dst, faults, offset)) return *done;
    return from_utf8_scalar(*kernel.page, src, n, at_end, dst, faults, offset);
}

}  // namespace zefta
