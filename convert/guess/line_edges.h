// What the ends of a text's lines show of its order, whatever its coding: a right-to-left line
// put in visual order has the mark that ends its sentence at its start.
#pragma once

#include <string_view>

namespace zefta {

// Lines that start with a sentence's closing mark before a letter and end with none, against
// lines that end with one after a letter and start with none, clearly more.
bool edges_show_visual(std::string_view text);

}  // namespace zefta
