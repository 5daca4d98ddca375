// The page's calls into the library: a text converted whole by g, and G's line for it, kept
// until the next text. JavaScript reads them out of the module's memory.
#include <cstddef>
#include <new>
#include <string>

#include "zefta.h"

namespace {

std::string output;  // g's, as bytes
std::string line;    // G's, with its name

// "judge" or "" leaves it to be judged.
bool named(const char* name) { return name && *name && std::string(name) != "judge"; }

// What the converter has made since the last call.
void take_output(zefta_converter* c, std::string& out) {
    std::size_t ready = 0;
    const void* piece = zefta_output(c, &ready);
    if (ready > 0) out.append(static_cast<const char*>(piece), ready);
}

// Everything the converter writes, fed the text in one piece: without threads it converts at
// zefta_finish.
int convert(zefta_converter* c, const void* data, std::size_t size, const char* coding, const char* order,
            bool unescape, std::string& out) {
    int status = named(coding) ? zefta_name_coding(c, coding) : ZEFTA_OK;
    if (status == ZEFTA_OK && named(order)) status = zefta_name_order(c, order);
    if (status == ZEFTA_OK && unescape) status = zefta_set_unescape(c, 1);
    if (status == ZEFTA_OK && size > 0) status = zefta_feed(c, data, size);
    if (status < 0) return status;
    take_output(c, out);
    status = zefta_finish(c);
    if (status >= 0) take_output(c, out);
    return status;
}

int run(char mode, const void* data, std::size_t size, const char* coding, const char* order, bool unescape,
        const char* name, std::string& out) {
    out.clear();
    zefta_converter* c = nullptr;
    int status = zefta_open(&c, mode);
    if (status == ZEFTA_OK && mode == 'G') status = zefta_set_name(c, name);
    if (status == ZEFTA_OK) status = convert(c, data, size, coding, order, unescape, out);
    if (c) zefta_close(c);
    return status;
}

}  // namespace

extern "C" {

// g's status, or G's where g converted and G failed or found no Hebrew. name is the file's, or
// "-" for a pasted text; unescape is the program's --unescape.
int zefta_page_recover(const void* data, std::size_t size, const char* coding, const char* order, int unescape,
                       const char* name) {
    try {
        const int recovered = run('g', data, size, coding, order, unescape != 0, name, output);
        if (recovered < 0) return recovered;
        const int judged = run('G', data, size, coding, order, unescape != 0, name, line);
        return judged == ZEFTA_OK ? recovered : judged;
    } catch (const std::bad_alloc&) {  // the copies of the output, past what the memory can grow to
        output = std::string();
        line = std::string();
        return ZEFTA_ERROR_MEMORY;
    }
}

const char* zefta_page_output() { return output.data(); }
std::size_t zefta_page_output_size() { return output.size(); }
const char* zefta_page_line() { return line.c_str(); }

}
