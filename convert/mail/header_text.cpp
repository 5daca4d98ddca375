#include "convert/mail/header_text.h"

#include <algorithm>
#include <vector>

#include "convert/logical/visual_to_logical.h"
#include "convert/mail/encoded_words.h"
#include "convert/mail/mail_charsets.h"
#include "convert/mail/mime_headers.h"
#include "convert/guess/guess_text.h"
#include "convert/mail/part_kind.h"

namespace zefta {
namespace {

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool past_ascii(char c) { return static_cast<unsigned char>(c) >= 0x80; }

// A stretch of the field's value to be read whole: encoded words side by side, or raw words.
struct stretch {
    std::size_t start, end;
    std::string bytes;
    named_kind says;
    bool utf8_words;  // encoded words in UTF-8 already: kept when their text stays the same
};

// Runs of encoded words in one charset with only blanks and folds between them, whose text
// joins without those blanks.
void add_encoded_words(std::string_view value, std::vector<stretch>& stretches) {
    std::size_t from = 0;
    while (std::optional<encoded_word> word = next_encoded_word(value, from)) {
        const mail_charset charset = charset_named(word->charset);
        stretch s{word->start, word->start + word->length, word->bytes, charset.says,
                  charset.says.coding == hebrew_coding::utf8};
        from = s.end;
        while (std::optional<encoded_word> next = next_encoded_word(value, from)) {
            bool apart = false;
            for (std::size_t i = from; i < next->start; ++i) apart |= !is_space(value[i]);
            if (apart || !same_name(next->charset, word->charset)) break;
            s.bytes += next->bytes;
            s.end = from = next->start + next->length;
        }
        // A charset unknown here is left as it is.
        if (charset.known) stretches.push_back(std::move(s));
    }
}

// Runs of words that hold bytes past ASCII, between the encoded words, without the quotes and
// brackets at their ends that are the field's own.
void add_raw_words(std::string_view value, std::size_t start, std::size_t end, std::vector<stretch>& found) {
    auto own = [](char c) { return c == '"' || c == '(' || c == ')' || c == '<' || c == '>' || c == ',' || c == ';'; };
    std::size_t i = start;
    while (i < end) {
        while (i < end && is_space(value[i])) ++i;
        std::size_t word_end = i;
        bool eight_bit = false;
        while (word_end < end && !is_space(value[word_end])) eight_bit |= past_ascii(value[word_end++]);
        if (!eight_bit) {
            i = word_end;
            continue;
        }
        std::size_t run_end = word_end;
        for (std::size_t next = word_end;;) {
            while (next < end && (value[next] == ' ' || value[next] == '\t')) ++next;
            std::size_t next_end = next;
            bool next_eight_bit = false;
            while (next_end < end && !is_space(value[next_end])) next_eight_bit |= past_ascii(value[next_end++]);
            if (!next_eight_bit || next == next_end) break;
            run_end = next = next_end;
        }
        std::size_t run_start = i;
        while (run_start < run_end && own(value[run_start])) ++run_start;
        while (run_end > run_start && own(value[run_end - 1])) --run_end;
        const std::string_view bytes = value.substr(run_start, run_end - run_start);
        const bool utf8 = is_utf8(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        found.push_back({run_start, run_end, std::string(bytes), utf8 ? named_kind{hebrew_coding::utf8, {}} : named_kind{}, false});
        i = std::max(word_end, run_end);
    }
}

}  // namespace

named_kind over(const named_kind& user, const named_kind& says) {
    return {user.coding ? user.coding : says.coding, user.order ? user.order : says.order};
}

std::optional<std::string> field_in_utf8(std::string_view raw_field, std::string_view eol, const named_kind& user) {
    const std::size_t colon = raw_field.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    // Most fields hold neither an encoded word nor a byte past ASCII.
    bool eight_bit = false;
    for (const char c : raw_field) eight_bit |= past_ascii(c);
    if (!eight_bit && raw_field.find("=?") == std::string_view::npos) return std::nullopt;
    const std::string_view value = raw_field.substr(colon + 1);
    std::vector<stretch> words, stretches;
    add_encoded_words(value, words);
    std::size_t gap = 0;
    for (stretch& w : words) {
        add_raw_words(value, gap, w.start, stretches);
        gap = w.end;
        stretches.push_back(std::move(w));
    }
    add_raw_words(value, gap, value.size(), stretches);
    std::string out(raw_field.substr(0, colon + 1));
    std::size_t copied = 0;
    bool changed = false;
    for (const stretch& s : stretches) {
        const named_kind named = over(user, contradicts(s.says, s.bytes) ? named_kind{} : s.says);
        const std::string text = recover_text(s.bytes, named);
        if (!holds_hebrew(text) || (s.utf8_words && text == s.bytes)) continue;
        out.append(value.substr(copied, s.start - copied)).append(utf8_encoded_words(text, eol));
        copied = s.end;
        changed = true;
    }
    if (!changed) return std::nullopt;
    return out.append(value.substr(copied));
}

}  // namespace zefta
