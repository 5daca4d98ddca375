/*
 * Two constant tables hold the printed names, and the lookups by value, the lookups by name and
 * the lists for messages all read them, so a changed row shows in all of these at once.
 * named_text_kind() joins what was named with a judgement of the text's start, and
 * with_named_order() lays a named order over whatever was judged. Nothing here keeps state between
 * calls.
 */
#include "convert/guess/named_kind.h"

#include <array>

#include "convert/guess/mojibake.h"

namespace zefta {
namespace {

struct coding_row {
    hebrew_coding coding;
    std::string_view name;                  // as G prints it
    std::array<std::string_view, 3> aliases;  // the first in --help; unused ones empty
};

// Rows are found by a scan, so their order need not follow the enum's; it sets the order of the
// names in messages. Aliases left out become empty views, which the code below has to step over.
constexpr std::array<coding_row, 8> coding_rows{{
    {hebrew_coding::none, "no Hebrew", {}},
    {hebrew_coding::utf8, "UTF-8", {"utf8"}},
    {hebrew_coding::iso, "ISO Hebrew (ISO 8859-8)", {"iso", "iso-8859-8"}},
    {hebrew_coding::windows, "windows-1255", {"cp1255"}},
    {hebrew_coding::pc, "PC Hebrew (code page 862)", {"pc", "cp862", "dos"}},
    {hebrew_coding::pc_and_iso, "PC and ISO Hebrew mixed", {"mixed", "pc+iso"}},
    {hebrew_coding::seven_bit, "7-bit old PC Hebrew", {"7bit"}},
    {hebrew_coding::keyboard, "Israeli keys typed in English", {"keys", "keyboard"}},
}};

// The index is the enum's value in both directions: order_name() reads by it unchecked, and
// order_named() casts it back, so "Visual" matches at 1 and gives the order whose value is 1.
constexpr std::array<std::string_view, 4> order_rows{"logical", "visual", "letter-reversed", "word-reversed"};  // by text_order

// Every name is ASCII, so only ASCII letters need their case folded.
bool same_name(std::string_view a, std::string_view b) {
    // Equal lengths are what let the loop below index b by a's positions.
    if (a.size() != b.size()) return false;
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}


}  // namespace

std::string_view coding_name(hebrew_coding coding) {
    for (const coding_row& row : coding_rows)
        if (row.coding == coding) return row.name;
    return {};
}

std::string_view order_name(text_order order) { return order_rows[static_cast<std::size_t>(order)]; }

std::string_view misreading_name(misreading m) {
    switch (m) {
        case misreading::none: return {};
        case misreading::windows_1252: return "windows-1252";
        case misreading::latin_1: return "Latin-1";
        case misreading::latin_1_or_1252: return "Latin-1 or windows-1252";
        case misreading::code_page_437: return "code page 437";
    }
    return {};
}

std::optional<hebrew_coding> coding_named(std::string_view name) {
    for (const coding_row& row : coding_rows) {
        // Without the test for an empty name, "" would equal the first unused alias and come back
        // as UTF-8.
        if (row.coding == hebrew_coding::none || name.empty()) continue;
        if (same_name(name, row.name)) return row.coding;
        for (std::string_view alias : row.aliases)
            if (same_name(name, alias)) return row.coding;
    }
    return std::nullopt;
}

std::optional<text_order> order_named(std::string_view name) {
    for (std::size_t n = 0; n < order_rows.size(); ++n)
        if (same_name(name, order_rows[n])) return static_cast<text_order>(n);
    return std::nullopt;
}

std::string coding_names() {
    std::string s;
    for (const coding_row& row : coding_rows) {
        if (row.coding == hebrew_coding::none) continue;
        if (!s.empty()) s += ", ";
        s.append("'").append(row.name).append("' (");
        // s already holds the row's name here, so a flag of its own tells whether a comma is due:
        // 'PC Hebrew (code page 862)' (pc, cp862, dos).
        bool first = true;
        for (std::string_view alias : row.aliases) {
            if (alias.empty()) continue;
            if (!first) s += ", ";
            s += alias;
            first = false;
        }
        s += ")";
    }
    return s;
}

// The first alias is taken unchecked, so a row without one would leave a bare comma in the list.
std::string short_coding_names() {
    std::string s;
    for (const coding_row& row : coding_rows)
        if (row.coding != hebrew_coding::none) s.append(s.empty() ? "" : ", ").append(row.aliases[0]);
    return s;
}

std::string order_names() {
    std::string s;
    for (std::string_view name : order_rows) s.append(s.empty() ? "" : ", ").append(name);
    return s;
}

text_kind named_text_kind(std::string_view from_start, const named_kind& named) {
    // Both named, the letters are weighed only for what jumble's words tell; a mail's parts
    // come so by the thousand.
    const bool jumble = named.coding == hebrew_coding::seven_bit || named.coding == hebrew_coding::keyboard;
    // An unset coding equals neither jumble value. With 7-bit and visual both named, this is
    // passed over: the text is still weighed, and visual then replaces the order found.
    if (named.coding && named.order && !jumble) {
        text_kind kind;
        kind.coding = *named.coding;
        kind.order = *named.order;
        return kind;
    }
    return with_named_order(named.coding ? find_text_kind_as(*named.coding, from_start) : find_any_kind(from_start), named);
}

text_kind with_named_order(text_kind found, const named_kind& named) {
    if (named.order && found.coding != hebrew_coding::none) found.order = *named.order;
    return found;
}

// The test for both comes first, since either single test would also hold then.
std::string_view what_was_named(const named_kind& named) {
    if (named.coding && named.order) return "coding and order named";
    if (named.coding) return "coding named";
    if (named.order) return "order named";
    return {};
}

}  // namespace zefta
