// The short lists of words that the rules of mode g's decision look words up in.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string_view>

namespace zefta::jumble {

template <std::size_t n>
constexpr bool in_list(const std::string_view (&list)[n], std::string_view word) {
    return std::find(std::begin(list), std::end(list), word) != std::end(list);
}

// English words that join two names, as in "Sender and Return-Path" or "Dash to Dock": Hebrew
// joins them with או, של or עם, and none of these reads so.
inline constexpr std::string_view name_joiners[] = {"and", "as",  "at", "by",   "de", "del", "der", "du",
                                                    "for", "from", "in", "into", "of", "on",  "or",  "the",
                                                    "to",  "van",  "via", "von", "vs", "with"};

// The common entities of markup, after their &, as in &lt; or &lrm;: typed, an access key before
// a Hebrew word that ends in final pe looks like one, as in &צפצף.
inline constexpr std::string_view entity_names[] = {"amp;",   "apos;", "gt;",    "hellip;", "laquo;", "ldquo;",
                                                    "lrm;",   "lsquo;", "lt;",   "mdash;",  "nbsp;",  "ndash;",
                                                    "quot;",  "raquo;", "rdquo;", "rlm;",   "rsquo;"};

// Modifier keys that a chord writes in lower case, as in ctrl+click or ctrl-Z.
inline constexpr std::string_view modifier_keys[] = {"ctrl", "alt", "shift", "meta", "super"};

// Units of measure, as in "300 dpi" or "%d px".
inline constexpr std::string_view units[] = {"bit",  "bits", "bps", "bytes", "cm",   "dpi", "fps", "gb",
                                             "gbps", "ghz",  "gib", "hz",    "kb",   "kbps", "kg", "khz",
                                             "kib",  "km",   "mb",  "mbps",  "mhz",  "mib", "mm",  "mph",
                                             "ms",   "ppi",  "pt",  "px",    "rpm",  "tb"};

// HTML's elements of code, as in <code>rev_id</code> or <kbd>new</kbd>.
inline constexpr std::string_view code_elements[] = {"code", "kbd", "samp", "var"};

// The names of HTML's tags that stand alone in angles, as in <br> or <pre>; a placeholder's Hebrew
// name does too, as in <שם> or <תג>, but seldom reads as one of these.
inline constexpr std::string_view lone_tags[] = {
    "a",  "b",  "big", "body", "br", "center", "code", "dd",    "del",    "div",
    "dl", "dt", "em",  "head", "hr", "html",   "i",    "kbd",   "li",     "nobr",
    "ol", "p",  "pre", "q",    "s",  "samp",   "small", "span", "strong", "sub",
    "sup", "table", "td", "th", "tr", "tt",    "u",    "ul",    "var"};

// Hebrew chat's own words, in ISO letters, that the word list, drawn from written text, does not
// hold: חחח and חחחח for laughter, ביי, אוקיי.
inline constexpr std::string_view hebrew_chat_words[] = {"\xE7\xE7\xE7", "\xE7\xE7\xE7\xE7", "\xE1\xE9\xE9",
                                                       "\xE0\xE5\xF7\xE9\xE9"};

}  // namespace zefta::jumble
