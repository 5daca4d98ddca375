// The letters the program acts on. A letter not in the table selects nothing.
#pragma once

#include "convert/io/stream_io.h"

namespace zefta {

struct mode {
    char letter;
    void (*show)();                   // a screen: needs no file
    void (*run)(const input_file&);   // a mode over the open input
};

// Case-sensitive; nullptr for a letter that names nothing.
const mode* find_mode(char letter);

}  // namespace zefta
