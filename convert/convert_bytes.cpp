/*
 * Reads an input through one static block that all calls share, maps it and writes it; for
 * void_map kernel_copy runs before the loop.
 */
#include "convert_bytes.h"

#include "kernel_copy.h"

namespace zefta {

void convert_bytes(const input_file& in, const byte_map& map) {
    if (map == void_map) kernel_copy(in);
    alignas(4096) static unsigned char block[block_size];
    convert_stream(
        prepare_kernel(map), block, block_size,
        [&in](unsigned char* buf, std::size_t room) { return read_block(in, buf, room); },
        [](const unsigned char* data, std::size_t n) { write_output(data, n); });
}

}  // namespace zefta
