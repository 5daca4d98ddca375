#include "convert/io/stream_io.h"

#include <cstdlib>

#include "convert/io/platform.h"

namespace zefta {

void fail(std::string_view what, std::string_view name) {
    platform::write_error(what, name, "\n");
    std::_Exit(1);
}

std::size_t read_block(const input_file& in, unsigned char* buf, std::size_t size) {
    const std::ptrdiff_t got = platform::read_some(in.fd, buf, size);
    if (got < 0) fail("Can't read file ", in.name ? in.name : "(null)");
    return static_cast<std::size_t>(got);
}

bool output_feeds_input(const input_file& in) {
    platform::file_identity in_id, out_id;
    if (!platform::identify(in.fd, in_id) || !platform::identify(platform::standard_output, out_id)) return false;
    // Written in place from the start, each block lands where it was just read: that ends.
    return in_id.regular && in_id == out_id && platform::output_writes_ahead();
}

bool output_is_pipe() { return platform::output_is_pipe(); }

void write_output(const void* data, std::size_t size) {
    if (!platform::write_output_all(data, size)) fail("Can't write standard output");
}

void finish_output() {
    if (!platform::close_output()) fail("Can't write standard output");
}

void finish_output_with_status(int status) {
    finish_output();
    std::_Exit(status);
}

}  // namespace zefta
