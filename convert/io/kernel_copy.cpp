#include "convert/io/kernel_copy.h"

#if defined(__linux__)
#include <fcntl.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace zefta {

#if defined(__linux__)

namespace {

constexpr std::size_t most_at_once = 1u << 30;

// true at the end of the input, false at an error (the bytes moved so far stay moved)
template <class Step>
bool pump(Step step) {
    for (;;) {
        const ssize_t moved = step();
        if (moved == 0) return true;
        if (moved < 0 && errno != EINTR) return false;
    }
}

}  // namespace

void kernel_copy(int input) {
    struct stat st;
    if (fstat(input, &st) != 0) return;
    if (S_ISREG(st.st_mode)) {
        const bool to_end = pump([&] {
            return copy_file_range(input, nullptr, STDOUT_FILENO, nullptr, most_at_once, 0);
        });
        if (!to_end) pump([&] { return sendfile(STDOUT_FILENO, input, nullptr, most_at_once); });
    } else if (S_ISFIFO(st.st_mode)) {
        pump([&] { return splice(input, nullptr, STDOUT_FILENO, nullptr, most_at_once, SPLICE_F_MOVE); });
    }
}

#else

void kernel_copy(int) {}

#endif

}  // namespace zefta
