// Arbitrary bytes through the block loop with a mode's map or a map drawn from the input, read in
// arbitrary pieces, against the map byte by byte.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <vector>

#include "convert/maps/convert_bytes.h"
#include "fuzz/pieces.h"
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
        zefta_fuzz::pieces(fuzz, in),
        [&](const unsigned char* bytes, std::size_t n) { out.insert(out.end(), bytes, bytes + n); });
    if (out.size() != in.size()) std::abort();
    for (std::size_t i = 0; i < in.size(); ++i)
        if (out[i] != map.to[in[i]]) std::abort();
}

// Any map at all, or ranges moved by one shift each (up to all 256 bytes: a rotation), which the
// vector kernel treats apart.
zefta::byte_map draw_map(FuzzedDataProvider& fuzz) {
    zefta::byte_map map = zefta::identity_map;
    if (fuzz.ConsumeBool()) {
        for (unsigned char& to : map.to) to = fuzz.ConsumeIntegral<unsigned char>();
        return map;
    }
    for (int ranges = fuzz.ConsumeIntegralInRange(1, 3); ranges > 0; --ranges) {
        const auto first = fuzz.ConsumeIntegral<unsigned char>();
        const std::size_t length = fuzz.ConsumeIntegralInRange<std::size_t>(1, 256u - first);
        const auto shift = fuzz.ConsumeIntegral<unsigned char>();
        for (std::size_t b = first; b < first + length; ++b) map.to[b] = static_cast<unsigned char>(b + shift);
    }
    return map;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider fuzz(data, size);
    const zefta::byte_map map = fuzz.ConsumeBool()
                                    ? *zefta_test::mode_maps[fuzz.ConsumeIntegralInRange<std::size_t>(
                                                                 0, std::size(zefta_test::mode_maps) - 1)]
                                           .map
                                    : draw_map(fuzz);
    if (fuzz.ConsumeBool())
        check<zefta::map_piece>(fuzz, map);
    else
        check<96>(fuzz, map);
    return 0;
}
