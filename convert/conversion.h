// One run of a mode over one text: where it reads and writes, what it was told, what it found.
#pragma once

#include <memory>
#include <string>

#include "convert/guess/judgement.h"
#include "convert/guess/named_kind.h"
#include "convert/io/text_stream.h"
#include "convert/maps/byte_map.h"
#include "convert/maps/code_pages.h"
#include "convert/utf8/utf8_kernel.h"

namespace zefta {

struct conversion {
    text_stream io;
    named_kind named;         // g and G: instead of their being judged
    std::string name = "-";   // G's line starts with it
    conversion_faults faults; // u U w W: what had no place in the coding
    hebrew_judgement judgement;  // g and G, once judged
    bool judged = false;
};

// The modes that convert, by letter; nullptr for a letter that names none.
using conversion_run = void (*)(conversion&);
conversion_run find_conversion(char letter);

// The map of a mode that maps every byte alone, which a caller's buffers can go through as they
// are; nullptr for any other.
const byte_map* byte_map_of(char letter);
// Likewise the coding of a mode that makes every byte UTF-8 alone (u, U).
const code_page* to_utf8_page_of(char letter);

// A mode that needs no look ahead, to be fed a piece at a time (r, l, w, W); nullptr for any
// other. c outlives it.
class pushed_conversion;
std::unique_ptr<pushed_conversion> push_conversion(char letter, conversion& c);

// g and G, which judge the coding and order of their text.
bool judges_kind(char letter);

}  // namespace zefta
