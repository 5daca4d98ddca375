// An HTML part's Hebrew: the text between the tags read as g reads text, the tags and what
// scripts and styles hold kept apart, so that no tag is read as a word.
#pragma once

#include <string>
#include <string_view>

#include "convert/guess/named_kind.h"
#include "convert/guess/text_kind.h"

namespace zefta {

// The page in logical UTF-8, its <meta> charset made utf-8 and, where it was visual, its
// direction right to left; found: what its text was judged to be (no Hebrew: the page unchanged).
std::string recover_html(std::string_view html, const named_kind& named, text_kind& found);

}  // namespace zefta
