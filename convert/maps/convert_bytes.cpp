/*
 * Maps a stream in place through one block buffer; a pipe gets each 32 KiB piece as soon as it is
 * mapped.
 */
#include "convert/maps/convert_bytes.h"

#include "convert/io/block_buffer.h"

namespace zefta {

void convert_bytes(text_stream& s, const byte_map& map) {
    const block_buffer block = make_block_buffer(block_size);
    convert_stream(prepare_kernel(map), block.get(), block_size, s.output_is_pipe ? map_piece : block_size,
                   block_reader(s), block_writer(s));
}

}  // namespace zefta
