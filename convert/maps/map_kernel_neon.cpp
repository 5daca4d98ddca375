// The NEON form of the map kernel, for 64-bit ARM: 16 bytes a vector, the same shapes of
// map as the AVX2 form.
#if defined(__aarch64__)
#include <arm_neon.h>

#include <array>
#include <utility>

#include "convert/maps/map_kernel.h"

namespace zefta {
namespace {

// Every 16 bytes through step, two vectors a turn, and the tail through the plain loop.
template <class Step>
inline void map_vectors(const map_kernel& k, const unsigned char* src, unsigned char* dst, std::size_t n,
                        const Step& step) {
    std::size_t i = 0;
    for (; i + 32 <= n; i += 32) {
        const uint8x16_t a = vld1q_u8(src + i);
        const uint8x16_t b = vld1q_u8(src + i + 16);
        vst1q_u8(dst + i, step(a));
        vst1q_u8(dst + i + 16, step(b));
    }
    for (; i + 16 <= n; i += 16) vst1q_u8(dst + i, step(vld1q_u8(src + i)));
    map_bytes_scalar(*k.map, src + i, dst + i, n - i);
}

// A byte is looked up in the table of its high nibble; 16 tables and their 16 nibbles fill
// the 32 vector registers, so the count is a template argument that keeps them there.
template <int count>
struct nibble_step {
    uint8x16_t tables[count > 0 ? count : 1];
    uint8x16_t highs[count > 0 ? count : 1];

    explicit nibble_step(const map_kernel& k) {
        for (int j = 0; j < count; ++j) {
            tables[j] = vld1q_u8(k.nibble_tables[j]);
            highs[j] = vdupq_n_u8(k.active_nibbles[j]);
        }
    }
    uint8x16_t operator()(uint8x16_t b) const {
        const uint8x16_t low = vandq_u8(b, vdupq_n_u8(0x0F));
        const uint8x16_t high = vshrq_n_u8(b, 4);
        uint8x16_t r = b;
#pragma GCC unroll 16
        for (int j = 0; j < count; ++j) r = vbslq_u8(vceqq_u8(high, highs[j]), vqtbl1q_u8(tables[j], low), r);
        return r;
    }
};

// Unsigned compares: a byte is inside a range when its distance from the first byte is at most
// the span.
template <int count>
struct range_step {
    uint8x16_t first[count], span[count], shift[count];

    explicit range_step(const map_kernel& k) {
        for (int j = 0; j < count; ++j) {
            first[j] = vdupq_n_u8(k.range_first[j]);
            span[j] = vdupq_n_u8(k.range_span[j]);
            shift[j] = vdupq_n_u8(k.range_shift[j]);
        }
    }
    uint8x16_t operator()(uint8x16_t b) const {
        uint8x16_t r = b;
#pragma GCC unroll 2
        for (int j = 0; j < count; ++j) {
            // every range is tested on the byte as read, so a moved byte never moves twice
            const uint8x16_t inside = vcleq_u8(vsubq_u8(b, first[j]), span[j]);
            r = vaddq_u8(r, vandq_u8(inside, shift[j]));
        }
        return r;
    }
};

template <int count>
void map_neon(const map_kernel& k, const unsigned char* src, unsigned char* dst, std::size_t n) {
    map_vectors(k, src, dst, n, nibble_step<count>(k));
}

using neon_kernel = void (*)(const map_kernel&, const unsigned char*, unsigned char*, std::size_t);

template <int... counts>
constexpr std::array<neon_kernel, sizeof...(counts)> make_neon_kernels(std::integer_sequence<int, counts...>) {
    return {map_neon<counts>...};
}

// Index: the number of active nibbles, 0-16.
constexpr auto neon_kernels = make_neon_kernels(std::make_integer_sequence<int, 17>{});

}  // namespace

void map_bytes_neon(const map_kernel& kernel, const unsigned char* src, unsigned char* dst, std::size_t n) {
    if (kernel.range_count == 1)
        map_vectors(kernel, src, dst, n, range_step<1>(kernel));
    else if (kernel.range_count == 2)
        map_vectors(kernel, src, dst, n, range_step<2>(kernel));
    else
        neon_kernels[static_cast<std::size_t>(kernel.active_count)](kernel, src, dst, n);
}

}  // namespace zefta

#endif
