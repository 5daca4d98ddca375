/*
 * Tells whether an x86 processor has AVX2, tested on the first call and remembered; elsewhere the
 * answer is false.
 */
#include "convert/io/cpu_features.h"

namespace zefta {

bool cpu_has_avx2() {
#if defined(__x86_64__) || defined(__i386__)
    static const bool avx2 = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return avx2;
#else
    return false;
#endif
}

}  // namespace zefta
