// Arbitrary bytes through one mode's block loop, read in arbitrary pieces, against the map byte by byte.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <vector>

#include "convert/convert_bytes.h"
#include "tests/reference.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider fuzz(data, size);
    const auto& mode = zefta_test::mode_maps[fuzz.ConsumeIntegralInRange<std::size_t>(
        0, std::size(zefta_test::mode_maps) - 1)];
    const std::size_t cap = fuzz.ConsumeIntegralInRange<std::size_t>(1, 2 * zefta::map_piece + 64);
    std::vector<unsigned char> block(cap), in, out;
    zefta::convert_stream(
        zefta::prepare_kernel(*mode.map), block.data(), cap,
        [&](unsigned char* buf, std::size_t room) {
            const std::size_t want = fuzz.ConsumeIntegralInRange<std::size_t>(1, room);
            const std::vector<unsigned char> piece = fuzz.ConsumeBytes<unsigned char>(want);
            std::copy(piece.begin(), piece.end(), buf);
            in.insert(in.end(), piece.begin(), piece.end());
            return piece.size();
        },
        [&](const unsigned char* bytes, std::size_t n) { out.insert(out.end(), bytes, bytes + n); });
    if (out.size() != in.size()) std::abort();
    for (std::size_t i = 0; i < in.size(); ++i)
        if (out[i] != mode.map->to[in[i]]) std::abort();
    return 0;
}
