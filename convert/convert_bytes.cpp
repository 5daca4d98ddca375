#include "convert_bytes.h"

#include "kernel_copy.h"
#include "map_kernel.h"

namespace zefta {

// Mapped and written a piece at a time: a piece stays in the first-level cache while it is
// mapped, and a write no larger than a pipe's buffer lets a reader drain it meanwhile.
constexpr std::size_t piece = 32 * 1024;

void convert_bytes(const input_file& in, const byte_map& map) {
    if (map == void_map) kernel_copy(in);
    const map_kernel kernel = prepare_kernel(map);
    alignas(4096) static unsigned char block[block_size];
    while (std::size_t got = read_block(in, block, sizeof block)) {
        for (std::size_t at = 0; at < got; at += piece) {
            const std::size_t n = got - at < piece ? got - at : piece;
            map_bytes(kernel, block + at, block + at, n);
            write_output(block + at, n);
        }
    }
}

}  // namespace zefta
