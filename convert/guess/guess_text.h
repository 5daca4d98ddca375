// Modes g and G: Hebrew text in whichever coding and order it came, found from its start.
#pragma once

#include "convert/io/stream_io.h"

namespace zefta {

// Writes the text as UTF-8 in logical order; a text with no Hebrew is copied unchanged.
void recover_hebrew(const input_file& in);

// Writes one line of what was found, after the file's name. The run ends with status 1 when
// that is no Hebrew.
void report_hebrew(const input_file& in);

}  // namespace zefta
