// Arbitrary bytes through mode g: it never crashes, and its output is valid UTF-8 unless it
// found no Hebrew, when it is the input unchanged.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "convert/guess/guess_text.h"
#include "convert/guess/mojibake.h"
#include "convert/guess/text_kind.h"
#include "convert/utf8/utf8.h"

namespace {

int file_of(const unsigned char* data, std::size_t size) {
    const int fd = memfd_create("guess", 0);
    if (fd < 0 || write(fd, data, size) != static_cast<ssize_t>(size) || lseek(fd, 0, SEEK_SET) != 0) std::abort();
    return fd;
}

std::string contents(int fd) {
    std::string s;
    char buf[4096];
    lseek(fd, 0, SEEK_SET);
    while (true) {
        const ssize_t got = read(fd, buf, sizeof buf);
        if (got < 0) std::abort();
        if (got == 0) return s;
        s.append(buf, static_cast<std::size_t>(got));
    }
}

bool valid_utf8(const std::string& s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    for (std::size_t i = 0; i < s.size();) {
        const zefta::utf8_char c = zefta::decode_utf8(p + i, s.size() - i);
        if (c.code_point == zefta::ill_formed || c.code_point == zefta::cut_short) return false;
        i += c.length;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const int in = file_of(data, size);
    const int out = memfd_create("output", 0);
    const int saved = dup(STDOUT_FILENO);
    if (out < 0 || saved < 0 || dup2(out, STDOUT_FILENO) < 0) std::abort();
    zefta::recover_hebrew({in, "fuzz"});
    if (dup2(saved, STDOUT_FILENO) < 0) std::abort();
    close(saved);
    const std::string written = contents(out);
    close(out);
    close(in);
    const std::string input(reinterpret_cast<const char*>(data), size);
    // One look-ahead holds it all, so one judgement, the one g makes, covers it.
    if (size <= zefta::look_ahead_size) {
        const bool hebrew = zefta::find_any_kind(input).coding != zefta::hebrew_coding::none;
        if (hebrew ? !valid_utf8(written) : written != input) std::abort();
    }
    return 0;
}
