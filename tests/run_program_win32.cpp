// Starting a program with CreateProcess, on Windows.
#include "tests/run_program.h"

#if defined(_WIN32)
#include <windows.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>

namespace zefta_test {
namespace {

// Bytes that are no UTF-8 become U+FFFD, as any Windows program would pass them on.
std::wstring wide(const std::string& utf8) {
    std::wstring w(utf8.size(), L'\0');
    w.resize(static_cast<std::size_t>(
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), w.data(), static_cast<int>(w.size()))));
    return w;
}

// Quoted so that the program's CommandLineToArgvW gives back exactly this word.
void append_quoted(std::wstring& line, const std::wstring& word) {
    if (!word.empty() && word.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        line += word;
        return;
    }
    line += L'"';
    for (std::size_t i = 0;; ++i) {
        std::size_t backslashes = 0;
        for (; i < word.size() && word[i] == L'\\'; ++i) ++backslashes;
        if (i == word.size()) {
            line.append(backslashes * 2, L'\\');
            break;
        }
        line.append(word[i] == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        line += word[i];
    }
    line += L'"';
}

struct handle {
    HANDLE h = nullptr;
    handle() = default;
    explicit handle(HANDLE from) : h(from) {}
    handle(const handle&) = delete;
    handle& operator=(const handle&) = delete;
    ~handle() { reset(); }
    void reset() {
        if (h) CloseHandle(h);
        h = nullptr;
    }
};

// A pipe whose one end the child inherits.
void make_pipe(handle& read_end, handle& write_end, bool child_reads) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    if (!CreatePipe(&read_end.h, &write_end.h, &inherit, 0)) throw std::runtime_error("CreatePipe");
    SetHandleInformation(child_reads ? write_end.h : read_end.h, HANDLE_FLAG_INHERIT, 0);
}

void open_for_child(handle& f, const std::string& path, DWORD access, DWORD disposition) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    f.h = CreateFileW(wide(path).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &inherit,
                      disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f.h == INVALID_HANDLE_VALUE) f.h = nullptr;
    if (!f.h) throw std::runtime_error("CreateFileW " + path);
}

std::string read_all(HANDLE from) {
    std::string s;
    char buf[65536];
    DWORD got = 0;
    while (ReadFile(from, buf, sizeof buf, &got, nullptr) && got > 0) s.append(buf, got);
    return s;
}

}  // namespace

outcome run_program(const std::vector<std::string>& words, const redirect& r) {
    handle out_read, out_write, err_read, err_write, in_read, in_write;
    make_pipe(out_read, out_write, false);
    make_pipe(err_read, err_write, false);
    handle in_file, out_file;
    if (r.stdin_socket || r.nonblocking_stdout) throw std::logic_error("a POSIX redirection");
    const bool fed = r.stdin_pipe;
    if (fed)
        make_pipe(in_read, in_write, true);
    else
        open_for_child(in_file, r.stdin_path.empty() ? "NUL" : r.stdin_path, GENERIC_READ, OPEN_EXISTING);
    if (!r.stdout_path.empty()) {
        // an append handle may add at the end and nowhere else
        const bool appending = r.stdout_opening == redirect::opening::appending;
        const DWORD access = appending ? FILE_APPEND_DATA | SYNCHRONIZE : GENERIC_WRITE;
        open_for_child(out_file, r.stdout_path, access,
                       r.stdout_opening == redirect::opening::emptied ? CREATE_ALWAYS : OPEN_ALWAYS);
        if (r.stdout_opening == redirect::opening::at_end) SetFilePointerEx(out_file.h, LARGE_INTEGER{}, nullptr, FILE_END);
    }

    STARTUPINFOW start{};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdInput = fed ? in_read.h : in_file.h;
    start.hStdOutput = r.close_stdout ? nullptr : out_file.h ? out_file.h : out_write.h;
    start.hStdError = err_write.h;
    std::wstring line;
    for (const std::string& w : words) {
        if (!line.empty()) line += L' ';
        append_quoted(line, wide(w));
    }
    PROCESS_INFORMATION process{};
    // Under wine a start fails now and then while many processes start at once; one that cannot
    // start fails every time.
    for (int attempt = 1; !CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &start, &process);
         ++attempt) {
        if (attempt == 3) throw std::runtime_error("CreateProcessW " + words[0] + ": error " + std::to_string(GetLastError()));
        Sleep(200);
    }
    CloseHandle(process.hThread);
    handle child(process.hProcess);
    // only the child holds these ends now, so that each pipe ends when the child does
    out_write.reset();
    err_write.reset();
    in_read.reset();

    // fed while the output is read, so that neither side waits on the other; closed to end it
    std::thread feeder;
    if (fed) {
        feeder = std::thread([bytes = read_file(r.stdin_path), to = in_write.h] {
            for (std::size_t at = 0; at < bytes.size();) {
                DWORD put = 0;
                if (!WriteFile(to, bytes.data() + at, static_cast<DWORD>(bytes.size() - at), &put, nullptr)) break;
                at += put;
            }
            CloseHandle(to);
        });
        in_write.h = nullptr;
    }
    outcome o;
    std::thread err_reader([&] { o.err = read_all(err_read.h); });
    o.out = read_all(out_read.h);
    err_reader.join();
    if (feeder.joinable()) feeder.join();
    WaitForSingleObject(child.h, INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(child.h, &status);
    o.status = static_cast<int>(status);
    return o;
}

std::string new_folder() {
    static std::atomic<unsigned> count{0};
    for (;;) {
        const auto dir = std::filesystem::temp_directory_path() /
                         ("zefta_test." + std::to_string(GetCurrentProcessId()) + "." + std::to_string(count++));
        if (std::filesystem::create_directory(dir)) return reinterpret_cast<const char*>(dir.u8string().c_str());
    }
}

}  // namespace zefta_test

#endif
