#include "convert/utf8/utf8_modes.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "convert/utf8/utf8_stream.h"

namespace zefta {
namespace {

// After the whole output: the run went to the end, but did not convert everything.
void report(const input_file& in, const conversion_faults& faults, std::string_view unit) {
    if (faults.count == 0) return;
    char message[128];
    char* at = message;
    auto put = [&at](std::string_view s) { at = std::copy(s.begin(), s.end(), at); };
    auto put_number = [&at](std::uint64_t v) { at = std::to_chars(at, at + 20, v).ptr; };
    put("Can't convert ");
    put_number(faults.count);
    put(" "), put(unit), put(faults.count == 1 ? ", at byte " : "s, the first at byte ");
    put_number(faults.first);
    put(", of file ");
    complain({message, static_cast<std::size_t>(at - message)}, in.name ? in.name : "(null)");
}

// A write that fits a pipe's buffer (16 KiB of input give at most 48 KiB) lets the reader drain
// it while the next piece is converted; anywhere else, fewer system calls win.
std::size_t write_piece() { return output_is_pipe() ? 16 * 1024 : block_size; }

}  // namespace

void convert_to_utf8(const input_file& in, const code_page& page) {
    alignas(4096) static unsigned char in_buf[block_size];
    alignas(4096) static unsigned char out_buf[3 * block_size + utf8_slack];
    conversion_faults faults;
    to_utf8_stream(prepare_utf8_kernel(page), in_buf, block_size, write_piece(), out_buf, block_reader(in), write_output,
                   faults);
    report(in, faults, "byte");
}

void convert_from_utf8(const input_file& in, const code_page& page) {
    alignas(4096) static unsigned char in_buf[block_size];
    alignas(4096) static unsigned char out_buf[block_size + utf8_slack];
    conversion_faults faults;
    from_utf8_stream(prepare_utf8_kernel(page), in_buf, block_size, out_buf, block_reader(in), write_output, faults);
    report(in, faults, "character");
}

}  // namespace zefta
