// Arbitrary bytes through mode l's block loop, read in arbitrary pieces, against the plain per-line
// reference; valid UTF-8 must stay valid, with no sequence split.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <vector>

#include "convert/logical/logical_lines.h"
#include "fuzz/pieces.h"
#include "tests/reference.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider fuzz(data, size);
    const std::size_t cap = fuzz.ConsumeIntegralInRange<std::size_t>(1, 1024);
    std::vector<unsigned char> in_buf(cap), out_buf(cap);
    std::string in, out;
    zefta::logical_stream(
        in_buf.data(), out_buf.data(), cap,
        zefta_fuzz::pieces(fuzz, in),
        [&](const unsigned char* bytes, std::size_t n) { out.append(reinterpret_cast<const char*>(bytes), n); });
    if (out != zefta_test::reference_logical(in)) std::abort();
    auto valid = [](const std::string& s) { return zefta::is_utf8(reinterpret_cast<const unsigned char*>(s.data()), s.size()); };
    if (valid(in) && !valid(out)) std::abort();
    return 0;
}
