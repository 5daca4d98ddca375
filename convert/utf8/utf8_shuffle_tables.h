// The shuffle tables of the vector UTF-8 kernels, one copy for every instruction set.
#pragma once

#include <array>

namespace zefta {

struct packing {
    std::array<std::array<unsigned char, 8>, 256> indexes;  // the kept bytes of 8, to the front
    std::array<unsigned char, 256> counts;
};

// Index: a mask of the bytes of 8 to keep.
inline constexpr packing pack_tables = [] {
    packing p{};
    for (unsigned mask = 0; mask < 256; ++mask) {
        unsigned char kept = 0;
        for (unsigned char b = 0; b < 8; ++b)
            if (mask >> b & 1) p.indexes[mask][kept++] = b;
        p.counts[mask] = kept;
    }
    return p;
}();

struct spreading {
    alignas(16) std::array<std::array<unsigned char, 16>, 256> indexes;  // into 8 first bytes and then 8 second bytes
    std::array<unsigned char, 256> counts;
};

// Index: a mask of the bytes of 8 that take a second byte; each other byte is one byte alone.
inline constexpr spreading spread_tables = [] {
    spreading s{};
    for (unsigned mask = 0; mask < 256; ++mask) {
        unsigned char at = 0;
        for (unsigned char b = 0; b < 8; ++b) {
            s.indexes[mask][at++] = b;
            if (mask >> b & 1) s.indexes[mask][at++] = static_cast<unsigned char>(8 + b);
        }
        s.counts[mask] = at;
    }
    return s;
}();

inline constexpr unsigned char hebrew_lead = 0xD7;  // first byte of every letter, U+05D0-U+05EA
inline constexpr unsigned char aleph_trail = 0x90;  // second byte of aleph; the letters' follow it

}  // namespace zefta
