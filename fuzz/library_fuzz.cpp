// Arbitrary bytes through a converter of the library, fed in arbitrary pieces with the output
// taken between them, against the same converter run over the whole input at once.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "zefta.h"

namespace {

constexpr char modes[] = "tdipkKeEqQxXrvuUwWlgG";

std::string taken(zefta_converter* z) {
    std::size_t size;
    const void* out = zefta_output(z, &size);
    return {static_cast<const char*>(out), size};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    FuzzedDataProvider fuzz(data, size);
    // sizeof counts the terminating NUL, so the last letter is at sizeof modes - 2: 21 letters
    // make 22 bytes and indexes 0 to 20.
    const char mode = modes[fuzz.ConsumeIntegralInRange<std::size_t>(0, sizeof modes - 2)];
    const std::size_t most = fuzz.ConsumeIntegralInRange<std::size_t>(1, 512);
    std::string input, fed;
    zefta_converter* z;
    if (zefta_open(&z, mode) != ZEFTA_OK) std::abort();
    // A piece may be empty, yet the loop ends: most is at least 1, so drawing the size alone uses
    // up input.
    while (fuzz.remaining_bytes() > 0) {
        const std::string piece = fuzz.ConsumeBytesAsString(fuzz.ConsumeIntegralInRange<std::size_t>(0, most));
        input += piece;
        if (zefta_feed(z, piece.data(), piece.size()) < 0) std::abort();
        fed += taken(z);
    }
    // Finishing can release output held back until the end, so it is taken once more before the
    // converter is closed.
    const int fed_status = zefta_finish(z);
    fed += taken(z);
    zefta_close(z);

    struct whole {
        const std::string& in;
        std::size_t at;
        std::string out;
    } w{input, 0, {}};
    if (zefta_open(&z, mode) != ZEFTA_OK) std::abort();
    const int run_status = zefta_run(
        z,
        [](void* user, void* buffer, size_t room) -> ptrdiff_t {
            auto& t = *static_cast<whole*>(user);
            // At the end of the input n is 0, which tells the run that there is no more.
            const std::size_t n = std::min(room, t.in.size() - t.at);
            if (n) std::memcpy(buffer, t.in.data() + t.at, n);
            t.at += n;
            return static_cast<ptrdiff_t>(n);
        },
        [](void* user, const void* out, size_t n) {
            static_cast<whole*>(user)->out.append(static_cast<const char*>(out), n);
            return 0;
        },
        &w);
    zefta_close(z);
    // Both ways must end with the same status as well as the same bytes. A status above zero is
    // accepted if both give it; a negative one fails even when they agree.
    if (fed != w.out || fed_status != run_status || fed_status < 0) std::abort();
    return 0;
}
