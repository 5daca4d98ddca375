/*
 * Moves blocks between file descriptors and the caller's memory with plain system calls, repeating
 * a read or write that a signal interrupted. An error it can't wait out ends the process through
 * fail() with status 1, so callers get no error to check. finish_output() closes standard output
 * and so has to follow the last write_output().
 */
#include "stream_io.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace zefta {

void fail(std::string_view what, std::string_view name) {
    char newline = '\n';
    iovec parts[] = {
        {const_cast<char*>(what.data()), what.size()},
        {const_cast<char*>(name.data()), name.size()},
        {&newline, 1},
    };
    // Nothing is left to tell if standard error itself fails.
    [[maybe_unused]] ssize_t ignored = writev(STDERR_FILENO, parts, 3);
    // _Exit runs no destructors and flushes no stdio buffers.
    std::_Exit(1);
}

std::size_t read_block(const input_file& in, unsigned char* buf, std::size_t size) {
    for (;;) {
        // A short count is handed on as it is; 0 means the end of the input.
        ssize_t got = read(in.fd, buf, size);
        if (got >= 0) return static_cast<std::size_t>(got);
        if (errno != EINTR) fail("Can't read file ", in.name ? in.name : "(null)");
    }
}

bool output_feeds_input(const input_file& in) {
    struct stat in_st, out_st;
    if (fstat(in.fd, &in_st) != 0 || fstat(STDOUT_FILENO, &out_st) != 0) return false;
    if (!S_ISREG(in_st.st_mode) || in_st.st_dev != out_st.st_dev || in_st.st_ino != out_st.st_ino) return false;
    // Written in place from the start, each block lands where it was just read: that ends.
    const int flags = fcntl(STDOUT_FILENO, F_GETFL);
    // Output that lands beyond the reading position would be read again as input, without end.
    // Where lseek fails, its -1 counts as no.
    return (flags != -1 && (flags & O_APPEND)) || lseek(STDOUT_FILENO, 0, SEEK_CUR) > 0;
}

bool output_is_pipe() {
    struct stat st;
    return fstat(STDOUT_FILENO, &st) == 0 && (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode));
}

void write_output(const void* data, std::size_t size) {
    auto* p = static_cast<const unsigned char*>(data);
    while (size > 0) {
        // One call may take only a part: of 10 bytes with 4 taken, the next round offers the last
        // 6.
        ssize_t put = write(STDOUT_FILENO, p, size);
        if (put < 0 && errno == EINTR) continue;
        if (put < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // a non-blocking output, made so by whoever shares it: wait until it takes more
            pollfd out{STDOUT_FILENO, POLLOUT, 0};
            if (poll(&out, 1, -1) >= 0 || errno == EINTR) continue;
        }
        // A put of 0 fails too, or the loop could spin without progress.
        if (put <= 0) fail("Can't write standard output");
        p += put;
        size -= static_cast<std::size_t>(put);
    }
}

void finish_output() {
    // Some file systems report a failed write only at close. After EINTR the close is not
    // repeated, since Linux has already released the descriptor.
    if (close(STDOUT_FILENO) != 0 && errno != EINTR) fail("Can't write standard output");
}

void finish_output_with_status(int status) {
    finish_output();
    std::_Exit(status);
}

}  // namespace zefta
