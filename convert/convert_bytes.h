// The loop that every byte mode runs: read a block, map it, write it, until the input ends.
#pragma once

#include "byte_map.h"
#include "stream_io.h"

namespace zefta {

// Exactly one byte out for every byte in, in order. Does not close the input.
void convert_bytes(const input_file& in, const byte_map& map);

}  // namespace zefta
