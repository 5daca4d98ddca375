/*
 * Carries out the platform interface with Win32 handles, taking and giving UTF-8 and calling
 * Windows in UTF-16. Reads and writes look their handle up through handle_of at each call, so
 * start_replacement redirects later output just by changing the process's standard output handle.
 * finish_replacement or abandon_replacement puts the old handle back, and one of them must run
 * before the next start. What they share sits in file-wide variables with no lock.
 */
#include "convert/io/platform.h"

#include <new>

#if defined(_WIN32)
// windows.h first: the others build on it
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>
#include <winternl.h>

#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>

namespace zefta::platform {
namespace {

// Standard handles come from the process, not from the C runtime, which would translate.
HANDLE handle_of(int file) {
    // Looked up anew each time: a cached handle would keep write_output_all on the old output
    // after start_replacement. Numbers from open_input are C runtime descriptors and take the last
    // line.
    if (file == standard_input) return GetStdHandle(STD_INPUT_HANDLE);
    if (file == standard_output) return GetStdHandle(STD_OUTPUT_HANDLE);
    return reinterpret_cast<HANDLE>(_get_osfhandle(file));
}

// Memory that runs out ends as it does for new: the program's handler tells it.
void* allocate(std::size_t size) {
    // A handler that returns may have freed something, so malloc is tried again; the loop ends
    // with memory, or with an exception from here or from the handler. Callers release the block
    // with std::free.
    for (;;) {
        if (void* p = std::malloc(size)) return p;
        const std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        handler();
    }
}

// The first call only measures. Given an explicit length, it leaves the terminator out of its
// count, hence the extra byte: é is one UTF-16 unit and two UTF-8 bytes, so three are allocated.
// An empty word measures 0 and becomes a lone terminator.
char* to_utf8(const wchar_t* wide, int wide_length) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide, wide_length, nullptr, 0, nullptr, nullptr);
    char* s = static_cast<char*>(allocate(static_cast<std::size_t>(size) + 1));
    WideCharToMultiByte(CP_UTF8, 0, wide, wide_length, s, size, nullptr, nullptr);
    s[size] = '\0';
    return s;
}

wchar_t* to_wide(const char* utf8, int length) {
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8, length, nullptr, 0);
    // size counts UTF-16 units, not characters: a four-byte UTF-8 sequence needs two, so three
    // with the terminator.
    wchar_t* w = static_cast<wchar_t*>(allocate((static_cast<std::size_t>(size) + 1) * sizeof(wchar_t)));
    MultiByteToWideChar(CP_UTF8, 0, utf8, length, w, size);
    w[size] = L'\0';
    return w;
}

// From ntdll: the access that a handle was opened with.
constexpr int file_access_information = 8;
struct file_access {
    ACCESS_MASK flags;
};
using query_file = NTSTATUS(NTAPI*)(HANDLE, PIO_STATUS_BLOCK, PVOID, ULONG, int);

}  // namespace

char** arguments(int& argc, char** argv) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!wide) return argv;
    char** words = static_cast<char**>(allocate((static_cast<std::size_t>(count) + 1) * sizeof(char*)));
    for (int i = 0; i < count; ++i) words[i] = to_utf8(wide[i], static_cast<int>(std::wcslen(wide[i])));
    words[count] = nullptr;
    // One block holds both the pointers and their strings, so it can go only after the last word
    // is converted.
    LocalFree(wide);
    argc = count;
    return words;
}

int open_input(const char* name, bool) {
    wchar_t* wide = to_wide(name, static_cast<int>(std::strlen(name)));
    // Backup semantics open a directory too, so that it fails at the read, as on POSIX.
    HANDLE h = CreateFileW(wide, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    std::free(wide);
    if (h == INVALID_HANDLE_VALUE) return -1;
    // On success the descriptor owns the handle, and _close ends both; on failure the handle is
    // still ours to close.
    const int file = _open_osfhandle(reinterpret_cast<intptr_t>(h), _O_RDONLY | _O_BINARY);
    if (file < 0) CloseHandle(h);
    return file;
}

void close_input(int file) {
    if (file != standard_input) _close(file);
}

std::ptrdiff_t read_some(int file, void* buf, std::size_t size) {
    DWORD got = 0;
    // ReadFile counts in 32 bits: 4 GiB cast straight to DWORD would be 0, and the empty read
    // would pass for the end of the input. Capped, it asks for 1 GiB, so a caller must expect
    // fewer bytes than it wanted.
    const DWORD want = size > 0x40000000 ? 0x40000000 : static_cast<DWORD>(size);
    if (ReadFile(handle_of(file), buf, want, &got, nullptr)) return got;
    // the writer of a pipe has closed it: the end of the input
    const DWORD error = GetLastError();
    return error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF ? 0 : -1;
}

bool write_output_all(const void* data, std::size_t size) {
    const HANDLE out = handle_of(standard_output);
    auto* p = static_cast<const unsigned char*>(data);
    while (size > 0) {
        DWORD put = 0;
        const DWORD want = size > 0x40000000 ? 0x40000000 : static_cast<DWORD>(size);
        // A write that succeeds but takes nothing counts as an error, or the loop could spin
        // without getting further.
        if (!WriteFile(out, p, want, &put, nullptr) || put == 0) return false;
        p += put;
        size -= put;
    }
    return true;
}

// Not to be called during a replacement: it would close the new file, which finish_replacement
// still has to flush.
bool close_output() { return CloseHandle(handle_of(standard_output)) != 0; }

void write_error(std::string_view a, std::string_view b, std::string_view c) {
    const HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
    const std::size_t size = a.size() + b.size() + c.size();
    char* message = static_cast<char*>(allocate(size));
    std::memcpy(message, a.data(), a.size());
    std::memcpy(message + a.size(), b.data(), b.size());
    std::memcpy(message + a.size() + b.size(), c.data(), c.size());
    DWORD done = 0, mode = 0;
    if (GetConsoleMode(err, &mode)) {
        // a console shows a file name in any script only when given it as UTF-16
        wchar_t* wide = to_wide(message, static_cast<int>(size));
        WriteConsoleW(err, wide, static_cast<DWORD>(std::wcslen(wide)), &done, nullptr);
        std::free(wide);
    } else {
        WriteFile(err, message, static_cast<DWORD>(size), &done, nullptr);
    }
    std::free(message);
}

bool identify(int file, file_identity& identity) {
    const HANDLE h = handle_of(file);
    BY_HANDLE_FILE_INFORMATION info;
    if (GetFileType(h) != FILE_TYPE_DISK || !GetFileInformationByHandle(h, &info)) return false;
    // The high half is widened before the shift, as a 32-bit value cannot be shifted by 32. High 1
    // and low 2 give 0x100000002.
    identity = {(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0, info.dwVolumeSerialNumber,
                (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow};
    return true;
}

bool output_writes_ahead() {
    const HANDLE out = handle_of(standard_output);
    // A handle with append access but no write access writes at the end, wherever it stands.
    static const auto query = reinterpret_cast<query_file>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationFile")));
    IO_STATUS_BLOCK status;
    file_access access{};
    // A status of 0 or more is success. Where the query is missing or fails, the position below
    // decides alone.
    if (query && query(out, &status, &access, sizeof access, file_access_information) >= 0 &&
        (access.flags & FILE_APPEND_DATA) && !(access.flags & FILE_WRITE_DATA))
        return true;
    LARGE_INTEGER position{};
    return SetFilePointerEx(out, LARGE_INTEGER{}, &position, FILE_CURRENT) && position.QuadPart > 0;
}

bool output_is_pipe() { return GetFileType(handle_of(standard_output)) == FILE_TYPE_PIPE; }

// The call succeeds only for a console, so a file, a pipe or the NUL device gives false; the mode
// itself is not used.
bool input_is_terminal() {
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) != 0;
}

namespace {

std::wstring original_path, replacement_path;
// replacement is INVALID_HANDLE_VALUE whenever no replacement is under way; saved_output has a
// meaning only while one is.
HANDLE replacement = INVALID_HANDLE_VALUE, saved_output = INVALID_HANDLE_VALUE;

// From advapi32: the system's random bytes, as rand_s draws them.
using random_bytes = BOOLEAN(APIENTRY*)(PVOID, ULONG);

std::wstring random_word() {
    static const auto draw = reinterpret_cast<random_bytes>(
        reinterpret_cast<void*>(GetProcAddress(LoadLibraryW(L"advapi32.dll"), "SystemFunction036")));
    unsigned long long bits = 0;
    if (!draw || !draw(&bits, sizeof bits)) {
        LARGE_INTEGER now{};
        QueryPerformanceCounter(&now);
        bits = static_cast<unsigned long long>(now.QuadPart) * 0x9E3779B97F4A7C15ull ^ GetCurrentProcessId();
    }
    wchar_t digits[17];
    // Lowest four bits first: bits of 0x1a give "a1" and then fourteen zeros. No terminator is
    // written, so the string is built with its length.
    for (int i = 0; i < 16; ++i, bits >>= 4) digits[i] = L"0123456789abcdef"[bits & 15];
    return std::wstring(digits, 16);
}

}  // namespace

bool start_replacement(int file, const char* name, bool& not_regular) {
    static_cast<void>(name);  // the handle names the file after its links
    const HANDLE in = handle_of(file);
    BY_HANDLE_FILE_INFORMATION info;
    not_regular = GetFileType(in) != FILE_TYPE_DISK ||
                  (GetFileInformationByHandle(in, &info) && (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY));
    if (not_regular) return false;
    std::wstring path(32768, L'\0');
    const DWORD length = GetFinalPathNameByHandleW(in, path.data(), static_cast<DWORD>(path.size()),
                                                   FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    // On success the length leaves out the terminator; for a buffer too small it is the size
    // needed, which this test catches.
    if (length == 0 || length >= path.size()) return false;
    path.resize(length);
    original_path = path;
    // The backslash stays on. The new file must share the original's folder, as the final rename
    // does not allow a copy to another volume.
    const std::wstring folder = path.substr(0, path.rfind(L'\\') + 1);
    for (int tries = 0; tries < 100 && replacement == INVALID_HANDLE_VALUE; ++tries) {
        replacement_path = folder + L".zefta." + random_word();
        // CREATE_NEW fails on a name already taken, and only that failure draws another name.
        // Share mode 0 keeps others from opening the file until it is closed.
        replacement = CreateFileW(replacement_path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        if (replacement == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) return false;
    }
    if (replacement == INVALID_HANDLE_VALUE) return false;
    saved_output = GetStdHandle(STD_OUTPUT_HANDLE);
    SetStdHandle(STD_OUTPUT_HANDLE, replacement);
    return true;
}

bool finish_replacement() {
    if (replacement == INVALID_HANDLE_VALUE) return false;
    bool done = FlushFileBuffers(replacement) != 0;
    SetStdHandle(STD_OUTPUT_HANDLE, saved_output);
    // CloseHandle stands first so that it runs even after a failed flush. The file must be closed
    // before it can be renamed or deleted, since it was opened without sharing.
    done = CloseHandle(replacement) != 0 && done;
    replacement = INVALID_HANDLE_VALUE;
    // Here done stands first: after any failure the original is not touched, and the new file is
    // deleted instead.
    done = done && MoveFileExW(replacement_path.c_str(), original_path.c_str(),
                               MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    if (!done) DeleteFileW(replacement_path.c_str());
    return done;
}

void abandon_replacement() {
    // Does nothing once finish_replacement has run, whether that succeeded or failed, as both
    // leave the handle invalid.
    if (replacement == INVALID_HANDLE_VALUE) return;
    SetStdHandle(STD_OUTPUT_HANDLE, saved_output);
    CloseHandle(replacement);
    replacement = INVALID_HANDLE_VALUE;
    DeleteFileW(replacement_path.c_str());
}

unsigned usable_cores() {
    DWORD_PTR process = 0, system = 0;
    if (!GetProcessAffinityMask(GetCurrentProcess(), &process, &system)) return 0;
    unsigned cores = 0;
    // Each round clears the lowest set bit: 1011 becomes 1010, 1000 and then 0, so three cores.
    for (; process != 0; process &= process - 1) ++cores;
    return cores;
}

}  // namespace zefta::platform

#endif
