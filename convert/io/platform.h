// What differs between POSIX and Windows, in one small interface. Files are small numbers on
// both (0 standard input, 1 standard output); bytes go through untranslated on both.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zefta::platform {

inline constexpr int standard_input = 0;
inline constexpr int standard_output = 1;

// The command line as UTF-8 words; on Windows made from the wide command line, so that a
// file name in any script survives. Lives until the process ends.
char** arguments(int& argc, char** argv);

// A named file opened for reading, or -1. A directory opens too: reading it fails. A file to be
// replaced opens without waiting for a writer, so that a FIFO is refused rather than waited on.
int open_input(const char* name, bool to_replace = false);
void close_input(int file);

// Bytes read, 0 only at the end of the input, -1 at an error. Interrupted calls are retried.
std::ptrdiff_t read_some(int file, void* buf, std::size_t size);

// Writes all of it to standard output, waiting where the output is non-blocking; false at an error.
bool write_output_all(const void* data, std::size_t size);

// Closes standard output; false where that fails, or where there was none to close.
bool close_output();

// One message on standard error, the parts in order. Nothing is left to tell if that fails.
void write_error(std::string_view a, std::string_view b, std::string_view c);

// The same file has the same identity, however it was opened.
struct file_identity {
    bool regular;  // an ordinary file on a disk, not a directory, pipe or device
    std::uint64_t volume, index;
    friend bool operator==(const file_identity&, const file_identity&) = default;
};
bool identify(int file, file_identity& identity);

// Standard output puts each write ahead of its start: it appends, or stands past byte 0.
bool output_writes_ahead();

// Standard output is a pipe or a socket, whose buffer a reader drains as it is filled.
bool output_is_pipe();

// Standard input is a terminal, where a user would type the text.
bool input_is_terminal();

// Conversion in place, one file at a time: standard output becomes a new file in the folder of
// the open input's file, its links followed. It is created by this process alone, under a name
// nobody could foresee, with the permissions of the original. false, and nothing made, where the
// input is not a regular file (not_regular then set) or no such file can be made.
bool start_replacement(int file, const char* name, bool& not_regular);

// Puts the new file on the disk and renames it over the original; false, and the new file
// removed, where any step fails. Standard output is as it was before the start.
bool finish_replacement();

// Removes the new file, if there is one: the original stays as it was.
void abandon_replacement();

// The cores this process may run on; 0 where that is not known.
unsigned usable_cores();

}  // namespace zefta::platform
