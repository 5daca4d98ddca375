#include "convert/guess/word_order.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "convert/guess/word_order_weights.h"

namespace zefta {
namespace {

bool is_letter(unsigned char c) { return c >= 0xE0 && c <= 0xFA; }
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A word's kinds: one if listed or short, else one by its first letter and one by its end.
struct kinds {
    word_kind kind[2];
    int count;
};

kinds kinds_of(const std::string& w) {
    const auto found = std::lower_bound(std::begin(listed_words), std::end(listed_words), std::string_view(w));
    if (found != std::end(listed_words) && *found == w) return {{listed(static_cast<int>(found - std::begin(listed_words)))}, 1};
    if (w.size() < 3) return {{short_kind}, 1};
    static constexpr std::string_view endings[]{"\xE9\xED", "\xE5\xFA", "\xE9\xFA"};
    const auto end = std::find(std::begin(endings), std::end(endings), std::string_view(w).substr(w.size() - 2));
    return {{first(w.front()), end != std::end(endings) ? ending(static_cast<int>(end - std::begin(endings))) : last(w.back())}, 2};
}

int edge_weight(word_kind k) {
    const auto found = std::lower_bound(std::begin(edge_weights), std::end(edge_weights), k,
                                        [](const kind_weight& e, word_kind x) { return e.kind < x; });
    return found != std::end(edge_weights) && found->kind == k ? found->weight : 0;
}

int listed_pair_weight(word_kind before, word_kind after) {
    const auto found = std::lower_bound(std::begin(pair_weights), std::end(pair_weights), std::pair(before, after),
                                        [](const pair_weight& p, std::pair<word_kind, word_kind> x) {
                                            return std::pair(p.before, p.after) < x;
                                        });
    return found != std::end(pair_weights) && found->before == before && found->after == after ? found->weight : 0;
}

// The same evidence counts up to this many times in one text.
constexpr int repeats_counted = 3;

}  // namespace

void word_order_tally::add(std::uint32_t evidence, int weight) {
    if (weight != 0 && ++seen_[evidence] <= repeats_counted) weight_ += weight;
}

void word_order_tally::add_line(std::string_view line, bool letters_reversed) {
    static thread_local std::vector<kinds> words;
    static thread_local std::string w;
    words.clear();
    for (std::size_t i = 0; i < line.size();) {
        w.clear();
        for (; i < line.size() && !is_blank(line[i]); ++i)
            if (is_letter(static_cast<unsigned char>(line[i]))) w += line[i];
        while (i < line.size() && is_blank(line[i])) ++i;
        // Numbers and Latin names stand before the Hebrew and after it alike.
        if (w.empty()) continue;
        if (letters_reversed) std::reverse(w.begin(), w.end());
        words.push_back(kinds_of(w));
    }
    if (words.size() < 2) return;
    // Evidence: a kind first (1) or last (2), or two kinds in a row (0), the one before above.
    for (int n = 0; n < words.front().count; ++n) add(1u << 30 | words.front().kind[n], edge_weight(words.front().kind[n]));
    for (int n = 0; n < words.back().count; ++n) add(2u << 30 | words.back().kind[n], -edge_weight(words.back().kind[n]));
    for (std::size_t n = 0; n + 1 < words.size(); ++n)
        for (int a = 0; a < words[n].count; ++a)
            for (int b = 0; b < words[n + 1].count; ++b) {
                // The table holds each pair one way; the other way weighs the same against.
                const word_kind before = words[n].kind[a], after = words[n + 1].kind[b];
                add(std::uint32_t{before} << 15 | after, listed_pair_weight(before, after) - listed_pair_weight(after, before));
            }
}

}  // namespace zefta
