#include "convert/guess/word_context.h"

#include <algorithm>
#include <array>

#include "convert/guess/word_model.h"

namespace zefta::jumble {
namespace {

// A menu's path, as in /_File/_Open or /E_dit/_Copy, has access keys: at the front of any name,
// or inside the first, whose words may stand apart, as in "/Reply to _all" (the grave accent is
// 7-bit alef). A file's path has neither. path: the token, and what follows it in the line.
bool is_menu_path(std::string_view path) {
    if (path.substr(0, path.find_first_of(" \t")).find("/_") != std::string_view::npos) return true;
    const auto letter = [](char c) { return is_lower(static_cast<unsigned char>(c)) || c == '`'; };
    const std::size_t begin = path.find_first_not_of("/~.");
    if (begin == std::string_view::npos) return false;
    const std::size_t end = std::min(path.size(), path.find('/', begin));
    for (std::size_t i = begin + 1; i + 1 < end; ++i)
        if (path[i] == '_' && (letter(path[i - 1]) || is_blank(path[i - 1])) && letter(path[i + 1])) return true;
    return false;
}

// kind_ends: where in the token its kind stops holding; an address ends at a quote or a bracket,
// as in href="https://host/">text. rest: the line from the token on.
token_kind kind_of_token(std::string_view token, std::string_view rest, std::size_t& kind_ends) {
    kind_ends = token.size();
    std::size_t mark = token.find("://");
    // A mail address: a name, @, and a domain with a dot in it.
    if (const std::size_t at = token.find('@'); mark == std::string_view::npos && at != std::string_view::npos && at > 0 &&
                                                 is_alnum(token[at - 1]) && token.find('.', at) != std::string_view::npos)
        mark = at;
    if (mark != std::string_view::npos) {
        kind_ends = std::min(token.size(), token.find_first_of("\"'<>", mark));
        return token_kind::address;
    }
    const std::size_t start = token.find_first_not_of("([{<'\"");
    if (start == std::string_view::npos) return token_kind::plain;
    const std::string_view t = token.substr(start);
    // A path from the root, the home or here, or from a variable, as in $HOME/.config.
    const bool from_variable = t.starts_with('$') && t.find('/') != std::string_view::npos;
    // Not an access key, as in ~Open.
    const bool from_home = t.starts_with('~') && (t.size() == 1 || t.find('/') != std::string_view::npos);
    if ((t.starts_with('/') || from_home || t.starts_with("./") || t.starts_with("../") || from_variable) &&
        !is_menu_path(rest.substr(start)))
        return token_kind::path;
    // An option, as in --startup-id, keeps every word.
    if (t.size() > 1 && t[0] == '-' && (is_alnum(t[1]) || (t[1] == '-' && t.size() > 2 && is_alnum(t[2]))))
        return token_kind::option;
    return token_kind::plain;
}

}  // namespace

token_kind line_facts::token_around(std::size_t begin, std::size_t end) {
    if (begin < token_start_ || begin >= token_end_) {
        token_start_ = begin;
        while (token_start_ > 0 && !is_blank(static_cast<unsigned char>(line[token_start_ - 1]))) --token_start_;
        token_end_ = end;
        while (token_end_ < line.size() && !is_blank(static_cast<unsigned char>(line[token_end_]))) ++token_end_;
        kind_ = kind_of_token(line.substr(token_start_, token_end_ - token_start_), line.substr(token_start_), kind_ends_);
    }
    return begin < token_start_ + kind_ends_ ? kind_ : token_kind::plain;
}

bool reads_as_hebrew_word(const jumble_reading& reading, bool visual, std::string_view text) {
    std::array<char, 32> iso;
    if (text.size() > iso.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) iso[i] = static_cast<char>(reading.as_hebrew(static_cast<unsigned char>(text[i])));
    if (visual) std::reverse(iso.begin(), iso.begin() + static_cast<std::ptrdiff_t>(text.size()));
    return hebrew_listed(std::string_view(iso.data(), text.size())) != listed::no;
}

}  // namespace zefta::jumble
