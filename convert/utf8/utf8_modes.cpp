/*
 * Converts a whole stream between an 8-bit coding and UTF-8: each function lends two block buffers
 * to a loop that reads, converts and writes until a read gives 0.
 */
#include "convert/utf8/utf8_modes.h"

#include "convert/io/block_buffer.h"
#include "convert/utf8/utf8_stream.h"

namespace zefta {

void convert_to_utf8(text_stream& s, const code_page& page, conversion_faults& faults) {
    // Sized for the larger piece, a full block whose every byte becomes three.
    const block_buffer in = make_block_buffer(block_size), out = make_block_buffer(3 * block_size + utf8_slack);
    // 16 KiB of input give at most 48 KiB, which a pipe's buffer holds.
    const std::size_t piece = s.output_is_pipe ? 16 * 1024 : block_size;
    to_utf8_stream(prepare_utf8_kernel(page), in.get(), block_size, piece, out.get(), block_reader(s), block_writer(s),
                   faults);
}

void convert_from_utf8(text_stream& s, const code_page& page, conversion_faults& faults) {
    // A character gives at most one byte here, so out needs no factor of three.
    const block_buffer in = make_block_buffer(block_size), out = make_block_buffer(block_size + utf8_slack);
    from_utf8_stream(prepare_utf8_kernel(page), in.get(), block_size, out.get(), block_reader(s), block_writer(s),
                     faults);
}

}  // namespace zefta
