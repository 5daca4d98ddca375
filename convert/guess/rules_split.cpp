/*
 * Matches the start of a piece of text against entity names or printf letters and tells where the
 * match ends, 0 meaning none.
 */
#include "convert/guess/rules_split.h"

namespace zefta::jumble {

std::size_t entity_end(std::string_view text, std::size_t at) {
    const std::string_view rest = text.substr(at);
    for (std::string_view name : entity_names)
        if (rest.starts_with(name)) return at + name.size();
    return 0;
}

std::size_t conversion_length(std::string_view piece, bool after_digit) {
    std::size_t n = 0;
    while (n < piece.size() && std::string_view("hlLqjzt").find(piece[n]) != std::string_view::npos) ++n;
    // Length modifiers count only before a conversion letter: lld gives 3, while lM falls through
    // to 1, or to 0 after a digit.
    if (n < piece.size() && std::string_view("diouxXeEfFgGaAcspn").find(piece[n]) != std::string_view::npos) return n + 1;
    return piece.empty() || after_digit ? 0 : 1;
}

}  // namespace zefta::jumble
