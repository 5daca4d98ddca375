// What the compiled-in model says about one word: is it in a word list, how likely are its letters.
#pragma once

#include <string_view>

namespace zefta {

enum class listed { no, with_prefix, yes };

// A Hebrew word in ISO 8859-8 letters; geresh and gershayim (' and ") may stand inside it.
// with_prefix: a listed word behind one to three of the letters that join a word's front.
listed hebrew_listed(std::string_view iso);

// The forms a letter takes at a word's end only.
bool is_final_form(unsigned char iso);

// The letters that join the front of a word: "and", "the", "in", "as", "to", "from", "that".
bool joins_front(unsigned char iso);

// Lower-case letters and apostrophes.
bool english_listed(std::string_view lower);

// Two lower-case letters that name a language, as "he" does.
bool is_language_code(std::string_view lower);

// What a word costs in bits: its letters, weighed with what the word list says of it. in_list: the
// Hebrew word is in the list, as it is or behind letters that join its front.
double hebrew_word_bits(std::string_view iso, bool& in_list);
double english_word_bits(std::string_view lower);

// How unlikely the letters are as a word of the language, in bits; other bytes are skipped.
double hebrew_letter_bits(std::string_view iso);
double english_letter_bits(std::string_view lower);

}  // namespace zefta
