// What g finds at the start of a text, as G tells it.
#pragma once

#include <string>
#include <string_view>

#include "convert/guess/named_kind.h"
#include "convert/guess/text_kind.h"

namespace zefta {

struct hebrew_judgement {
    text_kind kind;
    bool named_coding = false, named_order = false;
    bool typed_english = false;  // English typed on the Hebrew layout beside the Hebrew
    std::string_view plain_modes;  // the plain modes that give the same output; empty where none do
    std::string line;              // G's line after the name and ": ", with its line feed
};

// The text's kind as found, told as G tells it; start is what was judged.
hebrew_judgement describe_kind(const text_kind& kind, bool typed_english, std::string_view start,
                               const named_kind& named);

// G's judgement of a text that starts so.
hebrew_judgement judge_hebrew(std::string_view start, const named_kind& named);

}  // namespace zefta
