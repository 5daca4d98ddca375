/*
 * Splits a header block into fields and reads from them what a MIME entity is. fields_of cuts the
 * block, mime_kind_of goes through the fields and fills in type, charset, transfer and
 * disposition, and parameter_of fetches single parameters. parameter_span finds them for both
 * parameter_of and with_utf8_charset, so reading and rewriting agree on where a value lies. The
 * fields are views, so the block must outlive them.
 */
#include "convert/mail/mime_headers.h"

#include <algorithm>

namespace zefta {
namespace {

// Line ends count as blanks, so a value folded over several lines is read like one on a single
// line.
constexpr bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
    return s;
}

// Where the value of `attribute` starts in the field's value and how long it is, quotes included.
struct span {
    std::size_t start = std::string_view::npos, length = 0;
};

// Goes from one semicolon to the next and reads a name, an equals sign and a value. In
// `text/plain; name="a;b"; charset=utf-8` the quoted value is passed over whole, so the semicolon
// in it starts no parameter. The first match wins; without one, start is npos.
span parameter_span(std::string_view value, std::string_view attribute) {
    std::size_t at = value.find(';');
    while (at != std::string_view::npos) {
        std::size_t i = at + 1;
        while (i < value.size() && is_blank(value[i])) ++i;
        const std::size_t name_start = i;
        while (i < value.size() && value[i] != '=' && value[i] != ';' && !is_blank(value[i])) ++i;
        const std::string_view name = value.substr(name_start, i - name_start);
        while (i < value.size() && is_blank(value[i])) ++i;
        if (i < value.size() && value[i] == '=') {
            ++i;
            while (i < value.size() && is_blank(value[i])) ++i;
            std::size_t end = i;
            if (end < value.size() && value[end] == '"') {
                for (++end; end < value.size() && value[end] != '"'; ++end)
                    if (value[end] == '\\') ++end;
                // Takes in the closing quote. After a final backslash `end` may already be past
                // the value, and the minimum brings it back.
                end = std::min(end + 1, value.size());
            } else {
                while (end < value.size() && value[end] != ';' && !is_blank(value[end])) ++end;
            }
            if (same_name(name, attribute)) return {i, end - i};
            i = end;
        }
        at = value.find(';', i);
    }
    return {};
}

}  // namespace

// Folds ASCII letters only, so the result does not depend on the locale.
bool same_name(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// A name is one or more printable ASCII characters right before a colon. A mailbox's "From " line
// fails at its space.
bool starts_field(std::string_view line) {
    std::size_t i = 0;
    while (i < line.size() && line[i] > ' ' && line[i] < 127 && line[i] != ':') ++i;
    return i > 0 && i < line.size() && line[i] == ':';
}

std::vector<header_field> fields_of(std::string_view block) {
    std::vector<header_field> fields;
    std::size_t at = 0;
    while (at < block.size()) {
        std::size_t end = at;
        // A field runs on over the lines that start with a blank.
        do {
            // Finds the end of each line in turn: "Subject: a\r\n b\r\nTo: c\r\n" gives two
            // fields, the first with the value " a\r\n b". A last line without a line feed runs to
            // the end of the block.
            const std::size_t feed = block.find('\n', end);
            end = feed == std::string_view::npos ? block.size() : feed + 1;
        } while (end < block.size() && (block[end] == ' ' || block[end] == '\t'));
        const std::string_view raw = block.substr(at, end - at);
        const std::size_t colon = raw.find(':');
        // Without a colon the whole raw text becomes the name and the value stays empty.
        header_field f{raw, raw.substr(0, colon), {}};
        if (colon != std::string_view::npos) {
            std::string_view value = raw.substr(colon + 1);
            // Only the last line end is taken off; those inside a folded value remain.
            if (value.ends_with('\n')) value.remove_suffix(1);
            if (value.ends_with('\r')) value.remove_suffix(1);
            f.value = value;
        }
        fields.push_back(f);
        at = end;
    }
    return fields;
}

std::string parameter_of(std::string_view value, std::string_view attribute) {
    const span s = parameter_span(value, attribute);
    if (s.start == std::string_view::npos) return {};
    std::string_view v = value.substr(s.start, s.length);
    if (v.size() >= 2 && v.front() == '"') v = v.substr(1, v.size() - 2);
    std::string out;
    for (std::size_t i = 0; i < v.size(); ++i) {
        // A backslash gives way to the character after it, so `a\"b` is read as `a"b`; line ends
        // from folding are dropped.
        if (v[i] == '\\' && i + 1 < v.size()) ++i;
        if (v[i] != '\r' && v[i] != '\n') out += v[i];
    }
    return out;
}

mime_kind mime_kind_of(const std::vector<header_field>& fields, const mime_kind& by_default) {
    // What no field states stays as the caller's default. If a field comes twice, the later one
    // wins.
    mime_kind kind = by_default;
    for (const header_field& f : fields) {
        if (same_name(f.name, "Content-Type")) {
            const std::string_view value = trimmed(f.value);
            const std::size_t slash = value.find('/');
            const std::size_t end = value.find(';');
            // Without a slash before the first semicolon there is no type, as in "text; name=a/b",
            // and the default stands.
            if (slash == std::string_view::npos || slash > end) continue;
            kind.declared = true;
            kind.type = lower(trimmed(value.substr(0, slash)));
            kind.subtype = lower(trimmed(value.substr(slash + 1, end == std::string_view::npos ? end : end - slash - 1)));
            kind.boundary = parameter_of(value, "boundary");
            kind.charset = parameter_of(value, "charset");
        } else if (same_name(f.name, "Content-Transfer-Encoding")) {
            kind.transfer = lower(trimmed(f.value));
        } else if (same_name(f.name, "Content-Disposition")) {
            const std::string_view value = trimmed(f.value);
            // Only the word before the first semicolon counts, so a filename after it does not
            // matter.
            kind.attachment = same_name(trimmed(value.substr(0, value.find(';'))), "attachment");
        }
    }
    return kind;
}

std::string with_utf8_charset(std::string_view raw_field, std::string_view eol) {
    const std::size_t colon = raw_field.find(':');
    // The span counts from after the colon, which is why colon + 1 is added back below.
    const span s = parameter_span(raw_field.substr(colon + 1), "charset");
    std::string out(raw_field);
    if (s.start != std::string_view::npos) {
        // The span takes in the quotes, so they are put back: `charset="iso-8859-8"` becomes
        // `charset="utf-8"`.
        const bool quoted = raw_field[colon + 1 + s.start] == '"';
        return out.replace(colon + 1 + s.start, s.length, quoted ? "\"utf-8\"" : "utf-8");
    }
    // A new parameter goes before the line end: "Content-Type: text/plain\r\n" becomes
    // "Content-Type: text/plain; charset=utf-8\r\n".
    std::size_t end = out.size();
    if (out.ends_with(eol)) end -= eol.size();
    else if (out.ends_with('\n')) --end;
    return out.insert(end, "; charset=utf-8");
}

}  // namespace zefta
