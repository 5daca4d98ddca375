#include "convert/mail/html_text.h"

#include <vector>

#include "convert/mail/mime_headers.h"
#include "convert/guess/guess_text.h"
#include "convert/mail/part_kind.h"

namespace zefta {
namespace {

struct piece {
    std::string_view text;
    bool markup;
};

bool starts_with_name(std::string_view s, std::size_t at, std::string_view name) {
    return at + name.size() <= s.size() && same_name(s.substr(at, name.size()), name);
}

// Where the markup that starts at `at` ('<') ends: a comment at "-->", a script or a style at
// its end tag, any other tag at its '>'.
std::size_t markup_end(std::string_view html, std::size_t at) {
    auto past = [&](std::string_view end) {
        const std::size_t found = html.find(end, at);
        return found == std::string_view::npos ? html.size() : found + end.size();
    };
    if (html.substr(at).starts_with("<!--")) return past("-->");
    for (std::string_view holder : {"script", "style"}) {
        if (!starts_with_name(html, at + 1, holder)) continue;
        for (std::size_t end = html.find("</", at); end != std::string_view::npos; end = html.find("</", end + 2))
            if (starts_with_name(html, end + 2, holder)) {
                const std::size_t close = html.find('>', end);
                return close == std::string_view::npos ? html.size() : close + 1;
            }
        return html.size();
    }
    return past(">");
}

std::vector<piece> pieces_of(std::string_view html) {
    std::vector<piece> pieces;
    std::size_t at = 0;
    while (at < html.size()) {
        const std::size_t open = html.find('<', at);
        if (open != at) {
            const std::size_t end = open == std::string_view::npos ? html.size() : open;
            pieces.push_back({html.substr(at, end - at), false});
            at = end;
            continue;
        }
        const std::size_t end = markup_end(html, at);
        pieces.push_back({html.substr(at, end - at), true});
        at = end;
    }
    return pieces;
}

// The value of `attribute` inside the tag, quotes off: its start and length in the tag.
std::pair<std::size_t, std::size_t> value_in_tag(std::string_view tag, std::string_view attribute) {
    for (std::size_t at = 0; at + attribute.size() < tag.size(); ++at) {
        if (!starts_with_name(tag, at, attribute)) continue;
        const char before = at > 0 ? tag[at - 1] : ' ';
        if (before != ' ' && before != '\t' && before != '\n' && before != ';' && before != '"' && before != '\'') continue;
        std::size_t i = at + attribute.size();
        while (i < tag.size() && (tag[i] == ' ' || tag[i] == '\t')) ++i;
        if (i == tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && (tag[i] == ' ' || tag[i] == '\t')) ++i;
        if (i < tag.size() && (tag[i] == '"' || tag[i] == '\'')) ++i;
        std::size_t end = i;
        while (end < tag.size() && tag[end] != '"' && tag[end] != '\'' && tag[end] != ';' && tag[end] != ' ' && tag[end] != '>' &&
               tag[end] != '/')
            ++end;
        return {i, end - i};
    }
    return {std::string_view::npos, 0};
}

std::string tag_with(std::string_view tag, std::string_view attribute, std::string_view value) {
    std::string out(tag);
    const auto [start, length] = value_in_tag(tag, attribute);
    if (start == std::string_view::npos) return out;
    return out.replace(start, length, value);
}

bool is_tag(std::string_view markup, std::string_view name) {
    return starts_with_name(markup, 1, name) && markup.size() > name.size() + 1 &&
           std::string_view(" \t\r\n>/").find(markup[name.size() + 1]) != std::string_view::npos;
}

// The pieces' direction made right to left, where the page was laid out in visual order.
void turn_right_to_left(std::vector<std::string>& tags, const std::vector<piece>& pieces) {
    std::size_t first = pieces.size();
    bool any_dir = false;
    for (std::size_t n = 0; n < pieces.size(); ++n) {
        if (!pieces[n].markup || !(is_tag(pieces[n].text, "html") || is_tag(pieces[n].text, "body"))) continue;
        if (first == pieces.size()) first = n;
        if (value_in_tag(tags[n], "dir").first == std::string_view::npos) continue;
        tags[n] = tag_with(tags[n], "dir", "rtl");
        any_dir = true;
    }
    if (any_dir || first == pieces.size()) return;
    constexpr std::size_t after_name = 5;  // "<html" and "<body" alike
    tags[first].insert(after_name, " dir=\"rtl\"");
}

std::size_t line_feeds(std::string_view s) {
    std::size_t n = 0;
    for (const char c : s) n += c == '\n';
    return n;
}

// The pieces of text read as one text, a line feed after each, so that they are judged among
// one another and read in one pass; g keeps every line, so each piece is found again by counting
// them. Where the lines did not all come back, each piece is read alone.
void recover_pieces(const std::vector<piece>& pieces, const std::string& joined, const named_kind& named,
                    std::vector<std::string>& out) {
    const std::string read = recover_text(joined, named);
    if (line_feeds(read) != line_feeds(joined)) {
        for (std::size_t n = 0; n < pieces.size(); ++n)
            if (!pieces[n].markup) out[n] = recover_text(pieces[n].text, named);
        return;
    }
    std::size_t at = 0;
    for (std::size_t n = 0; n < pieces.size(); ++n) {
        if (pieces[n].markup) continue;
        std::size_t end = at;
        for (std::size_t lines = line_feeds(pieces[n].text) + 1; lines > 0; --lines) end = read.find('\n', end) + 1;
        out[n] = read.substr(at, end - 1 - at);
        at = end;
    }
}

}  // namespace

std::string recover_html(std::string_view html, const named_kind& named, text_kind& found) {
    const std::vector<piece> pieces = pieces_of(html);
    std::string text;
    for (const piece& p : pieces)
        if (!p.markup) text.append(p.text).append("\n");
    // A charset that says both needs no judging; its page may still hold no Hebrew.
    if (named.coding && named.order) {
        found = {};
        found.coding = *named.coding;
        found.order = *named.order;
    } else {
        found = kind_of_text(text, named);
    }
    if (found.coding == hebrew_coding::none) return std::string(html);
    const named_kind as_found{found.coding, found.order};
    const bool jumble = found.coding == hebrew_coding::seven_bit || found.coding == hebrew_coding::keyboard;
    std::vector<std::string> out(pieces.size());
    recover_pieces(pieces, text, as_found, out);
    for (std::size_t n = 0; n < pieces.size(); ++n) {
        const piece& p = pieces[n];
        if (!p.markup) continue;
        // Names and titles in the tags are in the page's coding, and never in another order.
        bool eight_bit = false;
        for (const char c : p.text) eight_bit |= static_cast<unsigned char>(c) >= 0x80;
        out[n] = eight_bit && !jumble ? recover_text(p.text, {found.coding, text_order::logical}) : std::string(p.text);
        if (is_tag(p.text, "meta")) out[n] = tag_with(out[n], "charset", "utf-8");
    }
    if (found.order == text_order::visual) turn_right_to_left(out, pieces);
    std::string page;
    page.reserve(html.size() * 2);
    for (const std::string& s : out) page += s;
    return page;
}

}  // namespace zefta
