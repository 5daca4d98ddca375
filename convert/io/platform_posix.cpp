#include "convert/io/platform.h"

#if !defined(_WIN32)
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#if defined(__linux__)
#include <sched.h>
#endif

#ifndef O_CLOEXEC
#define O_CLOEXEC 0  // older systems: nothing is started here that could inherit it
#endif

namespace zefta::platform {

char** arguments(int&, char** argv) { return argv; }

int open_input(const char* name) { return open(name, O_RDONLY | O_CLOEXEC); }

void close_input(int file) { close(file); }

std::ptrdiff_t read_some(int file, void* buf, std::size_t size) {
    for (;;) {
        const ssize_t got = read(file, buf, size);
        if (got >= 0 || errno != EINTR) return got;
    }
}

bool write_output_all(const void* data, std::size_t size) {
    auto* p = static_cast<const unsigned char*>(data);
    while (size > 0) {
        const ssize_t put = write(STDOUT_FILENO, p, size);
        if (put < 0 && errno == EINTR) continue;
        if (put < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // a non-blocking output, made so by whoever shares it: wait until it takes more
            pollfd out{STDOUT_FILENO, POLLOUT, 0};
            if (poll(&out, 1, -1) >= 0 || errno == EINTR) continue;
        }
        if (put <= 0) return false;
        p += put;
        size -= static_cast<std::size_t>(put);
    }
    return true;
}

bool close_output() { return close(STDOUT_FILENO) == 0 || errno == EINTR; }

void write_error(std::string_view a, std::string_view b, std::string_view c) {
    iovec parts[] = {
        {const_cast<char*>(a.data()), a.size()},
        {const_cast<char*>(b.data()), b.size()},
        {const_cast<char*>(c.data()), c.size()},
    };
    [[maybe_unused]] ssize_t ignored = writev(STDERR_FILENO, parts, 3);
}

bool identify(int file, file_identity& identity) {
    struct stat st;
    if (fstat(file, &st) != 0) return false;
    identity = {S_ISREG(st.st_mode), static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
    return true;
}

bool output_writes_ahead() {
    const int flags = fcntl(STDOUT_FILENO, F_GETFL);
    return (flags != -1 && (flags & O_APPEND)) || lseek(STDOUT_FILENO, 0, SEEK_CUR) > 0;
}

bool output_is_pipe() {
    struct stat st;
    return fstat(STDOUT_FILENO, &st) == 0 && (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode));
}

// Linux tells the cores that taskset or a container left the process; elsewhere all are counted.
unsigned usable_cores() {
#if defined(__linux__)
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof cores, &cores) == 0) return static_cast<unsigned>(CPU_COUNT(&cores));
#endif
    return std::thread::hardware_concurrency();
}

}  // namespace zefta::platform

#endif
