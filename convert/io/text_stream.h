// Where a conversion reads and writes: the program's files, or the buffers of a library's
// caller. Every read and write is checked; after a failure the input ends and nothing more is
// written, so that a conversion runs out quickly and its caller tells what failed.
#pragma once

#include <cstddef>

namespace zefta {

// Sized to stay in a core's cache while a block is mapped in place.
inline constexpr std::size_t block_size = 128 * 1024;

struct text_stream {
    // Bytes read into buffer: 0 at the end, below 0 at a failure.
    std::ptrdiff_t (*read)(void* user, void* buffer, std::size_t room) = nullptr;
    // Writes all of it; false at a failure.
    bool (*write)(void* user, const void* data, std::size_t size) = nullptr;
    void* user = nullptr;
    // The output is a pipe or a socket: a write that fits its buffer lets its reader drain it
    // while the next piece is made; anywhere else, fewer calls win.
    bool output_is_pipe = false;
    bool read_failed = false, write_failed = false;
};

// Reads up to size bytes: 0 at the end of the input, and after a read or a write failed.
std::size_t read_block(text_stream& s, unsigned char* buf, std::size_t size);

// Writes all of it; after a failure, nothing.
void write_output(text_stream& s, const void* data, std::size_t size);

// The input as the loops of the modes read it: read(buf, room) gives 0 only at the end.
inline auto block_reader(text_stream& s) {
    return [&s](unsigned char* buf, std::size_t room) { return read_block(s, buf, room); };
}
inline auto block_writer(text_stream& s) {
    return [&s](const void* data, std::size_t size) { write_output(s, data, size); };
}

}  // namespace zefta
