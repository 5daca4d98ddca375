// Starting a program with fork and exec, on POSIX systems.
#include "tests/run_program.h"

#if !defined(_WIN32)
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace zefta_test {
namespace {

// Waits on both pipes at once: reading one to its end first could hang, with the program blocked
// on the other, full pipe. Closes both descriptors, so the caller must not.
void read_both(int out_fd, int err_fd, std::string& out, std::string& err) {
    pollfd fds[2] = {{out_fd, POLLIN, 0}, {err_fd, POLLIN, 0}};
    std::string* into[2] = {&out, &err};
    int open_count = 2;
    char buf[65536];
    while (open_count > 0) {
        if (poll(fds, 2, -1) < 0) throw std::runtime_error("poll");
        for (int i = 0; i < 2; ++i) {
            // A closed pipe's entry is -1, which poll passes over. POLLHUP counts too, since the
            // end of a pipe may be reported without POLLIN; the read then returns 0.
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            ssize_t got = read(fds[i].fd, buf, sizeof buf);
            if (got > 0) {
                into[i]->append(buf, static_cast<std::size_t>(got));
            } else {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open_count;
            }
        }
    }
}

}  // namespace

outcome run_program(const std::vector<std::string>& words, const redirect& r) {
    int out_pipe[2], err_pipe[2], in_socket[2] = {-1, -1};
    if (pipe(out_pipe) || pipe(err_pipe)) throw std::runtime_error("pipe");
    if (r.stdin_socket && socketpair(AF_UNIX, SOCK_STREAM, 0, in_socket)) throw std::runtime_error("socketpair");
    if (r.stdin_pipe && pipe(in_socket)) throw std::runtime_error("pipe");
    int terminal = -1, terminal_side = -1;
    if (r.stdin_terminal) {
        terminal = posix_openpt(O_RDWR | O_NOCTTY);
        if (terminal < 0 || grantpt(terminal) || unlockpt(terminal)) throw std::runtime_error("posix_openpt");
        terminal_side = open(ptsname(terminal), O_RDWR | O_NOCTTY);
        if (terminal_side < 0) throw std::runtime_error("open the terminal");
    }
    // execvp takes pointers to writable chars, so the words are copied; argv points into the
    // copies, which must stay unchanged until the exec.
    std::vector<std::string> argv_words = words;
    std::vector<char*> argv;
    for (std::string& a : argv_words) argv.push_back(a.data());
    argv.push_back(nullptr);

    pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork");
    if (pid == 0) {
        const bool fed = r.stdin_socket || r.stdin_pipe;
        // A pipe is read from its end 0 only; of the socket pair the program gets end 1 and the
        // parent writes to end 0.
        const int in_end = r.stdin_pipe ? in_socket[0] : in_socket[1];
        int in = fed ? in_end : open(r.stdin_path.empty() ? "/dev/null" : r.stdin_path.c_str(), O_RDONLY);
        if (r.stdin_terminal) in = terminal_side;
        dup2(in, 0);
        // Descriptor 0 is already a duplicate. A writing end left open here would keep the program
        // from ever seeing the end of its own input.
        if (fed) close(in_socket[0]), close(in_socket[1]);
        if (r.close_stdout) {
            close(1);
        } else if (!r.stdout_path.empty()) {
            // With 0 the old contents stay and writing starts at the front, or at the end after
            // the lseek below. O_APPEND differs from that in moving to the end before every write.
            const int how = r.stdout_opening == redirect::opening::emptied     ? O_TRUNC
                            : r.stdout_opening == redirect::opening::appending ? O_APPEND
                                                                               : 0;
            int out = open(r.stdout_path.c_str(), O_WRONLY | O_CREAT | how, 0644);
            if (r.stdout_opening == redirect::opening::at_end) lseek(out, 0, SEEK_END);
            dup2(out, 1);
        } else {
            dup2(out_pipe[1], 1);
            if (r.nonblocking_stdout) fcntl(1, F_SETFL, fcntl(1, F_GETFL) | O_NONBLOCK);
        }
        dup2(err_pipe[1], 2);
        for (int fd : {out_pipe[0], out_pipe[1], err_pipe[0], err_pipe[1]}) close(fd);
        signal(SIGPIPE, SIG_DFL);  // as a shell starts a filter, whatever the test runner does
        if (r.file_size_limit) {
            const rlimit limit{static_cast<rlim_t>(r.file_size_limit), static_cast<rlim_t>(r.file_size_limit)};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        setenv("ZEFTA", ZEFTA_SHELL_BINARY, 1);
        execvp(argv[0], argv.data());  // an emulator is found on the PATH
        // Reached only if the exec fails; 127 is what shells give for a command not found. _exit
        // skips the exit handlers and stream buffers copied from the test runner.
        _exit(127);
    }
    // While the parent holds these writing ends the pipes never end, and read_both would not
    // return.
    close(out_pipe[1]);
    close(err_pipe[1]);
    if (r.stdin_terminal) close(terminal_side);
    if (r.stdin_socket) {
        close(in_socket[1]);
        const std::string bytes = read_file(r.stdin_path);
        if (write(in_socket[0], bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
            throw std::runtime_error("write to socket");
        close(in_socket[0]);
    }
    // fed while the output is read, so that neither side waits on the other
    std::thread feeder;
    if (r.stdin_pipe) {
        // Holds for the whole process from here on; a write to a closed pipe then returns -1,
        // which ends the feeder's loop. Programs started later set the signal back before their
        // exec.
        signal(SIGPIPE, SIG_IGN);  // a program that stops reading must not end the tests
        close(in_socket[0]);
        feeder = std::thread([bytes = read_file(r.stdin_path), fd = in_socket[1]] {
            for (std::size_t at = 0; at < bytes.size();) {
                const ssize_t put = write(fd, bytes.data() + at, bytes.size() - at);
                if (put <= 0) break;  // the program stopped reading: its outcome tells
                at += static_cast<std::size_t>(put);
            }
            // This close is what the program sees as the end of its input.
            close(fd);
        });
    }
    outcome o;
    if (r.nonblocking_stdout) usleep(200000);  // a slow reader: the pipe fills before it is read
    read_both(out_pipe[0], err_pipe[0], o.out, o.err);
    if (feeder.joinable()) feeder.join();
    int wstatus = 0;
    // Waited for only after the output is read, because a program blocked on a full pipe would
    // never exit.
    waitpid(pid, &wstatus, 0);
    // Kept open until the program has ended, since closing this side hangs up the terminal.
    if (r.stdin_terminal) close(terminal);
    // Death by a signal is told as shells tell it: SIGPIPE, 13, gives 141.
    o.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    return o;
}

std::string new_folder() {
    // A writable array, because mkdtemp puts the name it chose in place of the six X's.
    char tmpl[] = "/tmp/zefta_test.XXXXXX";
    if (!mkdtemp(tmpl)) throw std::runtime_error("mkdtemp");
    return tmpl;
}

}  // namespace zefta_test

#endif
