// Modes g and G over a mail or a mailbox: each message written back with the Hebrew of its
// headers and text parts in logical UTF-8, and all else as it was, in one pass.
#pragma once

#include <string_view>

#include "convert/conversion.h"
#include "convert/guess/line_source.h"

namespace zefta {

enum class mail_form { none, message, mailbox };

// A header block of a mail's form first, after a mailbox's "From " line if it has one: fields
// alone up to a blank line, two at least, among them one that only mail has (MIME-Version,
// Content-Transfer-Encoding, Received, Message-ID, Return-Path) or both From and Date.
mail_form mail_form_of(std::string_view start);

// A text part is held whole up to this; a longer one is copied as it was.
inline constexpr std::size_t longest_part = 4 * 1024 * 1024;

// The parts left as they were (not decodable, in an unknown charset, too long) are the
// conversion's faults, at the byte where each one's body starts. The judgement's kind is that
// of the first part converted; its line is G's.
void recover_mail(line_source& src, mail_form form, conversion& c);

// G's line: the messages, and each kind of text part, by its transfer encoding, its charset
// and what was found in it.
void report_mail(line_source& src, mail_form form, conversion& c);

}  // namespace zefta
