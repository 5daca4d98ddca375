// The engine of mode g: which words of a line are Hebrew, as the best path over its words from
// the costs of their letters and of each change of language between them.
//
// The stages of a line, in order, and the files their rules go in:
//   split        rules_split.*        where a word begins and ends; pieces kept whole    vetoes
//   classify     rules_classify.*     kept, neutral or either, by the word's bytes       vetoes
//                rules_neighbours.*   kept for the bytes beside it: names, options,      vetoes
//                                     placeholders, markup (looks_technical)
//   word cost    rules_word_cost.*    by how much its Hebrew reading is the likelier:    weights
//                                     its place in the line (weigh_in_line), and its
//                                     letters, once for the text (letters_gain)
//   switch cost  rules_switch_cost.h  what a change of language before it costs          weights
//   best path    here                 the likeliest languages, with what the text has shown of a
//                                     word (seen_latin, remember_reading); a neutral word then
//                                     takes its neighbours' language (decide)
// All but the letters' cost and the best path run in word_split.cpp, ahead on other threads, and
// may read only the line and the decoder's constant parts. A veto sets a word's kind outright, and
// a word kept or neutral has no say in the language; a weight adds bits to a word's hebrew_gain or
// its change_bits, and only the best path decides. A rule that keeps a word whatever its letters
// say is a veto; one that makes a reading likelier is a weight. Costs are named in costs.h, the
// lists of words the rules look up in word_lists.h; what several stages ask of a word is in
// word_context. Rules called for every word stay inline in their stage's header; the rest go in
// its .cpp.
#include <algorithm>
#include <bit>
#include <cmath>
#include <mutex>
#include <span>

#include "convert/guess/costs.h"
#include "convert/guess/rules_word_cost.h"
#include "convert/guess/word_bytes.h"
#include "convert/guess/word_context.h"
#include "convert/guess/word_decision.h"
#include "convert/guess/word_model.h"

namespace zefta {

using namespace jumble;

namespace {

// A word the text has read one way n times gains log2(1 + n) bits for that way: what one more
// reading adds, in sixteenths of a bit.
const std::array<std::int16_t, 64> reading_step = [] {
    std::array<std::int16_t, 64> step{};
    for (std::size_t n = 0; n < step.size(); ++n) {
        const auto readings = static_cast<double>(n);
        step[n] = static_cast<std::int16_t>(std::lround(16 * (std::log2(2 + readings) - std::log2(1 + readings))));
    }
    return step;
}();

// A word's bytes, where split_words placed it: within the line.
std::string_view text_of(std::string_view line, const jumble_decoder::word& w) { return {line.data() + w.begin, w.end - w.begin}; }

bool no_blank(std::string_view line, std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i)
        if (is_blank(line[i])) return false;
    return true;
}

// The name of a closing tag, as in </html>: a line that opens one without closing it, as
// multi-line text does, holds the same Latin name. Read from the keys, the slash is the word's.
std::string_view closed_tag(std::string_view line, const jumble_decoder::word& w) {
    if (w.end == line.size() || line[w.end] != '>') return {};
    std::size_t begin = w.begin;
    if (line[begin] == '/') ++begin;
    else if (begin < 2 || line[begin - 1] != '/') return {};
    if (begin < 2 || line.substr(begin - 2, 2) != "</") return {};
    return line.substr(begin, w.end - begin);
}

}  // namespace

// The word's place in the cache of weighed words, where it still holds it.
inline jumble_decoder::known_word* jumble_decoder::still_known(const word& w) {
    known_set* const set = known_.find(w.known_at / known_ways);
    if (!set) return nullptr;
    known_word& k = set->ways[w.known_at % known_ways];
    return k.fingerprint == tag_of(w.fingerprint) ? &k : nullptr;
}

// How the text read a word of two letters or more, for the next time it writes it; a letter
// alone is read by its neighbours, not by itself. The word may have left the cache since.
inline void jumble_decoder::remember_reading(const word& w) {
    static_assert(sizeof(known_word) == 8 && most_readings < 64);
    if (w.end - w.begin < 2) return;
    known_word* const known = still_known(w);
    if (!known) return;
    known_word& k = *known;
    const unsigned readings = w.hebrew ? k.read_hebrew : k.read_english;
    if (readings == most_readings) return;
    const auto more = static_cast<std::uint8_t>(readings + 1);
    if (w.hebrew) k.read_hebrew = more;
    else k.read_english = more;
    const int step = reading_step[readings];
    k.hebrew_gain = static_cast<std::int16_t>(k.hebrew_gain + (w.hebrew ? step : -step));
}

// Asked of the words of lines of English alone: once for a word, while the cache holds it, and
// once for the text, in the letters' weights.
bool jumble_decoder::is_latin_name(std::string_view line, const word& w) {
    known_word* const k = still_known(w);
    if (k && k->latin_name != name_unknown) return k->latin_name == a_name;
    const std::string_view text = text_of(line, w);
    weighed_letters::weight* const weighed = letters_reading_ != 0 ? weighed_->find(letters_reading_, text, w.fingerprint) : nullptr;
    bool name;
    if (weighed && weighed->latin_name != name_unknown) {
        name = weighed->latin_name == a_name;
    } else {
        name = may_be_latin_name(reading_, visual_, text);
        if (weighed) {
            weighed->latin_name = name ? a_name : not_a_name;
        }
    }
    if (k) {
        k->latin_name = name ? a_name : not_a_name;
    }
    return name;
}

// The tables of decoders that have ended, for the next, a few for decoders side by side (a
// mail's parts are read so).
struct jumble_decoder::spare_tables {
    static constexpr std::size_t most = 16;
    struct tables {
        reused_table<known_set> known;
        reused_table<std::uint32_t> latin_seen;
        reused_table<latin_word> latin_known;
    };
    std::mutex lock;
    std::vector<tables> spares;
    // One: the decoders of a text judge and read it one after another.
    std::unique_ptr<weighed_letters> weighed;
};

jumble_decoder::spare_tables& jumble_decoder::spare() {
    static spare_tables tables;
    return tables;
}

jumble_decoder::~jumble_decoder() {
    if (!known_.made() && !weighed_) return;  // it took none, or handed them on
    spare_tables& s = spare();
    const std::lock_guard hold(s.lock);
    if (!s.weighed) s.weighed = std::move(weighed_);
    if (!known_.made() || s.spares.size() >= spare_tables::most) return;
    spare_tables::tables& t = s.spares.emplace_back();
    known_.swap(t.known);
    latin_seen_.swap(t.latin_seen);
    latin_known_.swap(t.latin_known);
}

void jumble_decoder::take_tables() {
    const unsigned reading = &reading_ == &seven_bit_reading ? 1 : &reading_ == &keyboard_reading ? 3 : 0;
    letters_reading_ = reading == 0 ? 0 : reading + (visual_ ? 1 : 0);
    // A decoder that took what another learned has its tables.
    const bool learned = known_.made();
    spare_tables& s = spare();
    {
        const std::lock_guard hold(s.lock);
        if (!s.spares.empty() && !learned) {
            spare_tables::tables& t = s.spares.back();
            known_.swap(t.known);
            latin_seen_.swap(t.latin_seen);
            latin_known_.swap(t.latin_known);
            s.spares.pop_back();
        }
        if (letters_reading_ != 0) weighed_ = std::move(s.weighed);
    }
    if (!weighed_ && letters_reading_ != 0) weighed_ = std::make_unique<weighed_letters>();
    // A text has about one new word in twelve bytes, as the catalogues' start does, and three
    // readings share the letters' weights.
    const std::size_t new_words = expected_bytes_ / 12;
    if (weighed_) weighed_->expect(3 * new_words);
    if (learned) return;
    known_.make_empty(known_sets, new_words);
    latin_seen_.make_empty(latin_seen_places);
    latin_known_.make_empty(latin_known_words);
}

void jumble_decoder::keep_learned(learned_start& into, std::size_t start_size) {
    into = learned_start();
    if (!known_.made()) return;
    into.reading_ = &reading_;
    into.visual_ = visual_;
    into.start_size_ = start_size;
    into.known_.swap(known_);
    into.latin_seen_.swap(latin_seen_);
    into.latin_known_.swap(latin_known_);
    into.prior_ = prior_;
    into.prior_after_ = prior_after_;
}

bool jumble_decoder::take_learned(learned_start& from, std::size_t start_size) {
    if (from.reading_ != &reading_ || from.visual_ != visual_ || from.start_size_ != start_size || lean_bits_ != 0 ||
        known_.made())
        return false;
    known_.swap(from.known_);
    latin_seen_.swap(from.latin_seen_);
    latin_known_.swap(from.latin_known_);
    prior_ = from.prior_;
    prior_after_ = from.prior_after_;
    from = learned_start();
    take_tables();
    return true;
}

// Text repeats its words: each is weighed once, while it stays in the cache.
inline const jumble_decoder::known_word& jumble_decoder::weight_of(std::string_view text, std::uint64_t h, std::uint32_t& place) {
    const std::uint32_t fingerprint = tag_of(h);
    const std::size_t at = known_set_of(h);
    const known_set& set = known_[at];
    // Every way is compared, without a branch: which one holds the word is a guess a branch
    // would often lose.
    unsigned holds = 0;
    for (unsigned way = 0; way < known_ways; ++way) holds |= unsigned{set.ways[way].fingerprint == fingerprint} << way;
    place = static_cast<std::uint32_t>(at * known_ways);
    if (holds == 0) return learn(text, h);
    const auto way = static_cast<unsigned>(std::countr_zero(holds));
    place += way;
    return set.ways[way];
}

// Each word of the line is weighed, and the chain of those whose language is decided scored from
// the prior on as it grows. Inline, as decide is: they run for every line, and most lines are short.
[[gnu::always_inline]] inline void jumble_decoder::weigh_words(std::string_view line, word* words, std::size_t count, double prior) {
    neutral_in_line_ = false;
    if (!known_.made()) take_tables();
    // A text long enough to fill the cache of words looks up every word in the names too.
    if (known_.whole_data() && !latin_seen_.whole_data()) {
        latin_seen_.make_whole();
        latin_known_.make_whole();
    }
    // Their places in the cache, and in the names' tables, are fetched while the first words are
    // weighed: tables laid out whole, as in a long text, are larger than a core's cache.
    const known_set* const whole = known_.whole_data();
    const std::uint32_t* const seen = latin_seen_.whole_data();
    const latin_word* const names = latin_known_.whole_data();
    if (whole && seen && names)
        for (std::size_t n = 0; n < count; ++n) {
            const word& w = words[n];
            if (w.kind == word::either) {
                __builtin_prefetch(whole + known_set_of(w.fingerprint));
                __builtin_prefetch(seen + (w.fingerprint & (latin_seen_places - 1)));
            } else if (w.bits & byte_never_hebrew) {
                __builtin_prefetch(names + (w.fingerprint & (latin_known_words - 1)));
            }
        }
    std::size_t first = count, last = count;
    double score[2] = {0, 0};  // the best of each language at the last word of the chain
    for (std::size_t n = 0; n < count; ++n) {
        word& w = words[n];
        if (w.kind != word::either) {
            if ((w.bits & byte_never_hebrew) && w.end - w.begin > 1) remember_latin(text_of(line, w), w.fingerprint);
            else if (const std::string_view tag = closed_tag(line, w); tag.size() > 2) remember_latin(tag, w.fingerprint);
            else if (w.kept_name) remember_names(line, w);
            neutral_in_line_ = neutral_in_line_ || w.kind == word::neutral;
            continue;
        }
        const known_word& k = weight_of(text_of(line, w), w.fingerprint, w.known_at);
        w.hebrew_gain += k.hebrew_gain / 16.0 + lean_bits_;
        w.listed = k.listed;
        w.latin_name = k.latin_name;
        if (seen_latin(w.fingerprint)) w.hebrew_gain -= seen_latin_bits;
        if (first == count) {
            first = last = n;
            score[1] = w.hebrew_gain + prior;
            continue;
        }
        const double gain[2] = {0, w.hebrew_gain};
        double next[2];
        for (int s = 0; s < 2; ++s) {
            const double stay = score[s], change = score[1 - s] - w.change_bits[s];
            w.came_from[s] = static_cast<unsigned char>(stay >= change ? s : 1 - s);
            next[s] = std::max(stay, change) + gain[s];
        }
        score[0] = next[0];
        score[1] = next[1];
        last = n;
    }
    chain_ = {first, last, {score[0], score[1]}};
}

// The likeliest languages for the chain of words whose language is decided, read back from its end.
[[gnu::always_inline]] inline void jumble_decoder::decide(std::string_view line, word* words, std::size_t count) {
    const std::size_t first = chain_.first;
    if (first == count) return;
    unsigned char s = chain_.score[1] > chain_.score[0] ? 1 : 0;
    for (std::size_t n = chain_.last; n > first; --n) {
        word& w = words[n];
        if (w.kind != word::either) continue;
        w.hebrew = s;
        s = w.came_from[s];
    }
    words[first].hebrew = s;
    if (!neutral_in_line_) return;
    // A word between others takes the language of the one before it, or else of the one after: a
    // mark typed after Hebrew, even a blank apart, was typed in Hebrew, and one after a name or a
    // placeholder in English. Marks that touch a name or a placeholder (the quotes of '%s' or
    // '{1}') stay with it, unless they are keys that type a mark in Hebrew only (w%s' is '%s'
    // typed before switching).
    int before = -1;
    for (std::size_t n = 0; n < count; ++n) {
        word& w = words[n];
        if (w.kind == word::either) before = w.hebrew;
        if (w.kind == word::kept && is_alnum(static_cast<unsigned char>(line[w.end - 1]))) before = 0;
        if (w.kind != word::neutral) continue;
        const bool mark_key = !is_lower(static_cast<unsigned char>(line[w.begin]));
        auto touches = [&](std::size_t from, std::size_t to) { return from == to || (mark_key && no_blank(line, from, to)); };
        const bool touches_kept = (n > 0 && words[n - 1].kind == word::kept && touches(words[n - 1].end, w.begin)) ||
                                  (n + 1 < count && words[n + 1].kind == word::kept && touches(w.end, words[n + 1].begin));
        w.hebrew = static_cast<unsigned char>(!touches_kept && (before == -1 ? words[first].hebrew : before));
    }
}

void jumble_decoder::learn_words(std::string_view text) {
    std::string discarded;
    while (!text.empty()) {
        const std::size_t feed = text.find('\n');
        const std::size_t line = feed == std::string_view::npos ? text.size() : feed + 1;
        recover_line(text.substr(0, line), discarded);
        discarded.clear();
        text.remove_prefix(line);
    }
    decided_ = decided_hebrew_ = 0;
    counts_ = {};
}

void jumble_decoder::recover_line(std::string_view line, std::string& out) {
    const std::size_t start = out.size();
    out.append(line);
    words_.clear();
    split_words(line, words_);
    recover_split(line, words_.data(), words_.size(), out.data() + start);
}

namespace {

// A word that stands apart, between blanks or tags with at most a bracket, a quote or an access
// key's mark before it and marks that end a phrase after it: not a part of a path, a file name, a
// list of names or a name with a number, as gl/lib/timespec.h or gcc-12-base, which read as
// Hebrew here and there. The text of an element, as in <b>...</b>, stands apart.
bool stands_apart(std::string_view line, const jumble_decoder::word& w) {
    static constexpr byte_set opening("([{\"'_&~"), closing(")]}\"'.,;:!?");
    const auto edge = [&](std::size_t at) { return at >= line.size() || is_blank(line[at]) || line[at] == '\n' || line[at] == '\r' || line[at] == '<'; };
    std::size_t before = w.begin;
    if (before > 0 && opening.has(line[before - 1])) --before;
    std::size_t after = w.end;
    while (after < line.size() && after < w.end + 3 && closing.has(line[after])) ++after;
    return (before == 0 || is_blank(line[before - 1]) || line[before - 1] == '>') && edge(after);
}

// Two or three words joined by a slash or a hyphen, all read as Hebrew and standing apart together,
// as a time zone's name אפריקה/אבידג'אן: their listed words stand apart too. English paths and
// names join a word that does not read so, or join with other marks, and a list joins more.
class joined_words {
public:
    explicit joined_words(std::string_view line) : line_(line) {}

    // Each word in order, then none at the line's end: the listed words of the run of joined words
    // that ends before it.
    std::size_t next(const jumble_decoder::word* w) {
        using word = jumble_decoder::word;
        std::size_t found = 0;
        if (w && count_ > 0 && w->begin == end_ + 1 && (line_[end_] == '/' || line_[end_] == '-')) {
            ++count_;
        } else {
            word run;
            run.begin = begin_;
            run.end = end_;
            if (count_ >= 2 && count_ <= 3 && hebrew_ && stands_apart(line_, run)) found = listed_;
            begin_ = w ? w->begin : 0;
            count_ = 1;
            hebrew_ = true;
            listed_ = 0;
        }
        if (w) {
            hebrew_ &= w->kind == word::either && w->hebrew;
            listed_ += w->listed;
            end_ = w->end;
        }
        return found;
    }

private:
    std::string_view line_;
    std::size_t begin_ = 0, end_ = 0, count_ = 0, listed_ = 0;
    bool hebrew_ = true;
};

}  // namespace

void jumble_decoder::decide_split(std::string_view line, word* words, std::size_t count) {
    // How much likelier Hebrew is by the words decided so far, in single precision: it is worked
    // out for every line, and a ten-millionth of a bit decides nothing. A line without a word
    // decided leaves it as it was.
    if (decided_ != prior_after_) {
        const float odds = static_cast<float>(decided_hebrew_ + 1) / static_cast<float>(decided_ - decided_hebrew_ + 1);
        // Past the limit's odds the logarithm, rounded faithfully, lies past the limit too: most
        // lines of a long text need none.
        static_assert(file_prior_limit_bits == 6);
        constexpr float limit_odds = 64;
        prior_ = odds >= limit_odds       ? file_prior_limit_bits
                 : odds <= 1 / limit_odds ? -file_prior_limit_bits
                                          : std::clamp(double{std::log2(odds)}, -file_prior_limit_bits, file_prior_limit_bits);
        prior_after_ = decided_;
    }
    weigh_words(line, words, count, prior_);
    decide(line, words, count);
    std::size_t counted = 0, hebrew = 0;
    for (const word& w : std::span(words, count)) {
        // A name or a placeholder is a word that stays as it is: it counts against "every word".
        const bool placeholder = w.kind == word::kept && is_alnum(static_cast<unsigned char>(line[w.begin]));
        if (w.kind == word::either) {
            ++decided_;
            decided_hebrew_ += w.hebrew;
            remember_reading(w);
        }
        if (w.kind == word::either || placeholder) {
            ++counted;
            hebrew += w.hebrew;
        }
    }
    // The names of a line of English, as gitg in "Start gitg with the commit activity", are Latin
    // in Hebrew lines too.
    if (hebrew == 0 && counted >= english_line_words)
        for (const word& w : std::span(words, count))
            if (w.latin_name == a_name || (w.latin_name == name_unknown && is_latin_name(line, w))) remember_names(line, w);
    if (counting_) count_line(line, std::span(words, count), counted, hebrew);
}

void jumble_decoder::put_hebrew(std::string_view line, const word* words, std::size_t count, char* recovered) const {
    // Held here: a store of a byte might change the decoder, which would then be read again.
    const byte_map& as_hebrew = reading_.as_hebrew;
    const auto* bytes = reinterpret_cast<const unsigned char*>(line.data());
    for (const word& w : std::span(words, count)) {
        if (!w.hebrew) continue;
        const std::size_t end = w.end - (w.mark_at_end ? 1 : 0);
        for (std::size_t i = w.begin; i < end; ++i) recovered[i] = static_cast<char>(as_hebrew(bytes[i]));
    }
}

void jumble_decoder::count_line(std::string_view line, std::span<const word> words, std::size_t counted, std::size_t hebrew) {
    std::size_t listed = 0, listed_apart = 0;
    joined_words joined(line);
    for (const word& w : words) {
        listed_apart += joined.next(&w);
        if (w.kind != word::either || !w.hebrew || !w.listed) continue;
        ++listed;
        listed_apart += stands_apart(line, w);
    }
    listed_apart += joined.next(nullptr);
    counts_.words += counted;
    counts_.hebrew += hebrew;
    counts_.listed += listed;
    counts_.listed_apart += listed_apart;
    counts_.lines += counted > 0;
    counts_.hebrew_lines += listed_apart >= 2 && 2 * hebrew >= counted;
    counts_.long_hebrew_lines += listed_apart >= 4 && 2 * hebrew >= counted;
}


// The names in lower case of a word kept as a file name, an extension, a path, an address or a
// call, as in image.png, /usr/bin/gitg or printf(), or of one in a line of English, are Latin
// where they stand in Hebrew too; not one beside a digit, as a Hebrew word may stand.
void jumble_decoder::remember_names(std::string_view line, const word& w) {
    for (std::size_t i = w.begin; i < w.end;) {
        if (!is_lower(static_cast<unsigned char>(line[i]))) {
            ++i;
            continue;
        }
        std::size_t j = i;
        std::uint64_t fingerprint = fingerprint_basis;
        while (j < w.end && is_lower(static_cast<unsigned char>(line[j]))) fingerprint = fingerprint_step(fingerprint, line[j++]);
        const unsigned char before = i > 0 ? line[i - 1] : ' ', after = j < line.size() ? line[j] : ' ';
        if (j - i > 2 && !is_digit(before) && !is_digit(after)) remember_latin(line.substr(i, j - i), fingerprint);
        i = j;
    }
}

// A name the text has also written with capitals, as PNG beside png, is a Latin one: no Hebrew
// word has capitals in either coding; so is one it has kept in lower case, unless it is a Hebrew
// word. What is found for a name is kept for the next time the text writes it.
void jumble_decoder::remember_latin(std::string_view text, std::uint64_t fingerprint) {
    if (!known_.made()) take_tables();
    const std::size_t place = fingerprint & (latin_known_words - 1);
    latin_word known = latin_known_[place];
    const std::uint32_t tag = tag_of(fingerprint);
    if (known.fingerprint != tag) {
        const auto [at, as] = latin_slot(text);
        known = {tag, static_cast<std::uint32_t>(at), as};
        latin_known_.write(place) = known;
    }
    if (known.seen_as != 0 && latin_seen_[known.seen_at] != known.seen_as) latin_seen_.write(known.seen_at) = known.seen_as;
}

// Where the word goes in latin_seen_, and what it puts there; 0 for a word that goes nowhere.
std::pair<std::size_t, std::uint32_t> jumble_decoder::latin_slot(std::string_view text) {
    std::uint64_t h = fingerprint_basis;
    latin_.clear();
    bool capitals = false;
    for (unsigned char c : text) {
        capitals = capitals || is_upper(c);
        const unsigned char lower = is_upper(c) ? c + ('a' - 'A') : c;
        h = fingerprint_step(h, lower);
        latin_.push_back(static_cast<char>(lower));
    }
    const std::pair<std::size_t, std::uint32_t> nowhere = {0, 0};
    // An English word such as "To" says nothing of "to", which may be Hebrew typed in English mode.
    if (english_listed(latin_)) return nowhere;
    // A name in lower case may be Hebrew words run together, as in "dweau.dfd" for הקובץ.הזה.
    if (!capitals && reads_as_hebrew_word(reading_, visual_, latin_)) return nowhere;
    return {h & (latin_seen_places - 1), tag_of(h)};
}

bool jumble_decoder::seen_latin(std::uint64_t fingerprint) const {
    return latin_seen_[fingerprint & (latin_seen_places - 1)] == tag_of(fingerprint);
}

// Kept apart from weight_of, so that a word found in the cache costs little more than the look.
// The word goes in the first way of its set.
const jumble_decoder::known_word& jumble_decoder::learn(std::string_view text, std::uint64_t h) {
    weighed_letters* const kept = letters_reading_ != 0 ? weighed_.get() : nullptr;
    const weighed_letters::weight* weighed = kept ? kept->find(letters_reading_, text, h) : nullptr;
    weighed_letters::weight w;
    if (weighed) {
        w = *weighed;
    } else {
        latin_.clear();
        for (char c : text)
            if (!access_key_marks.has(static_cast<unsigned char>(c))) latin_.push_back(c);
        scratch_.clear();
        for (unsigned char c : latin_) scratch_.push_back(static_cast<char>(reading_.as_hebrew(c)));
        if (visual_) std::reverse(scratch_.begin(), scratch_.end());
        // Kept in sixteenths of a bit, in 16 bits.
        const double gain = std::clamp(letters_gain(latin_, scratch_, grave_is_letter_, w.listed), -2000.0, 2000.0);
        w.sixteenths = static_cast<std::int16_t>(std::lround(gain * 16));
        if (kept) kept->keep(letters_reading_, text, h, w);
    }
    const known_word k = {.fingerprint = tag_of(h),
                          .hebrew_gain = w.sixteenths,
                          .listed = w.listed,
                          .latin_name = w.latin_name};
    // The word weighed longest ago makes room.
    std::array<known_word, known_ways>& ways = known_.write(known_set_of(h)).ways;
    std::move_backward(ways.begin(), ways.end() - 1, ways.end());
    ways[0] = k;
    return ways[0];
}

}  // namespace zefta
