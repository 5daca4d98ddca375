// Which coding and which order a text is in, judged from its start.
#pragma once

#include <cstddef>
#include <string_view>

namespace zefta {

class learned_start;

enum class hebrew_coding { none, utf8, iso, windows, pc, pc_and_iso, seven_bit, keyboard };
// letters_reversed and words_reversed: the two orders of text taken out of a PDF (pdf_order.h).
enum class text_order { logical, visual, letters_reversed, words_reversed };
// A Latin coding that the bytes were read in and saved again as UTF-8. latin_1_or_1252: the text
// shows no byte on which the two differ.
enum class misreading { none, windows_1252, latin_1, latin_1_or_1252, code_page_437 };

struct text_kind {
    hebrew_coding coding = hebrew_coding::none;
    text_order order = text_order::logical;
    std::size_t words = 0;    // words weighed
    std::size_t hebrew = 0;   // of them read as Hebrew (7-bit and keys), or read in the order found
    // Mojibake: the text in coding was misread in these, the first misreading first.
    misreading misread[2] = {misreading::none, misreading::none};
    // One short line of jumble whose every word read as Hebrew with confidence: converted whole,
    // as a layout fixer would, where one word alone would otherwise stay as typed.
    bool whole_line = false;
};

// How much of the start the judgement reads.
inline constexpr std::size_t look_ahead_size = 32 * 1024;

// from_start ends at a line end or at the end of the input. late: it follows a stretch of the
// text without Hebrew, where the signs that a short text gives are not enough. learned, where
// given, is what a decoder of the reading judged likeliest learned of the start, if it read it
// in logical order, line by line (jumble_decoder::keep_learned).
text_kind find_text_kind(std::string_view from_start, bool late = false, learned_start* learned = nullptr);

// A line that holds valid UTF-8 past ASCII, as accented names do: no jumble, whatever its ASCII
// words read as.
bool holds_utf8_text(std::string_view line);

// The order alone judged, the text read as this coding; typed keys are always judged logical.
text_kind find_text_kind_as(hebrew_coding coding, std::string_view from_start);

}  // namespace zefta
