#include "convert/maps/convert_bytes.h"

#include "convert/io/kernel_copy.h"

namespace zefta {

void convert_bytes(const input_file& in, const byte_map& map) {
    if (map == identity_map) kernel_copy(in);
    alignas(4096) static unsigned char block[block_size];
    // A write no larger than a pipe's buffer lets the reader drain it while the next piece is
    // mapped; anywhere else, fewer system calls win.
    const std::size_t write_size = output_is_pipe() ? map_piece : block_size;
    convert_stream(
        prepare_kernel(map), block, block_size, write_size,
        block_reader(in), write_output);
}

}  // namespace zefta
