#include "convert_bytes.h"

#include "map_kernel.h"

namespace zefta {

void convert_bytes(const input_file& in, const byte_map& map) {
    const map_kernel kernel = prepare_kernel(map);
    alignas(4096) static unsigned char block[block_size];
    while (std::size_t got = read_block(in, block, sizeof block)) {
        map_bytes(kernel, block, block, got);
        write_output(block, got);
    }
}

}  // namespace zefta
