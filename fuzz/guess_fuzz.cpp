// Arbitrary bytes through mode g: it never crashes, and its output is valid UTF-8 unless it
// found no Hebrew, when it is the input unchanged.
#include <cstdlib>
#include <string>

#include "convert/guess/guess_text.h"
#include "convert/guess/mojibake.h"
#include "convert/guess/named_kind.h"
#include "convert/guess/text_kind.h"
#include "convert/guess/typed_english.h"
#include "convert/utf8/utf8.h"

namespace {

bool valid_utf8(const std::string& s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    for (std::size_t i = 0; i < s.size();) {
        const zefta::utf8_char c = zefta::decode_utf8(p + i, s.size() - i);
        // A sequence cut off by the end of the string counts as invalid too.
        if (c.code_point == zefta::ill_formed || c.code_point == zefta::cut_short) return false;
        i += c.length;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::string written = zefta::recover_text(input);
    // One look-ahead holds it all, so one judgement, the one g makes, covers it.
    if (size <= zefta::look_ahead_size) {
        // A text without Hebrew may still be English typed on Hebrew keys, which g turns back.
        zefta::text_kind kind = zefta::find_any_kind(input);
        const bool hebrew = kind.coding != zefta::hebrew_coding::none || zefta::find_typed_english(kind, input, {});
        if (hebrew ? !valid_utf8(written) : written != input) std::abort();
    }
    return 0;
}
