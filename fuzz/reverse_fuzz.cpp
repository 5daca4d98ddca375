// Arbitrary bytes through the reversal's block loop, read in arbitrary pieces, against the plain chunk rule.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <vector>

#include "convert/maps/reverse_lines.h"
#include "fuzz/pieces.h"
#include "tests/reference.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider fuzz(data, size);
    const std::size_t cap = fuzz.ConsumeIntegralInRange<std::size_t>(zefta::chunk_limit + 1, 1024);
    std::vector<unsigned char> in_buf(cap), out_buf(cap);
    std::string in, out;
    zefta::reverse_stream(
        in_buf.data(), out_buf.data(), cap,
        zefta_fuzz::pieces(fuzz, in),
        [&](const unsigned char* bytes, std::size_t n) { out.append(reinterpret_cast<const char*>(bytes), n); });
    if (out != zefta_test::reference_reverse(in)) std::abort();
    return 0;
}
