// The letters the program acts on. A letter not in the table selects nothing.
#pragma once

#include <span>
#include <string_view>


namespace zefta {

struct mode {
    char letter;
    void (*show)();                   // a screen: needs no file; else the library converts
    bool output_can_grow;             // its output can be longer than what it has read
    bool writes_text;                 // its output is the converted text, which can replace the file
    std::string_view summary;         // its row in --help
};

// Case-sensitive; nullptr for a letter that names nothing.
const mode* find_mode(char letter);

// g and G, whose coding and order can be named instead of judged.
bool takes_named_kind(const mode& m);

// Every row, in the order --help lists them.
std::span<const mode> modes();

}  // namespace zefta
