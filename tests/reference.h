// Plain references that the fast paths are checked against, in the tests and the fuzzers.
#pragma once

#include <algorithm>
#include <string>

#include "convert/maps/byte_map.h"
#include "convert/logical/logical_lines.h"
#include "convert/maps/reverse_lines.h"

namespace zefta_test {

struct named_map {
    const char* letter;
    const zefta::byte_map* map;
};

// Every byte mode's map, under its letter.
inline const named_map mode_maps[] = {
    {"t", &zefta::toggle_dos_iso},       {"d", &zefta::dos_to_iso},
    {"i", &zefta::iso_to_dos},           {"p", &zefta::toggle_old_pc_iso},
    {"v", &zefta::identity_map},             {"k", &zefta::israeli_keys_to_iso},
    {"K", &zefta::israeli_keys_to_pc},   {"e", &zefta::phonetic_keys_to_iso},
    {"E", &zefta::phonetic_keys_to_pc},  {"q", &zefta::iso_to_phonetic_keys},
    {"Q", &zefta::pc_to_phonetic_keys},  {"x", &zefta::iso_to_expanded},
    {"X", &zefta::pc_to_expanded},
};

// The chunk rule, one chunk at a time: up to and including a line feed, at most 79 bytes.
inline std::string reference_reverse(const std::string& in) {
    std::string out;
    std::size_t pos = 0;
    while (pos < in.size()) {
        std::size_t len = 0;
        while (len < zefta::chunk_limit && pos + len < in.size()) {
            ++len;
            if (in[pos + len - 1] == '\n') break;
        }
        std::string chunk = in.substr(pos, len);
        std::reverse(chunk.begin(), chunk.end());
        out += chunk;
        pos += len;
    }
    return out;
}

// Mode l line by line, each line whole in a buffer of its own.
inline std::string reference_logical(const std::string& in) {
    std::string out;
    zefta::reorder_scratch scratch;
    for (std::size_t pos = 0; pos < in.size();) {
        const std::size_t line_feed = in.find('\n', pos);
        const std::size_t end = line_feed == std::string::npos ? in.size() : line_feed + 1;
        std::string line(end - pos, '\0');
        zefta::logical_line(reinterpret_cast<const unsigned char*>(in.data() + pos), end - pos,
                            reinterpret_cast<unsigned char*>(line.data()), scratch);
        out += line;
        pos = end;
    }
    return out;
}

}  // namespace zefta_test
