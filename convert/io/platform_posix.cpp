#include "convert/io/platform.h"

#if !defined(_WIN32)
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>

#if defined(__linux__)
#include <sched.h>
#endif

#ifndef O_CLOEXEC
#define O_CLOEXEC 0  // older systems: nothing is started here that could inherit it
#endif

namespace zefta::platform {

char** arguments(int&, char** argv) { return argv; }

// Never on a closed standard number: the input would pass for standard output, and in place
// its number would be taken over by the new file.
int open_input(const char* name, bool to_replace) {
    const int file = open(name, O_RDONLY | O_CLOEXEC | (to_replace ? O_NONBLOCK : 0));
    if (file < 0 || file > STDERR_FILENO) return file;
    const int moved = fcntl(file, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    close(file);
    return moved;
}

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

bool input_is_terminal() { return isatty(STDIN_FILENO) == 1; }

namespace {

std::string original_path, replacement_path;
// The new file's name while it is open; a signal that ends the run removes it first.
const char* volatile replacement_armed = nullptr;
int saved_output = -1;

extern "C" void remove_replacement_and_end(int signal_number) {
    if (const char* path = replacement_armed) unlink(path);
    std::signal(signal_number, SIG_DFL);
    std::raise(signal_number);
}

// Standard output as it was, kept above the three standard numbers so that no file opened
// later takes its place.
bool save_output() {
    if (saved_output >= 0) return true;
    saved_output = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
    if (saved_output >= 0) return true;
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);  // there was none: the number stays taken
    if (null < 0) return false;
    saved_output = fcntl(null, F_DUPFD_CLOEXEC, 3);
    if (null != STDOUT_FILENO) close(null);
    return saved_output >= 0;
}

}  // namespace

bool start_replacement(int file, const char* name, bool& not_regular) {
    struct stat opened, named;
    not_regular = false;
    if (fstat(file, &opened) != 0) return false;
    if (!S_ISREG(opened.st_mode)) {
        not_regular = true;
        return false;
    }
    char* real = realpath(name, nullptr);
    if (!real) return false;
    original_path = real;
    std::free(real);
    // the name must still lead to the file that was read
    if (stat(original_path.c_str(), &named) != 0 || named.st_dev != opened.st_dev || named.st_ino != opened.st_ino)
        return false;
    replacement_path = original_path.substr(0, original_path.rfind('/') + 1) + ".zefta.XXXXXX";
    if (!save_output()) return false;
    const int out = mkstemp(replacement_path.data());
    if (out < 0) return false;
    replacement_armed = replacement_path.c_str();
    static const bool handled = [] {
        for (int s : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE, SIGXFSZ}) {
            struct sigaction was;
            // a signal that the caller ignores stays ignored: a write then fails with an error
            if (sigaction(s, nullptr, &was) == 0 && was.sa_handler != SIG_IGN) std::signal(s, remove_replacement_and_end);
        }
        return true;
    }();
    static_cast<void>(handled);
    // Only root may give the file its owner back; anyone else's copy is their own.
    [[maybe_unused]] const int owned = fchown(out, opened.st_uid, opened.st_gid);
    if (fchmod(out, opened.st_mode & 07777) != 0 || (out != STDOUT_FILENO && dup2(out, STDOUT_FILENO) < 0)) {
        if (out != STDOUT_FILENO) close(out);
        abandon_replacement();
        return false;
    }
    if (out != STDOUT_FILENO) close(out);
    return true;
}

bool finish_replacement() {
    if (!replacement_armed) return false;
    bool done = fsync(STDOUT_FILENO) == 0;
    const int out = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
    done = done && out >= 0 && dup2(saved_output, STDOUT_FILENO) >= 0;
    done = done && close(out) == 0;  // some file systems report a failed write only here
    done = done && rename(replacement_path.c_str(), original_path.c_str()) == 0;
    if (!done) {
        abandon_replacement();
        return false;
    }
    replacement_armed = nullptr;
    return true;
}

void abandon_replacement() {
    if (!replacement_armed) return;
    unlink(replacement_path.c_str());
    replacement_armed = nullptr;
    dup2(saved_output, STDOUT_FILENO);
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
