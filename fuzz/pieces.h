// The fuzz input as a source of reads of arbitrary sizes, which is how a pipe delivers it.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <vector>

namespace zefta_fuzz {

// Each read takes 1 to room bytes of the input; what the reads gave is appended to given.
template <class Bytes>
auto pieces(FuzzedDataProvider& fuzz, Bytes& given) {
    return [&fuzz, &given](unsigned char* buf, std::size_t room) {
        const std::vector<unsigned char> got =
            fuzz.ConsumeBytes<unsigned char>(fuzz.ConsumeIntegralInRange<std::size_t>(1, room));
        std::copy(got.begin(), got.end(), buf);
        given.insert(given.end(), got.begin(), got.end());
        return got.size();
    };
}

}  // namespace zefta_fuzz
