#include "convert/guess/guess_text.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "convert/maps/code_pages.h"
#include "convert/guess/line_source.h"
#include "convert/guess/mojibake.h"
#include "convert/guess/text_kind.h"
#include "convert/utf8/utf8_kernel.h"
#include "convert/utf8/utf8_repair.h"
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
    ~output_buffer() { flush(); }
    // Room for n bytes at the end; put() says how many were used.
    unsigned char* room(std::size_t n) {
        if (used_ + n > capacity_) {
            flush();
            if (n > capacity_) data_ = std::make_unique_for_overwrite<unsigned char[]>(capacity_ = n);
        }
        unsigned char* at = data_.get() + used_;
        used_ += n;
        return at;
    }
    void put(unsigned char* start, std::size_t used) { used_ = static_cast<std::size_t>(start - data_.get()) + used; }
    void append(std::string_view s) { std::memcpy(room(s.size()), s.data(), s.size()); }
    void flush() {
        write_output(data_.get(), used_);
        used_ = 0;
    }
    void flush_if_full() {
        if (used_ >= block_size) flush();
    }

private:
    std::size_t capacity_ = 4 * block_size, used_ = 0;
    std::unique_ptr<unsigned char[]> data_ = std::make_unique_for_overwrite<unsigned char[]>(capacity_);
};

const unsigned char* bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }

void to_utf8_text(const utf8_kernel& kernel, std::string_view text, output_buffer& out) {
    conversion_faults ignored;
    unsigned char* at = out.room(3 * text.size() + utf8_slack);
    out.put(at, to_utf8(kernel, bytes(text), text.size(), at, ignored, 0));
}

// Copies stretches of the length of the look-ahead, each ended at a line end, until one of
// them holds Hebrew: a file may start with English and turn to Hebrew later.
text_kind copy_until_hebrew(line_source& src, output_buffer& out) {
    while (true) {
        std::string_view ahead = src.look_ahead(look_ahead_size);
        if (ahead.empty()) return {};
        const text_kind kind = find_any_kind(ahead);
        if (kind.coding != hebrew_coding::none) return kind;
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
    static reorder_scratch scratch;
    unsigned char* at = out.room(visual_line.size());
    logical_line(bytes(visual_line), visual_line.size(), at, scratch);
}

// Lines in visual order: each is made UTF-8, then put in logical order.
void visual_stream(line_source& src, const text_kind& kind, output_buffer& out) {
    const utf8_kernel kernel = prepare_utf8_kernel(page_of(kind.coding));
    std::string line;
    while (true) {
        const std::string_view in = src.next_line();
        if (in.empty()) return;
        line.clear();
        if (kind.coding == hebrew_coding::utf8) {
            line.resize(3 * in.size());
            std::size_t written;
            repair_utf8(bytes(in), in.size(), true, reinterpret_cast<unsigned char*>(line.data()), &written);
            line.resize(written);
        } else {
            conversion_faults ignored;
            line.resize(3 * in.size() + utf8_slack);
            line.resize(to_utf8(kernel, bytes(in), in.size(), reinterpret_cast<unsigned char*>(line.data()), ignored, 0));
        }
        put_logical(line, out);
        out.flush_if_full();
    }
}

// Each line that undoes as the misreading found is undone and read in its coding; any other is
// copied as it is.
void mojibake_stream(line_source& src, const text_kind& kind, output_buffer& out) {
    const utf8_kernel kernel = prepare_utf8_kernel(page_of(kind.coding));
    const bool visual = kind.order == text_order::visual, utf8 = kind.coding == hebrew_coding::utf8;
    std::string coded, scratch, eight_bit, line;
    while (true) {
        const std::string_view in = src.next_line();
        const bool undone = !in.empty() && undo_misreadings(kind, in, coded, scratch);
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

void jumble_stream(line_source& src, const text_kind& kind, output_buffer& out) {
    const bool visual = kind.order == text_order::visual;
    jumble_decoder decoder(kind.coding == hebrew_coding::keyboard ? keyboard_reading : seven_bit_reading, visual);
    // The first lines are read twice, so that what the start of the text shows of a word counts
    // from its first line on: a name in lower case before the text writes it with capitals.
    std::string_view first_lines = src.look_ahead(look_ahead_size);
    if (first_lines.size() == look_ahead_size) first_lines = first_lines.substr(0, first_lines.rfind('\n') + 1);
    decoder.learn_words(first_lines);
    const utf8_kernel kernel = prepare_utf8_kernel(iso_8859_8);
    split_ahead ahead(src, decoder);
    std::string iso, utf8;
    while (split_batch* batch = ahead.next()) {
        // The batch is copied whole and its lines' Hebrew words then read over in place.
        const std::size_t start = visual ? 0 : iso.size();
        if (!visual) iso.append(batch->text);
        std::size_t line_start = 0, words_start = 0;
        for (const split_batch::line& line : batch->lines) {
            const std::string_view text = std::string_view(batch->text).substr(line_start, line.end - line_start);
            if (visual) iso.assign(text);
            decoder.recover_split(text, batch->words.data() + words_start, line.words_end - words_start,
                                  iso.data() + (visual ? 0 : start + line_start));
            line_start = line.end;
            words_start = line.words_end;
            if (!visual) continue;
            // Each line in visual order is made UTF-8, then put in logical order.
            conversion_faults ignored;
            utf8.resize(3 * iso.size() + utf8_slack);
            utf8.resize(to_utf8(kernel, bytes(iso), iso.size(), reinterpret_cast<unsigned char*>(utf8.data()), ignored, 0));
            put_logical(utf8, out);
            out.flush_if_full();
        }
        // Lines in logical order are made UTF-8 a block at a time.
        if (!visual && iso.size() >= block_size) {
            to_utf8_text(kernel, iso, out);
            iso.clear();
            out.flush_if_full();
        }
    }
    if (!iso.empty() && !visual) to_utf8_text(kernel, iso, out);
}

}  // namespace

void recover_hebrew(const input_file& in) {
    line_source src(in);
    output_buffer out;
    const text_kind kind = copy_until_hebrew(src, out);
    const bool visual = kind.order == text_order::visual;
    if (kind.misread[0] != misreading::none) return mojibake_stream(src, kind, out);
    switch (kind.coding) {
        case hebrew_coding::none: return;
        case hebrew_coding::seven_bit:
        case hebrew_coding::keyboard: return jumble_stream(src, kind, out);
        case hebrew_coding::utf8:
            if (!visual) return repair_stream(src, out);
            return visual_stream(src, kind, out);
        default:
            if (!visual) return eight_bit_stream(src, page_of(kind.coding), out);
            return visual_stream(src, kind, out);
    }
}

}  // namespace zefta
