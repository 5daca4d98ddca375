#include "convert/guess/mojibake.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "convert/guess/costs.h"
#include "convert/maps/code_pages.h"
#include "convert/utf8/utf8.h"
#include "convert/guess/word_model.h"
#include "convert/guess/text_lines.h"

namespace zefta {
namespace {

// From the character that a misreading gave back to its byte, -1 for none. The characters of
// the Latin codings lie below U+0800, where two bytes of UTF-8 write them, or among the signs at
// U+2000-U+25FF, whose UTF-8 starts E2 80-97: so a character is found without a search.
constexpr char32_t first_sign = 0x2000, past_signs = 0x2600;

struct inverse {
    std::array<std::int16_t, 0x800> low;
    std::array<std::int16_t, past_signs - first_sign> signs;
};

template <std::size_t count>
constexpr inverse make_inverse(const std::array<code_page_data::byte_character, count>& upper, bool passes_through) {
    inverse inv{};
    inv.low.fill(-1);
    inv.signs.fill(-1);
    for (int b = 0; b < 128; ++b) inv.low[b] = static_cast<std::int16_t>(b);
    // Decoders commonly pass a byte that the coding leaves undefined through as U+0080-U+00FF,
    // and Latin-1 does so with every byte.
    if (passes_through)
        for (int b = 128; b < 256; ++b) inv.low[b] = static_cast<std::int16_t>(b);
    for (const auto& [byte, code_point] : upper) {
        // at(): a character that the inverse cannot hold stops the build.
        if (code_point < inv.low.size()) inv.low[code_point] = byte;
        else inv.signs.at(code_point - first_sign) = byte;
    }
    return inv;
}

// windows-1252 and Latin-1 agree but on 0x80-0x9F, where each gives characters that the other
// never does: one inverse undoes both.
constexpr inverse latin_inverse = make_inverse(code_page_data::windows_1252, true);
constexpr inverse pc_inverse = make_inverse(code_page_data::code_page_437, false);

constexpr bool undefined_in_1252(char32_t c) { return c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D; }

// What a text shows of the two Latin misreadings.
struct evidence {
    bool windows_only = false, latin_1_only = false;
};

// Ill-formed UTF-8 and characters of no byte alike end the undoing: only well-formed two-byte
// forms and the signs' three-byte ones are looked up, and they cannot be overlong. Each byte goes
// to put, which may refuse it. watch: seen is kept, at a cost that the lines undone for output
// need not pay.
template <bool watch, class Put>
bool undo_each(const inverse& inv, std::string_view line, Put&& put, evidence& seen) {
    const auto* p = reinterpret_cast<const unsigned char*>(line.data());
    const auto* const end = p + line.size();
    while (p != end) {
        const unsigned char lead = *p;
        if (lead < 0x80) {
            if (!put(lead)) return false;
            ++p;
            continue;
        }
        char32_t c;
        int b;
        if (lead >= 0xC2 && lead <= 0xDF && end - p >= 2 && (p[1] & 0xC0) == 0x80) {
            c = static_cast<char32_t>((lead & 0x1F) << 6 | (p[1] & 0x3F));
            b = inv.low[c];
            p += 2;
        } else if (lead == 0xE2 && end - p >= 3 && p[1] <= 0x97 && (p[1] & 0xC0) == 0x80 && (p[2] & 0xC0) == 0x80) {
            c = static_cast<char32_t>(0x2000 | (p[1] & 0x3F) << 6 | (p[2] & 0x3F));
            b = inv.signs[c - first_sign];
            p += 3;
        } else {
            return false;
        }
        if (b < 0) return false;
        if constexpr (watch) {
            seen.windows_only |= c >= 256;
            seen.latin_1_only |= c >= 0x80 && c < 0xA0 && !undefined_in_1252(c);
        }
        if (!put(static_cast<unsigned char>(b))) return false;
    }
    return true;
}

// Two misreadings undone in one pass: the outer one's bytes are taken as the inner one's
// characters ask for them.
template <class Put>
bool undo_twice(const inverse& outer, const inverse& inner, std::string_view line, Put&& put) {
    const auto* p = reinterpret_cast<const unsigned char*>(line.data());
    const auto* const end = p + line.size();
    // The outer byte at p, -1 for none or for the end.
    auto next = [&]() -> int {
        if (p == end) return -1;
        const unsigned char lead = *p;
        if (lead < 0x80) return ++p, lead;
        if (lead >= 0xC2 && lead <= 0xDF && end - p >= 2 && (p[1] & 0xC0) == 0x80) {
            const int b = outer.low[static_cast<std::size_t>((lead & 0x1F) << 6 | (p[1] & 0x3F))];
            p += 2;
            return b;
        }
        if (lead == 0xE2 && end - p >= 3 && p[1] <= 0x97 && (p[1] & 0xC0) == 0x80 && (p[2] & 0xC0) == 0x80) {
            const int b = outer.signs[static_cast<std::size_t>((p[1] & 0x3F) << 6 | (p[2] & 0x3F))];
            p += 3;
            return b;
        }
        return -1;
    };
    while (p != end) {
        const int lead = next();
        if (lead < 0x80) {
            if (lead < 0 || !put(static_cast<unsigned char>(lead))) return false;
            continue;
        }
        int b;
        if (lead >= 0xC2 && lead <= 0xDF) {
            const int second = next();
            if (second < 0 || (second & 0xC0) != 0x80) return false;
            b = inner.low[static_cast<std::size_t>((lead & 0x1F) << 6 | (second & 0x3F))];
        } else if (lead == 0xE2) {
            const int second = next();
            if (second < 0x80 || second > 0x97) return false;
            const int third = next();
            if (third < 0 || (third & 0xC0) != 0x80) return false;
            b = inner.signs[static_cast<std::size_t>((second & 0x3F) << 6 | (third & 0x3F))];
        } else {
            return false;
        }
        if (b < 0 || !put(static_cast<unsigned char>(b))) return false;
    }
    return true;
}

bool undo(const inverse& inv, std::string_view line, std::string& bytes, evidence* seen) {
    bytes.resize(line.size());
    auto* const start = reinterpret_cast<unsigned char*>(bytes.data());
    auto* out = start;
    auto put = [&](unsigned char b) { return *out++ = b, true; };
    evidence ignored;
    const bool undone = seen ? undo_each<true>(inv, line, put, *seen) : undo_each<false>(inv, line, put, ignored);
    bytes.resize(static_cast<std::size_t>(out - start));
    return undone;
}

const inverse& inverse_of(misreading m) { return m == misreading::code_page_437 ? pc_inverse : latin_inverse; }

const code_page* page_of(hebrew_coding coding) {
    switch (coding) {
        case hebrew_coding::iso: return &iso_8859_8;
        case hebrew_coding::windows: return &windows_1255;
        case hebrew_coding::pc: return &code_page_862;
        default: return nullptr;
    }
}

bool takes(hebrew_coding coding, std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    if (const code_page* page = page_of(coding))
        return std::none_of(p, p + bytes.size(), [&](unsigned char b) { return page->to_unicode[b] == no_character; });
    for (std::size_t i = 0; i < bytes.size();) {
        if (p[i] < 0x80) {
            ++i;
        } else if (p[i] >= 0xC2 && p[i] <= 0xDF && i + 1 < bytes.size() && (p[i + 1] & 0xC0) == 0x80) {
            i += 2;  // the common case, Hebrew letters among them, without the full decoder
        } else {
            const utf8_char c = decode_utf8(p + i, bytes.size() - i);
            if (c.code_point == ill_formed || c.code_point == cut_short) return false;
            i += c.length;
        }
    }
    return true;
}

// Hebrew words of two letters or more, and of them the listed ones (either way round, for visual
// order); a run that touches a Latin letter is no word, as an accented letter misread in French.
struct hebrew_words {
    std::size_t runs = 0, clean = 0, listed = 0;  // clean: touching no Latin letter
    std::size_t letters = 0;                      // of the clean runs, with what they weigh
    double bits = 0;
    std::size_t all_letters = 0, marks = 0, stray_marks = 0;  // stray: after no letter
    // Most words are listed: misread Latin text gives a stray run now and then, seldom a word
    // apart. One word is enough, as in a list of English names with one translated, where the
    // letters do not speak against it. Or else the letters read as Hebrew, all but a few runs clean.
    bool hold_hebrew() const {
        const bool listed_words = listed >= 1 && listed * 2 >= runs && bits <= misread_most_letter_bits * static_cast<double>(letters);
        return points_follow_letters() && (listed_words || (letter_like() && clean * 10 >= runs * 9));
    }
    // A point follows a letter, and even pointed text has about one to a letter: Cyrillic or Arabic
    // misread as windows-1255 gives points for letters, many at a word's start.
    bool points_follow_letters() const { return marks <= 2 * all_letters && stray_marks * 20 <= all_letters; }
    bool letter_like() const { return letters >= misread_letters && bits <= misread_letter_bits * static_cast<double>(letters); }
    // The likelier Hebrew of two readings; the letters speak before the list, which a wrong
    // reading also hits now and then.
    bool better_than(const hebrew_words& other) const {
        if (letter_like() != other.letter_like()) return letter_like();
        if (letters && other.letters && bits / static_cast<double>(letters) != other.bits / static_cast<double>(other.letters))
            return bits / static_cast<double>(letters) < other.bits / static_cast<double>(other.letters);
        return listed > other.listed;
    }
};

hebrew_words count_words(std::string_view bytes, hebrew_coding coding) {
    hebrew_words w;
    const code_page* page = page_of(coding);
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    std::string run, backwards;
    bool glued = false;
    auto end_run = [&] {
        if (run.size() >= 2) {
            ++w.runs;
            w.clean += !glued;
            backwards.assign(run.rbegin(), run.rend());
            w.listed += !glued && (hebrew_listed(run) != listed::no || hebrew_listed(backwards) != listed::no);
            if (!glued) {
                w.letters += run.size();
                w.bits += std::min(hebrew_letter_bits(run), hebrew_letter_bits(backwards));
            }
        }
        run.clear();
    };
    for (std::size_t i = 0; i < bytes.size();) {
        char32_t c = p[i];
        std::size_t length = 1;
        if (c >= 0x80) {
            if (page) {
                c = page->to_unicode[c];
            } else {
                const utf8_char u = decode_utf8(p + i, bytes.size() - i);
                c = u.code_point;
                length = u.length;
            }
        }
        i += length;
        const bool latin = (c < 0x80 && ((c | 0x20) >= 'a' && (c | 0x20) <= 'z')) || (c >= 0xC0 && c < 0x250 && c != 0xD7 && c != 0xF7);
        if (c >= first_hebrew_letter && c < first_hebrew_letter + letter_count) {
            run.push_back(static_cast<char>(letter_table[0].iso + (c - first_hebrew_letter)));
            ++w.all_letters;
        } else if (is_hebrew_mark(c)) {
            ++w.marks;
            w.stray_marks += run.empty();
        } else {
            if (latin && !run.empty()) glued = true;
            end_run();
            glued = latin;
        }
    }
    end_run();
    return w;
}

bool misread_coding(hebrew_coding coding) { return coding == hebrew_coding::utf8 || page_of(coding); }

struct found {
    text_kind kind;
    hebrew_words words;
    std::size_t untaken;  // bytes that the coding does not take: the right reading gives few
    bool better_than(const found& other) const {
        return untaken != other.untaken ? untaken < other.untaken : words.better_than(other.words);
    }
};

std::size_t count_untaken(std::string_view bytes, hebrew_coding coding) {
    const code_page* page = page_of(coding);
    if (!page) return 0;
    return static_cast<std::size_t>(std::count_if(bytes.begin(), bytes.end(), [&](char b) { return page->to_unicode[static_cast<unsigned char>(b)] == no_character; }));
}

// Undoes each line that undoes; the rest are left out of the judgement. False where none
// changes, or where most lines that could have been misread do not undo: then a few that undo
// by chance, as Cyrillic misread may, speak for none.
bool undo_lines(const inverse& inv, std::string_view text, std::string& undone, evidence& seen) {
    undone.clear();
    std::string line;
    bool changed = false;
    std::size_t misread = 0, undid = 0;  // lines outside ASCII, and of them those undone
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view in = line_at(text, at);
        evidence line_seen;
        const bool high = std::any_of(in.begin(), in.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
        misread += high;
        if (undo(inv, in, line, &line_seen)) {
            undid += high;
            changed |= line.size() != in.size();
            undone += line;
            seen.windows_only |= line_seen.windows_only;
            seen.latin_1_only |= line_seen.latin_1_only;
        }
        at += in.size();
    }
    return changed && undid * 2 > misread;
}

std::optional<found> find_mojibake(std::string_view text, int depth) {
    if (std::none_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) return {};
    std::optional<found> best;
    std::string undone;
    for (const misreading reading : {misreading::latin_1_or_1252, misreading::code_page_437}) {
        evidence seen;
        if (!undo_lines(inverse_of(reading), text, undone, seen)) continue;
        misreading named = reading;
        if (reading != misreading::code_page_437 && seen.windows_only) named = misreading::windows_1252;
        else if (reading != misreading::code_page_437 && seen.latin_1_only) named = misreading::latin_1;
        std::optional<found> here;
        // Cheap first: the letters of any coding, before the coding is judged.
        const bool letters = count_words(undone, hebrew_coding::utf8).clean > 0 ||
                             count_words(undone, hebrew_coding::windows).hold_hebrew() ||
                             count_words(undone, hebrew_coding::pc).hold_hebrew();
        if (letters) {
            text_kind kind = find_text_kind(undone);
            const hebrew_words w = count_words(undone, kind.coding);
            // Latin misread gives bytes that are seldom UTF-8 at all, and never Hebrew letters.
            const bool hebrew = kind.coding == hebrew_coding::utf8 ? w.clean > 0 : w.hold_hebrew();
            if (misread_coding(kind.coding) && hebrew) {
                kind.misread[0] = named;
                here = found{kind, w, count_untaken(undone, kind.coding)};
            }
        }
        if (!here && depth == 0) {
            here = find_mojibake(undone, depth + 1);
            if (here) here->kind.misread[1] = named;
        }
        if (here && (!best || here->better_than(*best))) best = here;
    }
    return best;
}

// Accented Latin letters inside words, in UTF-8 or in Latin-1: Hebrew read word by word is
// ASCII and comes with none.
bool accented_words(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    auto ascii_letter = [&](std::size_t at) { return at < text.size() && ((p[at] | 0x20) >= 'a' && (p[at] | 0x20) <= 'z'); };
    std::size_t found = 0;
    for (std::size_t i = 1; i < text.size() && found < 2; ++i) {
        if (p[i] < 0xC0 || p[i] == 0xD7 || p[i] == 0xF7 || !ascii_letter(i - 1)) continue;
        const utf8_char c = decode_utf8(p + i, text.size() - i);
        const bool utf8 = c.code_point != ill_formed && c.code_point != cut_short && c.length > 1;
        if (utf8 ? c.code_point >= 0xC0 && c.code_point < 0x250 && c.code_point != 0xD7 && c.code_point != 0xF7
                 : ascii_letter(i + 1))
            ++found;
    }
    return found >= 2;
}

}  // namespace

text_kind find_any_kind(std::string_view from_start, bool late, learned_start* learned) {
    const text_kind kind = find_text_kind(from_start, late, learned);
    if (kind.coding != hebrew_coding::none) {
        // Accented Latin in Latin-1 reads as letters of ISO Hebrew, though never as a word apart.
        const hebrew_words w = page_of(kind.coding) ? count_words(from_start, kind.coding) : hebrew_words{};
        const bool jumble = kind.coding == hebrew_coding::seven_bit || kind.coding == hebrew_coding::keyboard;
        if ((w.runs > 0 && w.clean == 0) || (jumble && accented_words(from_start)))
            return {hebrew_coding::none, text_order::logical, kind.words, 0};
        return kind;
    }
    if (late) return kind;
    const std::optional<found> misread = find_mojibake(from_start, 0);
    return misread ? misread->kind : kind;
}

bool undo_misreadings(const text_kind& kind, std::string_view line, std::string& bytes, std::string& scratch) {
    if (kind.misread[1] != misreading::none) {
        bytes.resize(line.size());
        auto* const start = reinterpret_cast<unsigned char*>(bytes.data());
        auto* out = start;
        // UTF-8 of two bytes is checked on the way, as most is; a longer form by takes() after.
        int owed = 0;
        const bool utf8 = kind.coding == hebrew_coding::utf8;
        bool longer = !utf8;
        auto put = [&](unsigned char b) {
            *out++ = b;
            if (!utf8) return true;
            if (owed) return (b & 0xC0) == 0x80 && (--owed, true);
            if (b >= 0xC2 && b <= 0xDF) owed = 1;
            else longer |= b >= 0x80;
            return true;
        };
        const bool undone = undo_twice(inverse_of(kind.misread[1]), inverse_of(kind.misread[0]), line, put) && !owed;
        bytes.resize(static_cast<std::size_t>(out - start));
        return undone && (!longer || takes(kind.coding, bytes));
    }
    std::string_view in = line;
    for (int n = 1; n >= 0; --n) {
        if (kind.misread[n] == misreading::none) continue;
        if (!undo(inverse_of(kind.misread[n]), in, scratch, nullptr)) return false;
        bytes.swap(scratch);
        in = bytes;
    }
    return takes(kind.coding, bytes);
}

}  // namespace zefta
