#include "convert/guess/guess_text.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "convert/maps/code_pages.h"
#include "convert/guess/costs.h"
#include "convert/guess/guess_input.h"
#include "convert/guess/line_source.h"
#include "convert/guess/mojibake.h"
#include "convert/mail/mail_stream.h"
#include "convert/guess/named_kind.h"
#include "convert/guess/pdf_order.h"
#include "convert/guess/text_kind.h"
#include "convert/guess/typed_english.h"
#include "convert/utf8/utf8_kernel.h"
#include "convert/utf8/utf8_repair.h"
#include "convert/logical/logical_kernel.h"
#include "convert/logical/logical_lines.h"
#include "convert/guess/split_ahead.h"
#include "convert/guess/word_decision.h"

namespace zefta {
namespace {

// ISO 8859-8 with the PC letters at 128-154 as well: PC and ISO letters mixed in one file.
constexpr std::size_t iso_others_above_pc = [] {
    std::size_t n = 0;
    for (const auto& o : code_page_data::iso_8859_8) n += o.byte > letter_table[letter_count - 1].pc;
    return n;
}();
constexpr auto pc_and_iso_others = [] {
    std::array<code_page_data::byte_character, iso_others_above_pc + letter_count> others{};
    std::size_t at = 0;
    for (const auto& o : code_page_data::iso_8859_8)
        if (o.byte > letter_table[letter_count - 1].pc) others[at++] = o;
    for (std::size_t n = 0; n < letter_count; ++n)
        others[at++] = {letter_table[n].pc, first_hebrew_letter + static_cast<char32_t>(n)};
    return others;
}();
constexpr code_page pc_and_iso = make_code_page(&letter::iso, pc_and_iso_others);

const code_page& page_of(hebrew_coding coding) {
    switch (coding) {
        case hebrew_coding::windows: return windows_1255;
        case hebrew_coding::pc: return code_page_862;
        case hebrew_coding::pc_and_iso: return pc_and_iso;
        default: return iso_8859_8;
    }
}

// Output gathered into writes of about a block; room is handed out without being cleared.
class output_buffer {
public:
    explicit output_buffer(text_stream& s) : stream_(s) {}
    ~output_buffer() { flush(); }
    // Room for n bytes at the end; put() says how many were used.
    unsigned char* room(std::size_t n) {
        if (used_ + n > capacity_) {
            flush();
            if (n > capacity_) data_ = std::unique_ptr<unsigned char[]>(new unsigned char[capacity_ = n]);
        }
        unsigned char* at = data_.get() + used_;
        used_ += n;
        return at;
    }
    void put(unsigned char* start, std::size_t used) { used_ = static_cast<std::size_t>(start - data_.get()) + used; }
    void append(std::string_view s) { std::memcpy(room(s.size()), s.data(), s.size()); }
    void flush() {
        write_output(stream_, data_.get(), used_);
        used_ = 0;
    }
    void flush_if_full() {
        if (used_ >= block_size) flush();
    }

    reorder_scratch scratch;  // for lines put in logical order

private:
    text_stream& stream_;
    std::size_t capacity_ = 4 * block_size, used_ = 0;
    std::unique_ptr<unsigned char[]> data_{new unsigned char[capacity_]};  // not cleared
};

const unsigned char* bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }

void to_utf8_text(const utf8_kernel& kernel, std::string_view text, output_buffer& out) {
    conversion_faults ignored;
    unsigned char* at = out.room(3 * text.size() + utf8_slack);
    out.put(at, to_utf8(kernel, bytes(text), text.size(), at, ignored, 0));
}

// Copies stretches of the length of the look-ahead, each ended at a line end, until one of
// them holds Hebrew: a file may start with English and turn to Hebrew later. Past the first,
// a stretch needs more than a name or a phrase to turn the file to Hebrew.
// A text with no Hebrew at all is judged by its start, as G judges it. What the judgement learned
// of the start holds for a text found Hebrew there.
text_kind copy_until_hebrew(line_source& src, output_buffer& out, const named_kind& named, learned_start& learned) {
    text_kind first;
    for (bool late = false;; late = true) {
        std::string_view ahead = src.look_ahead(look_ahead_size);
        if (ahead.empty()) return first;
        text_kind kind = find_any_kind(ahead, late, late ? nullptr : &learned);
        if (!late) first = kind;
        if (kind.coding != hebrew_coding::none || (!late && find_typed_english(kind, ahead, named))) return kind;
        learned = learned_start();
        const std::size_t feed = ahead.rfind('\n');
        if (ahead.size() == look_ahead_size && feed != std::string_view::npos) ahead = ahead.substr(0, feed + 1);
        out.append(src.take(ahead.size()));
        out.flush_if_full();
    }
}

void repair_stream(line_source& src, output_buffer& out) {
    std::string carry;  // the start of a character that the block cut short
    while (true) {
        const std::string_view block = src.next_block();
        carry.append(block);
        std::size_t written;
        unsigned char* at = out.room(3 * carry.size());
        const std::size_t read = repair_utf8(bytes(carry), carry.size(), block.empty(), at, &written);
        out.put(at, written);
        out.flush_if_full();
        carry.erase(0, read);
        if (block.empty()) return;
    }
}

void eight_bit_stream(line_source& src, const code_page& page, output_buffer& out) {
    const utf8_kernel kernel = prepare_utf8_kernel(page);
    while (true) {
        const std::string_view block = src.next_block();
        if (block.empty()) return;
        to_utf8_text(kernel, block, out);
        out.flush_if_full();
    }
}

void put_logical(const std::string& visual_line, output_buffer& out) {
    unsigned char* at = out.room(visual_line.size());
    logical_line(bytes(visual_line), visual_line.size(), at, out.scratch);
}

// A line in visual order, or in one of a PDF's, made UTF-8, then put in logical order: the way for any line.
void visual_line(const utf8_kernel& kernel, bool utf8, text_order order, std::string_view in, std::string& line,
                 pdf_line_room& room, output_buffer& out) {
    line.clear();
    if (utf8) {
        line.resize(3 * in.size());
        std::size_t written;
        repair_utf8(bytes(in), in.size(), true, reinterpret_cast<unsigned char*>(line.data()), &written);
        line.resize(written);
    } else {
        conversion_faults ignored;
        line.resize(3 * in.size() + utf8_slack);
        line.resize(to_utf8(kernel, bytes(in), in.size(), reinterpret_cast<unsigned char*>(line.data()), ignored, 0));
    }
    if (order == text_order::visual) return put_logical(line, out);
    char* at = reinterpret_cast<char*>(out.room(line.size()));
    put_pdf_line(line, order, at, room);
}

// The length of the stretch at the start of p without a byte that odd(b), which gives 0 or 1.
template <class Odd>
std::size_t without_odd(const unsigned char* p, std::size_t n, Odd odd) {
    std::size_t i = 0;
    for (; i + 32 <= n; i += 32) {  // a loop the compiler makes a vector one
        unsigned char any = 0;
        for (std::size_t k = 0; k < 32; ++k) any |= odd(p[i + k]);
        if (any) break;
    }
    while (i < n && !odd(p[i])) ++i;
    return i;
}

// The bytes of an 8-bit line that mode l reorders as their characters would be in UTF-8: ASCII
// and the coding's letters. Those letters all sit on one side of 0xC0, so that no such line reads
// as UTF-8 to l. Returns the length of the stretch of them at the start of p.
std::size_t reordered_alike(const code_page& page, const unsigned char* p, std::size_t n) {
    const unsigned char first = letter_table[0].*page.letters;
    return without_odd(p, n, [first](unsigned char b) {
        return static_cast<unsigned char>((b >> 7) & (static_cast<unsigned char>(b - first) >= letter_count));
    });
}

// The same for UTF-8: the length of the stretch of ASCII and letters at the start of p. In valid
// UTF-8 a byte of 0x90-0xAA after 0xD7 alone is a letter's, so that the bytes tell it.
std::size_t utf8_letters_alike(const unsigned char* p, std::size_t n) {
    constexpr unsigned char lead = 0xD7, first = 0x90, last = 0xAA;
    static_assert((0xC0 | first_hebrew_letter >> 6) == lead && (0x80 | (first_hebrew_letter & 0x3F)) == first &&
                  (0x80 | ((first_hebrew_letter + letter_count - 1) & 0x3F)) == last);
    return without_odd(p, n, [](unsigned char b) {
        return static_cast<unsigned char>((b >> 7) & (b != lead) & (static_cast<unsigned char>(b - first) > last - first));
    });
}

// Lines in visual order, or in one of a PDF's, into logical UTF-8. Whole lines of ASCII and the
// coding's letters alone are put in logical order a stretch at a time, as l puts ISO or PC Hebrew
// (UTF-8 made ISO Hebrew first; for a PDF's orders PC Hebrew too), and then made UTF-8; any other
// line goes by visual_line.
class visual_lines {
public:
    explicit visual_lines(hebrew_coding coding, text_order order = text_order::visual)
        : utf8_(coding == hebrew_coding::utf8), order_(order), page_(page_of(coding)),
          to_iso_(utf8_ || (order != text_order::visual && page_.letters == &letter::pc)), kernel_(prepare_utf8_kernel(page_)),
          iso_kernel_(prepare_utf8_kernel(iso_8859_8)) {}

    // text[0, n) holds whole lines; after the last line feed, if any, a line with none.
    void put(const unsigned char* text, std::size_t n, output_buffer& out) {
        std::size_t whole = n;
        while (whole > 0 && text[whole - 1] != '\n') --whole;
        if (logical_.size() < whole) logical_.resize(whole);
        if (to_iso_ && iso_.size() < whole + utf8_slack) iso_.resize(whole + utf8_slack);
        for (std::size_t at = 0; at < whole;) {
            const std::size_t odd = at + first_odd(text + at, whole - at);
            std::size_t end = odd;  // the lines before the one that holds the odd byte
            while (end > at && text[end - 1] != '\n') --end;
            put_alike(text + at, end - at, out);
            if (odd == whole) break;
            const auto* feed = static_cast<const unsigned char*>(std::memchr(text + odd, '\n', whole - odd));
            const auto line_end = static_cast<std::size_t>(feed + 1 - text);
            visual_line(kernel_, utf8_, order_, {reinterpret_cast<const char*>(text + end), line_end - end}, line_, room_, out);
            at = line_end;
        }
        if (whole < n) visual_line(kernel_, utf8_, order_, {reinterpret_cast<const char*>(text + whole), n - whole}, line_, room_, out);
    }

private:
    // The first byte past ASCII and the letters, or in UTF-8 past what is well-formed.
    std::size_t first_odd(const unsigned char* p, std::size_t n) const {
        if (!utf8_) return reordered_alike(page_, p, n);
        return well_formed_prefix(p, utf8_letters_alike(p, n));
    }

    void put_alike(const unsigned char* text, std::size_t n, output_buffer& out) {
        if (n == 0) return;
        if (utf8_) {
            conversion_faults ignored;
            n = from_utf8(iso_kernel_, text, n, true, iso_.data(), ignored, 1).written;
            text = iso_.data();
        } else if (to_iso_) {
            constexpr unsigned char pc = letter_table[0].pc, to_iso = letter_table[0].iso - pc;
            unsigned char* iso = iso_.data();
            for (std::size_t i = 0; i < n; ++i) {
                const bool letter = static_cast<unsigned char>(text[i] - pc) < letter_count;
                iso[i] = static_cast<unsigned char>(text[i] + (letter ? to_iso : 0));
            }
            text = iso_.data();
        }
        if (order_ == text_order::visual) logical_complete_lines(text, n, logical_.data(), scratch_);
        else put_pdf_iso_lines({reinterpret_cast<const char*>(text), n}, order_, reinterpret_cast<char*>(logical_.data()));
        to_utf8_text(to_iso_ ? iso_kernel_ : kernel_, {reinterpret_cast<const char*>(logical_.data()), n}, out);
    }

    bool utf8_;
    text_order order_;
    const code_page& page_;
    bool to_iso_;  // the stretches are made ISO Hebrew first
    utf8_kernel kernel_, iso_kernel_;
    reorder_scratch scratch_;
    std::vector<unsigned char> logical_, iso_;
    std::string line_;
    pdf_line_room room_;
};

void visual_stream(line_source& src, const text_kind& kind, output_buffer& out) {
    visual_lines lines(kind.coding, kind.order);
    while (true) {
        std::string_view ahead = src.look_ahead(line_source::longest_line);
        if (ahead.empty()) return;
        // A PDF's orders go by lines as next_line() cuts them.
        if (kind.order != text_order::visual) ahead = ahead.substr(0, line_source::longest_line);
        const std::size_t last_feed = ahead.rfind('\n');
        // Without a line feed, a piece of a long line or the last line.
        const std::string_view text = last_feed == std::string_view::npos ? src.next_line() : src.take(last_feed + 1);
        lines.put(bytes(text), text.size(), out);
        out.flush_if_full();
    }
}

// Each line that undoes as the misreading found is undone and read in its coding; any other is
// copied as it is.
void mojibake_stream(line_source& src, const text_kind& kind, output_buffer& out) {
    const utf8_kernel kernel = prepare_utf8_kernel(page_of(kind.coding));
    const bool visual = kind.order == text_order::visual, utf8 = kind.coding == hebrew_coding::utf8;
    std::string coded, scratch, eight_bit, line;
    std::size_t by_lines = 0;  // bytes ahead that go a line at a time: a block of them did not undo
    while (true) {
        // Whole lines a block at a time where they all undo, as most do, with less work a line.
        std::string_view in;
        bool undone = false;
        if (!visual && by_lines == 0) {
            const std::string_view ahead = src.look_ahead(look_ahead_size);
            const std::size_t feed = ahead.rfind('\n');
            if (feed != std::string_view::npos) {
                undone = undo_misreadings(kind, ahead.substr(0, feed + 1), coded, scratch);
                if (undone) in = src.take(feed + 1);
                else by_lines = feed + 1;
            }
        }
        if (in.empty()) {
            in = src.next_line();
            undone = !in.empty() && undo_misreadings(kind, in, coded, scratch);
            by_lines -= std::min(by_lines, in.size());
        }
        if (!eight_bit.empty() && (!undone || eight_bit.size() >= block_size)) {
            to_utf8_text(kernel, eight_bit, out);
            eight_bit.clear();
        }
        if (in.empty()) return;
        if (!undone) {
            out.append(in);
        } else if (visual) {
            if (utf8) {
                line = coded;
            } else {
                conversion_faults ignored;
                line.resize(3 * coded.size() + utf8_slack);
                line.resize(to_utf8(kernel, bytes(coded), coded.size(), reinterpret_cast<unsigned char*>(line.data()), ignored, 0));
            }
            put_logical(line, out);
        } else if (utf8) {
            out.append(coded);
        } else {
            eight_bit += coded;
        }
        out.flush_if_full();
    }
}

// Whole lines with the English typed on the Hebrew layout made English, then read in their coding.
void typed_english_stream(line_source& src, hebrew_coding coding, output_buffer& out) {
    const utf8_kernel kernel = prepare_utf8_kernel(page_of(coding));
    std::string lines;
    std::size_t carry = 0;  // in UTF-8, the start of a character that a piece of a long line cut short
    while (true) {
        const std::string_view ahead = src.look_ahead(line_source::longest_line);
        const std::size_t last_feed = ahead.rfind('\n');
        const std::string_view text = last_feed == std::string_view::npos ? src.next_line() : src.take(last_feed + 1);
        std::string_view fresh = std::string_view(lines).substr(lines.size() - carry);
        std::string now(fresh);
        now.append(text);
        undo_typed_english(now, coding);
        if (coding == hebrew_coding::utf8) {
            std::size_t written;
            unsigned char* at = out.room(3 * now.size());
            const std::size_t read = repair_utf8(bytes(now), now.size(), text.empty(), at, &written);
            out.put(at, written);
            carry = now.size() - read;
        } else {
            to_utf8_text(kernel, now, out);
        }
        lines.swap(now);
        out.flush_if_full();
        if (text.empty()) return;
    }
}

void jumble_stream(line_source& src, const text_kind& kind, output_buffer& out, learned_start& learned) {
    const bool visual = kind.order == text_order::visual;
    jumble_decoder decoder(kind.coding == hebrew_coding::keyboard ? keyboard_reading : seven_bit_reading, visual);
    if (kind.whole_line) decoder.lean_to_hebrew(whole_line_lean_bits);
    decoder.leave_uncounted();
    // The first lines are read twice, so that what the start of the text shows of a word counts
    // from its first line on: a name in lower case before the text writes it with capitals.
    std::string_view first_lines = src.look_ahead(look_ahead_size);
    if (first_lines.size() == look_ahead_size) first_lines = first_lines.substr(0, first_lines.rfind('\n') + 1);
    if (!decoder.take_learned(learned, first_lines.size())) decoder.learn_words(first_lines);
    const utf8_kernel kernel = prepare_utf8_kernel(iso_8859_8);
    visual_lines visual_iso(hebrew_coding::iso);
    std::string utf8;
    // A decided batch's Hebrew words are read over in place and the batch made UTF-8 into its
    // out, on a thread of its own where there are cores for it; out is then written on this one.
    std::string* made = nullptr;
    text_stream into_batch;
    into_batch.user = &made;
    into_batch.write = [](void* user, const void* data, std::size_t size) {
        (*static_cast<std::string**>(user))->append(static_cast<const char*>(data), size);
        return true;
    };
    output_buffer batch_out(into_batch);
    const auto make_out = [&](split_batch& batch) {
        batch.out.clear();
        made = &batch.out;
        const std::string_view whole = batch.text;
        std::size_t line_start = 0, words_start = 0, converted = 0;
        for (const split_batch::line& line : batch.lines) {
            const std::string_view text = whole.substr(line_start, line.end - line_start);
            if (line.utf8_text) {  // kept as it is
                const std::string_view before = whole.substr(converted, line_start - converted);
                if (visual) {
                    visual_iso.put(bytes(before), before.size(), batch_out);
                    utf8.assign(text);
                    put_logical(utf8, batch_out);
                } else {
                    to_utf8_text(kernel, before, batch_out);
                    batch_out.append(text);
                }
                converted = line.end;
            } else {
                decoder.put_hebrew(text, batch.words.data() + words_start, line.words_end - words_start,
                                   batch.text.data() + line_start);
            }
            line_start = line.end;
            words_start = line.words_end;
        }
        // Lines in visual order are put in logical order as ISO Hebrew.
        const std::string_view rest = whole.substr(converted);
        if (visual)
            visual_iso.put(bytes(rest), rest.size(), batch_out);
        else
            to_utf8_text(kernel, rest, batch_out);
        batch_out.flush();
        made = nullptr;
    };
    const auto write_out = [&](const split_batch& batch) {
        out.append(batch.out);
        out.flush_if_full();
    };
    split_ahead ahead(src, decoder, make_out, write_out);
    while (split_batch* batch = ahead.next()) {
        std::size_t line_start = 0, words_start = 0;
        for (const split_batch::line& line : batch->lines) {
            if (!line.utf8_text)
                decoder.decide_split(std::string_view(batch->text).substr(line_start, line.end - line_start),
                                     batch->words.data() + words_start, line.words_end - words_start);
            line_start = line.end;
            words_start = line.words_end;
        }
    }
}

// Any text but a mail; input, where there is one, says whether escapes were undone.
void recover_plain(conversion& c, line_source& src, const guess_input* input) {
    output_buffer out(c.io);
    learned_start learned;
    // A coding named is converted from the start: no stretch before the Hebrew is left as it was.
    text_kind kind = c.named.coding ? named_text_kind(src.look_ahead(look_ahead_size), c.named)
                                    : with_named_order(copy_until_hebrew(src, out, c.named, learned), c.named);
    const std::string_view start = src.look_ahead(look_ahead_size);
    const bool typed_english = find_typed_english(kind, start, c.named);
    c.judgement = describe_kind(kind, typed_english, start, c.named, input && input->unescaped() > 0);
    c.judged = true;
    if (typed_english) return typed_english_stream(src, kind.coding, out);
    const bool visual = kind.order == text_order::visual;
    if (kind.misread[0] != misreading::none) return mojibake_stream(src, kind, out);
    if (is_pdf_order(kind.order) && kind.coding != hebrew_coding::seven_bit && kind.coding != hebrew_coding::keyboard)
        return visual_stream(src, kind, out);
    switch (kind.coding) {
        case hebrew_coding::none: return;
        case hebrew_coding::seven_bit:
        case hebrew_coding::keyboard: return jumble_stream(src, kind, out, learned);
        case hebrew_coding::utf8:
            if (!visual) return repair_stream(src, out);
            return visual_stream(src, kind, out);
        default:
            if (!visual) return eight_bit_stream(src, page_of(kind.coding), out);
            return visual_stream(src, kind, out);
    }
}

}  // namespace

void recover_hebrew(conversion& c) {
    guess_input input(c.io, c.named);
    line_source src(input.stream());
    if (const mail_form form = mail_form_of(src.look_ahead(look_ahead_size)); form != mail_form::none)
        return recover_mail(src, form, c);
    recover_plain(c, src, &input);
}

std::string recover_text(std::string_view text, const named_kind& named) {
    struct memory {
        std::string_view in;
        std::string out;
    } m{text, {}};
    conversion c;
    c.named = named;
    c.io.user = &m;
    c.io.read = [](void* user, void* buffer, std::size_t room) -> std::ptrdiff_t {
        auto& mem = *static_cast<memory*>(user);
        const std::size_t n = std::min(room, mem.in.size());
        std::memcpy(buffer, mem.in.data(), n);
        mem.in.remove_prefix(n);
        return static_cast<std::ptrdiff_t>(n);
    };
    c.io.write = [](void* user, const void* data, std::size_t size) {
        static_cast<memory*>(user)->out.append(static_cast<const char*>(data), size);
        return true;
    };
    line_source src(c.io);
    recover_plain(c, src, nullptr);
    return std::move(m.out);
}

}  // namespace zefta
