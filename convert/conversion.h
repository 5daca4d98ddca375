// One run of a mode over one text: where it reads and writes, what it was told, what it found.
#pragma once

#include <string>

#include "convert/guess/judgement.h"
#include "convert/guess/named_kind.h"
#include "convert/io/text_stream.h"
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

// g and G, which judge the coding and order of their text.
bool judges_kind(char letter);

}  // namespace zefta
