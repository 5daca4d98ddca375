// Modes u, U, w and W: a whole 8-bit coding to UTF-8 and back.
#pragma once

#include "convert/maps/code_pages.h"
#include "convert/io/stream_io.h"

namespace zefta {

// Every byte to its character in UTF-8; an undefined byte becomes U+FFFD. Does not close the input.
void convert_to_utf8(const input_file& in, const code_page& page);

// UTF-8 to the coding; what it lacks is left out or becomes '?'. Does not close the input.
void convert_from_utf8(const input_file& in, const code_page& page);

}  // namespace zefta
