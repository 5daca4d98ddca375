// The program's checked path for its files and standard output: every read and write is tested.
// A failed write ends the process with a short message and status 1 (in place, it ends its file
// only); a failed read ends its file, and the run ends with status 1.
#pragma once

#include <cstddef>
#include <string_view>

namespace zefta {

struct input_file {
    int fd;
    const char* name;  // as the user typed it
};

// Writes the parts and a line feed to standard error, then exits with status 1. A file being
// converted in place is left as it was.
[[noreturn]] void fail(std::string_view what, std::string_view name = {});

// Fails as fail() does. Memory that runs out in any thread ends here, once
// fail_when_memory_runs_out() has been called: the core is built without exceptions.
[[noreturn]] void fail_out_of_memory();
void fail_when_memory_runs_out();

// Writes the parts and a line feed to standard error; the run goes on to the next file and ends
// with status 1.
void complain(std::string_view what, std::string_view name = {});

// The run ends with status 1, though nothing went wrong that a message would tell.
void note_failure();

// Each file starts with a clean record: what failed before was another file's.
void start_file();
bool file_failed();
bool run_failed();

// Reads up to size bytes: 0 at the end of the input, -1 at an error, which is reported; after
// this file has failed, 0.
std::ptrdiff_t read_input(const input_file& in, void* buf, std::size_t size);

// Standard output is the input file itself, placed so that a write can land ahead of the
// reading: appended, or past the start, or from a mode whose output can be longer than what it
// has read. The run would feed on its own output and never end.
bool output_feeds_input(const input_file& in, bool output_can_grow);

// Write failures name this file, converted in place, instead of standard output; nullptr
// for standard output again.
void set_output_name(const char* name);

// Standard output is a pipe or a socket, whose buffer a reader drains as it is filled.
bool output_is_pipe();

// Writes all of it to standard output, or fails; converting in place, a failure ends only the
// file's conversion, and the run goes on to the next file: false then.
bool write_standard_output(const void* data, std::size_t size);

// Closes standard output, the last write of every run: some file systems report a failed
// write only here. A failure fails as a failed write does.
void finish_output();

}  // namespace zefta
