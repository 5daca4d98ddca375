// What the processor offers, asked once on first use: no static constructor's order matters.
#pragma once

namespace zefta {

bool cpu_has_avx2();

// The processor runs this build's vector kernels: AVX2 on x86; NEON on 64-bit ARM, where every
// processor has it; none elsewhere.
inline bool cpu_has_vector_kernels() {
#if defined(__x86_64__) || defined(__i386__)
    return cpu_has_avx2();
#elif defined(__aarch64__)
    return true;
#else
    return false;
#endif
}

}  // namespace zefta
