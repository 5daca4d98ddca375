// The fast path of mode v: let the kernel move the bytes without copying them through us.
#pragma once


namespace zefta {

// Copies what it can of the input to standard output and stops at the end of
// the input or at the first error; the caller's read and write loop then
// copies whatever is left and reports any error that is real.
void kernel_copy(int input);

}  // namespace zefta
