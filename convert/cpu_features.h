// What the processor offers, asked once on first use: no static constructor's order matters.
#pragma once

namespace zefta {

bool cpu_has_avx2();

}  // namespace zefta
