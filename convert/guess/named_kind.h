// The coding and order that a user names for g and G, instead of their being judged, and the
// names of both as G prints them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "convert/guess/text_kind.h"

namespace zefta {

// As G prints it: "windows-1255", "7-bit old PC Hebrew", "no Hebrew".
std::string_view coding_name(hebrew_coding coding);
// "logical", "visual", "letter-reversed" or "word-reversed".
std::string_view order_name(text_order order);
// "windows-1252", "code page 437"; empty for none.
std::string_view misreading_name(misreading m);

// By G's name or a short alias, in any case; no coding is ever named none.
std::optional<hebrew_coding> coding_named(std::string_view name);
std::optional<text_order> order_named(std::string_view name);

// Every name that coding_named() or order_named() takes, for a message: 'name' (alias, alias), ...
std::string coding_names();
// One alias of each coding: utf8, iso, ...
std::string short_coding_names();
std::string order_names();

struct named_kind {
    std::optional<hebrew_coding> coding;
    std::optional<text_order> order;
};

// The kind of the text that starts so: what was named, and the rest judged.
text_kind named_text_kind(std::string_view from_start, const named_kind& named);
// A kind judged, with the order named if one was; a text with no Hebrew has no order to name.
text_kind with_named_order(text_kind found, const named_kind& named);

// In G's line in place of how sure the judgement is: "coding named", "order named",
// "coding and order named"; empty when nothing was named.
std::string_view what_was_named(const named_kind& named);

}  // namespace zefta
