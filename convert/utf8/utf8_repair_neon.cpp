// The NEON check of well-formed UTF-8, 16 bytes a step, by the rule of the AVX2 check: a step
// passes when every byte is ASCII, a lead of two bytes (0xC2-0xDF) or a continuation, each
// continuation follows a lead, and each lead but the last is followed by one.
#if defined(__aarch64__)
#include <arm_neon.h>

#include "convert/utf8/utf8_repair.h"

namespace zefta {

std::size_t two_byte_prefix_neon(const unsigned char* src, std::size_t n) {
    std::size_t i = 0;
    while (i + 16 <= n) {
        const uint8x16_t v = vld1q_u8(src + i);
        const uint8x16_t continuation = vcleq_u8(vsubq_u8(v, vdupq_n_u8(0x80)), vdupq_n_u8(0xBF - 0x80));
        const uint8x16_t lead = vcleq_u8(vsubq_u8(v, vdupq_n_u8(0xC2)), vdupq_n_u8(0xDF - 0xC2));
        // Each byte's left neighbour's lead flag; the step starts at a boundary, so none before it.
        const uint8x16_t lead_before = vextq_u8(vdupq_n_u8(0), lead, 15);
        const uint8x16_t other = vbicq_u8(vcgeq_u8(v, vdupq_n_u8(0x80)), vorrq_u8(continuation, lead));
        if (vmaxvq_u8(other) != 0 || vminvq_u8(vceqq_u8(continuation, lead_before)) == 0) break;
        // A lead in the last byte starts the next step.
        i += vgetq_lane_u8(lead, 15) ? 15 : 16;
    }
    return i;
}

}  // namespace zefta

#endif
