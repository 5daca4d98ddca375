// What the processor offers, asked once on first use: no static constructor's order matters.
#pragma once

namespace zefta {

bool cpu_has_avx2();

// Every 64-bit ARM processor has NEON (Advanced SIMD): no need to ask.
constexpr bool cpu_has_neon() {
#if defined(__aarch64__)
    return true;
#else
    return false;
#endif
}

}  // namespace zefta
