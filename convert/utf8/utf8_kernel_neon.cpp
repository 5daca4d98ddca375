// The NEON form of the UTF-8 kernels, for 64-bit ARM: the steps of the AVX2 form, 16 bytes a
// vector. NEON has no byte mask instruction, so the masks are gathered by adding bit weights.
#if defined(__aarch64__)
#include <arm_neon.h>

#include <cstdint>

#include "convert/utf8/utf8_kernel.h"
#include "convert/utf8/utf8_shuffle_tables.h"

namespace zefta {
namespace {

// Bit b set where byte b of the compare result is set.
inline unsigned mask16(uint8x16_t set) {
    static constexpr unsigned char weights[16] = {1, 2, 4, 8, 16, 32, 64, 128, 1, 2, 4, 8, 16, 32, 64, 128};
    const uint8x16_t bits = vandq_u8(set, vld1q_u8(weights));
    return vaddv_u8(vget_low_u8(bits)) | static_cast<unsigned>(vaddv_u8(vget_high_u8(bits))) << 8;
}

inline std::uint32_t mask32(uint8x16_t low, uint8x16_t high) {
    return mask16(low) | static_cast<std::uint32_t>(mask16(high)) << 16;
}

inline bool all_ascii(uint8x16_t b) { return vmaxvq_u8(b) < 0x80; }

// The bytes of the run of 27 from first.
inline uint8x16_t in_letter_run(uint8x16_t b, unsigned char first) {
    return vcleq_u8(vsubq_u8(b, vdupq_n_u8(first)), vdupq_n_u8(26));
}

// Stores the bytes of v whose bit in keep is set, in order, and returns the end. Writes up to
// 16 bytes whatever it keeps.
inline unsigned char* pack16(uint8x16_t v, unsigned keep, unsigned char* out) {
    const unsigned low = keep & 0xFF, high = keep >> 8 & 0xFF;
    const uint8x16_t indexes = vcombine_u8(vld1_u8(pack_tables.indexes[low].data()),
                                           vadd_u8(vld1_u8(pack_tables.indexes[high].data()), vdup_n_u8(8)));
    const uint8x16_t packed = vqtbl1q_u8(v, indexes);
    vst1_u8(out, vget_low_u8(packed));
    out += pack_tables.counts[low];
    vst1_u8(out, vget_high_u8(packed));
    return out + pack_tables.counts[high];
}

// Stores the first byte of each of 8 and after it, where its bit in twos is set, its second
// byte, and returns the end. Writes 16 bytes whatever it keeps.
inline unsigned char* spread8(uint8x16_t firsts_then_seconds, unsigned twos, unsigned char* out) {
    vst1q_u8(out, vqtbl1q_u8(firsts_then_seconds, vld1q_u8(spread_tables.indexes[twos].data())));
    return out + spread_tables.counts[twos];
}

}  // namespace

std::size_t to_utf8_neon(const utf8_kernel& kernel, const unsigned char* src, std::size_t n, unsigned char* dst,
                         conversion_faults& faults, std::uint64_t offset) {
    const uint8x16_t lead = vdupq_n_u8(hebrew_lead);
    const uint8x16_t trail_shift = vdupq_n_u8(static_cast<unsigned char>(aleph_trail - kernel.first_letter));
    unsigned char* out = dst;
    // 16 bytes of ASCII and letters: each letter becomes its lead and trail byte, each ASCII byte
    // itself.
    auto half = [&](uint8x16_t b, std::size_t at) {
        const uint8x16_t letters = in_letter_run(b, kernel.first_letter);
        if (vmaxvq_u8(vbicq_u8(vcgeq_u8(b, vdupq_n_u8(0x80)), letters)) != 0) {
            out += to_utf8_scalar(*kernel.page, src + at, 16, out, faults, offset + at);
            return;
        }
        const uint8x16_t firsts = vbslq_u8(letters, lead, b);
        const uint8x16_t seconds = vaddq_u8(b, trail_shift);
        const unsigned twos = mask16(letters);
        out = spread8(vcombine_u8(vget_low_u8(firsts), vget_low_u8(seconds)), twos & 0xFF, out);
        out = spread8(vcombine_u8(vget_high_u8(firsts), vget_high_u8(seconds)), twos >> 8, out);
    };
    std::size_t i = 0;
    for (; i + 32 <= n; i += 32) {
        const uint8x16_t a = vld1q_u8(src + i), b = vld1q_u8(src + i + 16);
        if (all_ascii(vorrq_u8(a, b))) {
            vst1q_u8(out, a);
            vst1q_u8(out + 16, b);
            out += 32;
            continue;
        }
        half(a, i);
        half(b, i + 16);
    }
    return static_cast<std::size_t>(out - dst) + to_utf8_scalar(*kernel.page, src + i, n - i, out, faults, offset + i);
}

utf8_decoded from_utf8_neon(const utf8_kernel& kernel, const unsigned char* src, std::size_t n, bool at_end,
                            unsigned char* dst, conversion_faults& faults, std::uint64_t offset) {
    const uint8x16_t lead = vdupq_n_u8(hebrew_lead);
    const uint8x16_t letter_shift = vdupq_n_u8(static_cast<unsigned char>(kernel.first_letter - aleph_trail));
    const uint8x16_t high_bit = vdupq_n_u8(0x80);
    unsigned char* out = dst;
    std::size_t i = 0;
    // A step of letters is 32 bytes whatever it ends with: a last lead takes its letter from the
    // byte after the step, which the next step passes over.
    std::uint32_t carried = 0;  // 1: the step starts with the trail of a letter already written
    while (i + 33 <= n) {
        const uint8x16_t a = vld1q_u8(src + i), b = vld1q_u8(src + i + 16);
        if (all_ascii(vorrq_u8(a, b))) {
            vst1q_u8(out, a);
            vst1q_u8(out + 16, b);
            out += 32, i += 32;
            continue;
        }
        const uint8x16_t next_a = vld1q_u8(src + i + 1), next_b = vld1q_u8(src + i + 17);
        const uint8x16_t lead_a = vceqq_u8(a, lead), lead_b = vceqq_u8(b, lead);
        const std::uint32_t high = mask32(vcgeq_u8(a, high_bit), vcgeq_u8(b, high_bit));
        const std::uint32_t leads = mask32(lead_a, lead_b);
        const std::uint32_t trails = mask32(in_letter_run(a, aleph_trail), in_letter_run(b, aleph_trail));
        const std::uint32_t trail_next = mask32(in_letter_run(next_a, aleph_trail), in_letter_run(next_b, aleph_trail));
        // Only letters: every byte past ASCII a lead or a letter's trail, each lead followed by a
        // trail and each trail right after a lead.
        if (high != (leads | trails) || (leads & ~trail_next) != 0 || trails != (leads << 1 | carried)) {
            const utf8_decoded d = from_utf8_scalar(*kernel.page, src + i + carried, 32 - carried, false, out,
                                                    faults, offset + i + carried);
            out += d.written, i += carried + d.read;
            carried = 0;
            continue;
        }
        out = pack16(vbslq_u8(lead_a, vaddq_u8(next_a, letter_shift), a), ~trails & 0xFFFF, out);
        out = pack16(vbslq_u8(lead_b, vaddq_u8(next_b, letter_shift), b), ~trails >> 16, out);
        carried = leads >> 31;
        i += 32;
    }
    i += carried;
    const utf8_decoded tail = from_utf8_scalar(*kernel.page, src + i, n - i, at_end, out, faults, offset + i);
    return {i + tail.read, static_cast<std::size_t>(out - dst) + tail.written};
}

}  // namespace zefta

#endif
