// A header block of a mail or of one of its parts: its fields as they were written, and what
// the MIME fields among them say.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zefta {

struct header_field {
    std::string_view raw;   // the name, the colon, the value, its folds and its line end
    std::string_view name;
    std::string_view value;  // after the colon, without the last line end
};

// The fields of a block that holds whole fields only (the blank line that ends it left off).
std::vector<header_field> fields_of(std::string_view block);

// The start of a field, "Name:", with a name of printable ASCII.
bool starts_field(std::string_view line);

bool same_name(std::string_view a, std::string_view b);

struct mime_kind {
    std::string type = "text", subtype = "plain";  // lower case
    std::string boundary;                          // multipart only
    std::string charset;                           // as written, quotes off
    std::string transfer = "7bit";                 // lower case
    bool declared = false;                         // a Content-Type field was there
    bool attachment = false;                       // Content-Disposition: attachment
};

// by_default: the kind of a part without Content-Type (message/rfc822 in a digest).
mime_kind mime_kind_of(const std::vector<header_field>& fields, const mime_kind& by_default);

// A parameter's value (quotes and folds off), or empty; the attribute in any case.
std::string parameter_of(std::string_view value, std::string_view attribute);

// The Content-Type field with its charset made utf-8, in place or added.
std::string with_utf8_charset(std::string_view raw_field, std::string_view eol);

}  // namespace zefta
