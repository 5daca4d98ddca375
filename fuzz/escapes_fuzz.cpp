// Arbitrary bytes through the reader that undoes escapes, read in arbitrary pieces into rooms of
// arbitrary sizes, against the same bytes read whole: an escape cut by a read reads as it does
// whole. Text without the first byte of an escape comes out as it went in, and nothing grows.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "convert/guess/escapes.h"
#include "fuzz/pieces.h"

namespace {

using bytes = std::vector<unsigned char>;

struct reading {
    FuzzedDataProvider& fuzz;
    bytes& given;
};

std::size_t read_pieces(void* from, unsigned char* buf, std::size_t room) {
    reading& r = *static_cast<reading*>(from);
    return zefta_fuzz::pieces(r.fuzz, r.given)(buf, room);
}

struct whole {
    const bytes& text;
    bool read = false;
};

std::size_t read_whole(void* from, unsigned char* buf, std::size_t room) {
    whole& w = *static_cast<whole*>(from);
    if (w.read) return 0;
    if (room < w.text.size()) std::abort();  // the reader's first room holds any fuzz input
    std::copy(w.text.begin(), w.text.end(), buf);
    w.read = true;
    return w.text.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider fuzz(data, size);
    const zefta::escape_host hosts[] = {zefta::escape_host::judged, zefta::escape_host::utf8, zefta::escape_host::eight_bit};
    const zefta::code_page* pages[] = {&zefta::windows_1255, &zefta::iso_8859_8, &zefta::code_page_862};
    const zefta::escape_coding coding{fuzz.PickValueInArray(hosts), fuzz.PickValueInArray(pages)};
    const std::size_t most_room = fuzz.ConsumeIntegralInRange<std::size_t>(1, 300);
    bytes given, out;
    reading r{fuzz, given};
    zefta::escape_reader pieces(read_pieces, &r, coding);
    unsigned char buf[300];
    while (const std::size_t n = pieces.read(buf, fuzz.ConsumeIntegralInRange<std::size_t>(1, most_room)))
        out.insert(out.end(), buf, buf + n);

    whole w{given};
    zefta::escape_reader at_once(read_whole, &w, coding);
    bytes want;
    while (const std::size_t n = at_once.read(buf, sizeof buf)) want.insert(want.end(), buf, buf + n);
    if (out != want || pieces.unescaped() != at_once.unescaped() || out.size() > given.size()) std::abort();
    const bool no_escape = std::none_of(given.begin(), given.end(), [](unsigned char c) { return c == '%' || c == '&' || c == '\\'; });
    if (no_escape && out != given) std::abort();
    return 0;
}
