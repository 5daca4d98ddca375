// Arbitrary bytes through one mode's block loop, read in arbitrary pieces, against the map byte by byte.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <vector>

#include "convert/convert_bytes.h"
#include "tests/reference.h"

namespace {

// The loop with mapping pieces of the given size: small ones let short inputs span many.
template <std::size_t piece>
void check(FuzzedDataProvider& fuzz, const zefta::byte_map& map) {
    const std::size_t cap = fuzz.ConsumeIntegralInRange<std::size_t>(1, 3 * piece + 64);
    const std::size_t write_size = piece * fuzz.ConsumeIntegralInRange<std::size_t>(1, 3);
    std::vector<unsigned char> block(cap), in, out;
    zefta::convert_stream<piece>(
        zefta::prepare_kernel(map), block.data(), cap, write_size,
        [&](unsigned char* buf, std::size_t room) {
            const std::size_t want = fuzz.ConsumeIntegralInRange<std::size_t>(1, room);
            const std::vector<unsigned char> bytes = fuzz.ConsumeBytes<unsigned char>(want);
            std::copy(bytes.begin(), bytes.end(), buf);
            in.insert(in.end(), bytes.begin(), bytes.end());
            return bytes.size();
        },
        [&](const unsigned char* bytes, std::size_t n) { out.insert(out.end(), bytes, bytes + n); });
    if (out.size() != in.size()) std::abort();
    for (std::size_t i = 0; i < in.size(); ++i)
        if (out[i] != map.to[in[i]]) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider fuzz(data, size);
    const auto& mode = zefta_test::mode_maps[fuzz.ConsumeIntegralInRange<std::size_t>(
        0, std::size(zefta_test::mode_maps) - 1)];
    if (fuzz.ConsumeBool())
        check<zefta::map_piece>(fuzz, *mode.map);
    else
        check<96>(fuzz, *mode.map);
    return 0;
}
