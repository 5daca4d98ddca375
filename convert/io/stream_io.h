// The one checked path for input and output: every read and write is tested,
// and a failure ends the process with a short message and status 1.
#pragma once

#include <cstddef>
#include <string_view>

namespace zefta {

struct input_file {
    int fd;
    const char* name;  // as the user typed it
};

// Sized to stay in a core's cache while a block is mapped in place.
inline constexpr std::size_t block_size = 128 * 1024;

// Writes the parts and a line feed to standard error, then exits with status 1.
[[noreturn]] void fail(std::string_view what, std::string_view name = {});

// Reads up to size bytes; 0 only at the true end of the input. A read error fails.
std::size_t read_block(const input_file& in, unsigned char* buf, std::size_t size);

// The input as the read of the block loops: read(buf, room) gives 0 only at the end.
inline auto block_reader(const input_file& in) {
    return [&in](unsigned char* buf, std::size_t room) { return read_block(in, buf, room); };
}

// Standard output is the input file itself, placed so that every write lands ahead of the
// reading (appended, or past the start): the run would feed on its own output and never end.
bool output_feeds_input(const input_file& in);

// Standard output is a pipe or a socket, whose buffer a reader drains as it is filled.
bool output_is_pipe();

// Writes all of it to standard output, or fails.
void write_output(const void* data, std::size_t size);

// Closes standard output as finish_output() does, then ends the run with this status.
[[noreturn]] void finish_output_with_status(int status);

// Closes standard output, the last write of every run: some file systems report a failed
// write only here. A failure fails as a failed write does.
void finish_output();

}  // namespace zefta
