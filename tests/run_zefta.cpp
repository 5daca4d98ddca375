#include "run_zefta.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace zefta_test {
namespace {

void read_both(int out_fd, int err_fd, std::string& out, std::string& err) {
    pollfd fds[2] = {{out_fd, POLLIN, 0}, {err_fd, POLLIN, 0}};
    std::string* into[2] = {&out, &err};
    int open_count = 2;
    char buf[65536];
    while (open_count > 0) {
        if (poll(fds, 2, -1) < 0) throw std::runtime_error("poll");
        for (int i = 0; i < 2; ++i) {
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

outcome run_program(const char* path, std::vector<std::string> argv_words, const redirect& r) {
    int out_pipe[2], err_pipe[2], in_socket[2] = {-1, -1};
    if (pipe(out_pipe) || pipe(err_pipe)) throw std::runtime_error("pipe");
    if (r.stdin_socket && socketpair(AF_UNIX, SOCK_STREAM, 0, in_socket)) throw std::runtime_error("socketpair");
    std::vector<char*> argv;
    for (std::string& a : argv_words) argv.push_back(a.data());
    argv.push_back(nullptr);

    pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork");
    if (pid == 0) {
        int in = r.stdin_socket ? in_socket[1] : open(r.stdin_path.empty() ? "/dev/null" : r.stdin_path.c_str(), O_RDONLY);
        dup2(in, 0);
        if (r.stdin_socket) close(in_socket[0]), close(in_socket[1]);
        if (r.close_stdout) {
            close(1);
        } else if (!r.stdout_path.empty()) {
            int out = open(r.stdout_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(out, 1);
        } else {
            dup2(out_pipe[1], 1);
            if (r.nonblocking_stdout) fcntl(1, F_SETFL, fcntl(1, F_GETFL) | O_NONBLOCK);
        }
        dup2(err_pipe[1], 2);
        for (int fd : {out_pipe[0], out_pipe[1], err_pipe[0], err_pipe[1]}) close(fd);
        signal(SIGPIPE, SIG_DFL);  // as a shell starts a filter, whatever the test runner does
        setenv("ZEFTA", ZEFTA_BINARY, 1);
        execv(path, argv.data());
        _exit(127);
    }
    close(out_pipe[1]);
    close(err_pipe[1]);
    if (r.stdin_socket) {
        close(in_socket[1]);
        const std::string bytes = read_file(r.stdin_path);
        if (write(in_socket[0], bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
            throw std::runtime_error("write to socket");
        close(in_socket[0]);
    }
    outcome o;
    if (r.nonblocking_stdout) usleep(200000);  // a slow reader: the pipe fills before it is read
    read_both(out_pipe[0], err_pipe[0], o.out, o.err);
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    o.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    return o;
}

}  // namespace

outcome run_zefta(const std::vector<std::string>& args, const redirect& r) {
    std::vector<std::string> words{"zefta"};
    words.insert(words.end(), args.begin(), args.end());
    return run_program(ZEFTA_BINARY, words, r);
}

outcome run_shell(const std::string& command) { return run_program("/bin/sh", {"sh", "-c", command}, {}); }

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

namespace {

// The folder of the running test, made on its first file.
std::string test_folder;

struct remove_test_folder : testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        if (test_folder.empty()) return;
        std::error_code ignored;
        std::filesystem::remove_all(test_folder, ignored);
        test_folder.clear();
    }
};

// Files made outside any test (parameter tables) stay until the program ends.
std::string program_folder;
struct remove_program_folder {
    ~remove_program_folder() {
        std::error_code ignored;
        if (!program_folder.empty()) std::filesystem::remove_all(program_folder, ignored);
    }
} remove_at_exit;

const bool listener_added = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new remove_test_folder);
    return true;
}();

std::string new_folder() {
    char tmpl[] = "/tmp/zefta_test.XXXXXX";
    if (!mkdtemp(tmpl)) throw std::runtime_error("mkdtemp");
    return tmpl;
}

}  // namespace

std::string file_with(const std::string& bytes) {
    const bool in_test = testing::UnitTest::GetInstance()->current_test_info() != nullptr;
    std::string& dir = in_test ? test_folder : program_folder;
    if (dir.empty()) dir = new_folder();
    static int count = 0;
    std::string path = dir + "/input" + std::to_string(count++);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::string bytes_of(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s.push_back(static_cast<char>(v));
    return s;
}

std::string all_bytes() {
    std::string s;
    for (int b = 0; b < 256; ++b) s.push_back(static_cast<char>(b));
    return s;
}

}  // namespace zefta_test
