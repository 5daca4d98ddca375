// Arbitrary bytes through the UTF-8 loops of both codings in both directions, read in arbitrary
// pieces, against the plain per-character loop over the whole input at once.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <vector>

#include "convert/utf8/utf8.h"
#include "convert/utf8/utf8_stream.h"
#include "fuzz/pieces.h"

namespace {

using zefta_fuzz::pieces;

using bytes = std::vector<unsigned char>;

// Equal bytes are not enough: the count of faults and the place of the first must match too, so a
// loop that loses its position between reads is caught.
void expect_same(const bytes& out, const bytes& want, const zefta::conversion_faults& got,
                 const zefta::conversion_faults& expected) {
    if (out != want || got.count != expected.count || got.first != expected.first) std::abort();
}

void check_to_utf8(FuzzedDataProvider& fuzz, const zefta::code_page& page) {
    const std::size_t cap = fuzz.ConsumeIntegralInRange<std::size_t>(1, 300);
    const std::size_t piece = fuzz.ConsumeIntegralInRange<std::size_t>(1, cap);
    // Room for three bytes out per byte in, the length of U+FFFD in UTF-8: a piece of 100 gets 300
    // and the slack.
    bytes block(cap), buf(3 * piece + zefta::utf8_slack), in, out;
    zefta::conversion_faults faults, want_faults;
    zefta::to_utf8_stream(
        zefta::prepare_utf8_kernel(page), block.data(), cap, piece, buf.data(), pieces(fuzz, in),
        [&](const unsigned char* data, std::size_t n) { out.insert(out.end(), data, data + n); }, faults);
    // The stream fills in as it reads, so the reference can only be sized and run after it.
    bytes want(3 * in.size() + zefta::utf8_slack);
    // The call writes into want and returns the length, and only then does resize cut off the
    // unused room.
    want.resize(zefta::to_utf8_scalar(page, in.data(), in.size(), want.data(), want_faults, 0));
    expect_same(out, want, faults, want_faults);
}

void check_from_utf8(FuzzedDataProvider& fuzz, const zefta::code_page& page) {
    // With one byte more than the longest sequence, a block that keeps a sequence cut by a read
    // still has room for a new byte; pieces needs a room of at least 1.
    const std::size_t cap = fuzz.ConsumeIntegralInRange<std::size_t>(zefta::utf8_max_length + 1, 300);
    bytes block(cap), buf(cap + zefta::utf8_slack), in, out;
    zefta::conversion_faults faults, want_faults;
    zefta::from_utf8_stream(
        zefta::prepare_utf8_kernel(page), block.data(), cap, buf.data(), pieces(fuzz, in),
        [&](const unsigned char* data, std::size_t n) { out.insert(out.end(), data, data + n); }, faults);
    bytes want(in.size() + zefta::utf8_slack);
    // The reference sees the whole input in one call, so no read boundary can cut a sequence here.
    const zefta::utf8_decoded d = zefta::from_utf8_scalar(page, in.data(), in.size(), true, want.data(), want_faults, 0);
    want.resize(d.written);
    expect_same(out, want, faults, want_faults);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider fuzz(data, size);
    const zefta::code_page& page = fuzz.ConsumeBool() ? zefta::iso_8859_8 : zefta::code_page_862;
    if (fuzz.ConsumeBool())
        check_to_utf8(fuzz, page);
    else
        check_from_utf8(fuzz, page);
    return 0;
}
