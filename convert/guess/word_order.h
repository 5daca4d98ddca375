// The order of a text's words, where no mark shows it: what kinds of Hebrew words stand first
// and last in its lines, and which kinds come before which.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zefta {

// Above 0 the words read in logical order, below 0 in reverse; 0 where nothing tells, as in
// lines of one word. What a text repeats line by line tells little: a catalogue's lines "%u days
// ago", "%u hours ago" ... or "radial blue", "radial green" ... would otherwise outweigh the rest,
// and in either order of their words.
class word_order_tally {
public:
    // A word's kinds (word_order_kinds.h): one if listed or short, else one by its first letter
    // and one by its end.
    struct kinds {
        std::uint16_t kind[2];
        int count;
    };

    // line: Hebrew letters as ISO 8859-8 letters, other bytes as they are; letters_reversed:
    // each word's letters stand reversed.
    void add_line(std::string_view line, bool letters_reversed);
    double weight() const;

private:
    void add(std::uint32_t evidence, int weight);
    struct line_weight {
        std::string first, last;  // its first and last word, as they stand
        int all, counted;         // counted: but for evidence the text has shown often enough
    };
    std::unordered_map<std::uint32_t, int> seen_;
    std::vector<line_weight> lines_;
    struct {
        int all = 0, counted = 0;
    } line_weight_;
    // A line's words, their room kept from line to line.
    std::vector<kinds> words_;
    std::vector<std::string> texts_;
};

}  // namespace zefta
