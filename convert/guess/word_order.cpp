#include "convert/guess/word_order.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "convert/guess/word_order_weights.h"

namespace zefta {
namespace {

bool is_letter(unsigned char c) { return c >= 0xE0 && c <= 0xFA; }
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool is_latin(char c) { return (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') || c == '%'; }
// A run of words without a Hebrew letter that hold a Latin letter, a digit or a %: a number, a
// name, a format. The tables weigh it as a word.
constexpr std::string_view latin_unit = "#";
// Hebrew words joined by a mark and no blank ("bit,bits,b"): a reversal of the line's words left
// them as they were, and they weigh nothing.
constexpr std::string_view joined_unit = ",";

using kinds = word_order_tally::kinds;

kinds kinds_of(const std::string& w) {
    if (w == joined_unit) return {{}, 0};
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

// A word seen often at a line's ends, and its weight; null if it is not.
const word_weight* word_edge(std::string_view w) {
    const auto found = std::lower_bound(std::begin(word_edge_weights), std::end(word_edge_weights), w,
                                        [](const word_weight& e, std::string_view x) { return e.word < x; });
    return found != std::end(word_edge_weights) && found->word == w ? found : nullptr;
}

// Two words seen often side by side: the pair's place in the table and its weight for a before
// b; no place if they are not.
std::pair<std::ptrdiff_t, int> word_pair(std::string_view a, std::string_view b) {
    const bool swapped = b < a;
    const std::pair key(swapped ? b : a, swapped ? a : b);
    const auto found = std::lower_bound(std::begin(word_pair_weights), std::end(word_pair_weights), key,
                                        [](const word_pair_weight& p, std::pair<std::string_view, std::string_view> x) {
                                            return std::pair(p.before, p.after) < x;
                                        });
    if (found == std::end(word_pair_weights) || found->before != key.first || found->after != key.second) return {-1, 0};
    return {found - std::begin(word_pair_weights), swapped ? -found->weight : found->weight};
}

// The same evidence counts up to this many times in one text, and a list's lines together weigh
// as many lines.
constexpr int repeats_counted = 2, list_weighs = 2;

}  // namespace

void word_order_tally::add(std::uint32_t evidence, int weight) {
    line_weight_.all += weight;
    if (weight != 0 && ++seen_[evidence] <= repeats_counted) line_weight_.counted += weight;
}

// Lines that start with the same word, or end with the same word, directly or through other lines
// (a table of shapes by colours), are a list whose other words vary: its lines weigh as two
// together, whichever way round its words read, each with all its evidence.
double word_order_tally::weight() const {
    std::vector<std::size_t> list(lines_.size());
    for (std::size_t n = 0; n < list.size(); ++n) list[n] = n;
    const auto head = [&](std::size_t n) {
        while (list[n] != n) n = list[n] = list[list[n]];
        return n;
    };
    std::unordered_map<std::string_view, std::size_t> firsts, lasts;
    const auto join = [&](std::unordered_map<std::string_view, std::size_t>& seen, std::string_view word, std::size_t n) {
        const auto [at, is_new] = seen.try_emplace(word, n);
        if (!is_new) list[head(n)] = head(at->second);
    };
    for (std::size_t n = 0; n < lines_.size(); ++n) {
        join(firsts, lines_[n].first, n);
        join(lasts, lines_[n].last, n);
    }
    std::vector<int> size(lines_.size());
    for (std::size_t n = 0; n < lines_.size(); ++n) ++size[head(n)];
    double sum = 0;
    for (std::size_t n = 0; n < lines_.size(); ++n) {
        const int lines = size[head(n)];
        sum += lines == 1 ? lines_[n].counted : lines_[n].all * std::min(lines, list_weighs) / static_cast<double>(lines);
    }
    return sum;
}

void word_order_tally::add_line(std::string_view line, bool letters_reversed) {
    std::vector<kinds>& words = words_;
    std::vector<std::string>& texts = texts_;
    std::size_t count = 0;
    for (std::size_t i = 0; i < line.size();) {
        if (texts.size() <= count) texts.emplace_back();
        std::string& w = texts[count];
        w.clear();
        bool latin = false, marked = false, joined = false;
        for (; i < line.size() && !is_blank(line[i]); ++i) {
            if (is_letter(static_cast<unsigned char>(line[i]))) {
                joined |= marked;
                w += line[i];
            } else if (!w.empty() && line[i] != '\0' && std::strchr(",;:/|", line[i])) {
                marked = true;
            }
            latin |= is_latin(line[i]);
        }
        while (i < line.size() && is_blank(line[i])) ++i;
        if (joined) {
            w.clear();
            w += joined_unit;
        } else if (w.empty()) {
            // Words without a Hebrew letter keep their order among themselves: a run of them is one.
            if (!latin || (count > 0 && texts[count - 1] == latin_unit)) continue;
            w += latin_unit;
        }
        if (letters_reversed) std::reverse(w.begin(), w.end());
        ++count;
    }
    if (count < 2) return;
    line_weight_ = {};
    words.clear();
    for (std::size_t n = 0; n < count; ++n) words.push_back(kinds_of(texts[n]));
    // Evidence: a kind first (1) or last (2), or two kinds in a row (0), the one before above; a
    // word or a pair of words seen often (3), by its place in its table. A word seen often
    // weighs by itself, and its kinds only where it is not.
    const auto edge = [&](std::size_t n, std::uint32_t place, int sign) {
        if (const word_weight* e = word_edge(texts[n])) {
            add(3u << 30 | static_cast<std::uint32_t>(e - std::begin(word_edge_weights)) << 2 | place, sign * e->weight);
            return;
        }
        for (int k = 0; k < words[n].count; ++k) add(place << 30 | words[n].kind[k], sign * edge_weight(words[n].kind[k]));
    };
    edge(0, 1, 1);
    edge(count - 1, 2, -1);
    for (std::size_t n = 0; n + 1 < count; ++n) {
        const auto [place, weight] = word_pair(texts[n], texts[n + 1]);
        if (place >= 0) {
            add(3u << 30 | static_cast<std::uint32_t>(place) << 2 | 3, weight);
            continue;
        }
        for (int a = 0; a < words[n].count; ++a)
            for (int b = 0; b < words[n + 1].count; ++b) {
                // The table holds each pair one way; the other way weighs the same against.
                const word_kind before = words[n].kind[a], after = words[n + 1].kind[b];
                add(std::uint32_t{before} << 15 | after, listed_pair_weight(before, after) - listed_pair_weight(after, before));
            }
    }
    lines_.push_back({texts[0], texts[count - 1], line_weight_.all, line_weight_.counted});
}

}  // namespace zefta
