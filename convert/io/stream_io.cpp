#include "convert/io/stream_io.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <thread>

#include "convert/io/platform.h"

namespace zefta {

namespace {

// Mode g reads on a thread of its own.
std::atomic<bool> this_file_failed{false}, some_file_failed{false};
const char* output_name = nullptr;

}  // namespace

void fail(std::string_view what, std::string_view name) {
    // Threads may fail at once, as when memory runs out: the first says so and ends the run.
    static std::atomic<bool> failing{false};
    if (failing.exchange(true))
        for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
    platform::abandon_replacement();
    platform::write_error(what, name, "\n");
    std::_Exit(1);
}

void fail_out_of_memory() { fail("Can't allocate memory"); }

void fail_when_memory_runs_out() { std::set_new_handler(fail_out_of_memory); }

void complain(std::string_view what, std::string_view name) {
    platform::write_error(what, name, "\n");
    note_failure();
}

void note_failure() {
    this_file_failed = true;
    some_file_failed = true;
}

void start_file() { this_file_failed = false; }
bool file_failed() { return this_file_failed; }
bool run_failed() { return some_file_failed; }

std::ptrdiff_t read_input(const input_file& in, void* buf, std::size_t size) {
    if (this_file_failed) return 0;  // a second read error would be the same one
    const std::ptrdiff_t got = platform::read_some(in.fd, buf, size);
    if (got >= 0) return got;
    complain("Can't read file ", in.name ? in.name : "(null)");
    return -1;
}

bool output_feeds_input(const input_file& in, bool output_can_grow) {
    platform::file_identity in_id, out_id;
    if (!platform::identify(in.fd, in_id) || !platform::identify(platform::standard_output, out_id)) return false;
    // Written in place from the start, a block no longer than what was read lands where that
    // was: that ends.
    return in_id.regular && in_id == out_id && (output_can_grow || platform::output_writes_ahead());
}

void set_output_name(const char* name) { output_name = name; }

bool output_is_pipe() { return platform::output_is_pipe(); }

bool write_standard_output(const void* data, std::size_t size) {
    if (output_name) {
        // A file converted in place fails alone: the next has a new file of its own. Once this
        // one has failed, its new file is to be removed, and nothing more is written to it.
        if (this_file_failed) return false;
        if (platform::write_output_all(data, size)) return true;
        complain("Can't replace file ", output_name);
        return false;
    }
    if (platform::write_output_all(data, size)) return true;
    fail("Can't write standard output");
}

void finish_output() {
    if (!platform::close_output()) fail("Can't write standard output");
}

}  // namespace zefta
