// Modes u, U, w and W: a whole 8-bit coding to UTF-8 and back.
#pragma once

#include "convert/maps/code_pages.h"
#include "convert/io/text_stream.h"
#include "convert/utf8/utf8_kernel.h"

namespace zefta {

// Every byte to its character in UTF-8; an undefined byte becomes U+FFFD and is counted.
void convert_to_utf8(text_stream& s, const code_page& page, conversion_faults& faults);

// UTF-8 to the coding; what it lacks is left out or becomes '?', and is counted.
void convert_from_utf8(text_stream& s, const code_page& page, conversion_faults& faults);

}  // namespace zefta
