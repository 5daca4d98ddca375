// The order of a text's words, where no mark shows it: what kinds of Hebrew words stand first
// and last in its lines, and which kinds come before which.
#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>

namespace zefta {

// Above 0 the words read in logical order, below 0 in reverse; 0 where nothing tells, as in
// lines of one word. What a text repeats line by line tells once: a catalogue's lines "%u days
// ago", "%u hours ago" ... would otherwise outweigh the rest.
class word_order_tally {
public:
    // line: Hebrew letters as ISO 8859-8 letters, other bytes as they are; letters_reversed:
    // each word's letters stand reversed.
    void add_line(std::string_view line, bool letters_reversed);
    int weight() const { return weight_; }

private:
    void add(std::uint32_t evidence, int weight);
    std::unordered_map<std::uint32_t, int> seen_;
    int weight_ = 0;
};

}  // namespace zefta
