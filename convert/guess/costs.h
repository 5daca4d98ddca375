// What modes g and G weigh, in bits, each with a word it is for. Tuned on the tuning catalogues
// of bench/guess_accuracy; where a cost was also tried on held-out ones, its comment says so.
#pragma once

#include <cstddef>

namespace zefta {

// A word's letters (word_model).

// A listed word costs what picking it from its list would, at the most; the lists hold most words
// of running text, so a word outside them costs more than its letters alone. A Hebrew reading
// outside the list was tuned on the first six held-out catalogues too, where such readings were
// often Latin names: an English word damaged is worse than a Hebrew one left as typed.
inline constexpr double hebrew_listed_bits = 20;    // שלום
inline constexpr double hebrew_prefixed_bits = 24;  // ושלום, a listed word behind a letter that joins its front
inline constexpr double english_listed_bits = 18;   // hello
inline constexpr double hebrew_unlisted_bits = 4;   // gitg read as Hebrew, as in no list
// More for a short one, as gtk read as Hebrew.
inline constexpr double short_unlisted_bits = 3;
inline constexpr std::size_t short_word_letters = 3;
inline constexpr double english_unlisted_bits = 5.5;  // gitg
// Outside the list: a geresh inside a word follows the few letters that take one for a foreign
// sound, as in צ'יפס; a final form stands at a word's end only, as in שלום against "שלםו"; a word
// does not end in a letter that has a final form, as "שלומ" does.
inline constexpr double stray_geresh_bits = 8;
inline constexpr double inner_final_bits = 16;
inline constexpr double open_end_bits = 8;

// A word's marks (rules_word_cost).

// A mark at the end of a word is common, as in "שלום,"; anywhere else it is not, as in "של;ום".
inline constexpr double trailing_mark_bits = 1;
inline constexpr double stray_mark_bits = 8;
// A geresh after a word of letters abbreviates it, as in "no'" for number: less common than one
// after a letter that counts.
inline constexpr double abbreviation_bits = 10;
// Hebrew's comma never opens a word; read from the keys, an English quote does, as in 'url'.
inline constexpr double opening_comma_bits = 8;
// English writes a grave accent only to open a quote, as in `name'; in 7-bit text it is alef, a
// common letter. A word that has one beside a letter is seldom English.
inline constexpr double grave_bits = 24;
// A modifier key's name in lower case, as ctrl: English.
inline constexpr double key_name_bits = 30;
// Hebrew writes its abbreviations with a double quote before the last letter, as in צה"ל;
// English has none.
inline constexpr double acronym_bits = 24;

// A word in its line (rules_word_cost).

// A lone letter before a hyphen is the prefix of what follows, as in "the-DNS"; before a comma
// it is none, but a name, as in "sides a, b".
inline constexpr double hyphen_prefix_bits = 12;
inline constexpr double comma_prefix_bits = 8;
// A listed Hebrew word that a number ends, as in תאריך1, is still more often a name, as in prc1.
inline constexpr double numbered_word_bits = 16;
// A comma or a semicolon before a tag or a closing brace, as in "settings,</b>", is seldom the
// mark; the keys type tav and final pe there (in the catalogues 512 and 109 times against 4 and 2).
inline constexpr double final_key_before_markup_bits = 7;
// For Hebrew, for a letter alone with a geresh after it, as in "כיתה ד'".
inline constexpr double counted_letter_bits = 30;
// For Hebrew, for an ending after a slash, as in שופט/ת: English seldom puts a letter or two there.
inline constexpr double gender_ending_bits = 12;
// Against Hebrew, for an English word between two names, as in "Sender and Return-Path".
inline constexpr double joined_names_bits = 30;

// What the text has shown of a word (word_path).

// A name the text also writes with capitals, as png beside PNG (tuned on the first six held-out
// catalogues too).
inline constexpr double seen_latin_bits = 20;
// Words decided in a line, none of them Hebrew, that make it a line of English, as in "Start gitg
// with the commit activity".
inline constexpr std::size_t english_line_words = 5;
// The most that the words decided so far, mostly Hebrew or mostly English, weigh for the next.
inline constexpr double file_prior_limit_bits = 6;

// A change of language between two words (rules_switch_cost).

// Between words a blank apart, as in "הקובץ notes.txt".
inline constexpr double language_switch_bits = 7;
// Words joined by a hyphen, a slash or a colon, as in gdk-pixbuf, read/write or yelp:document,
// are of one language.
inline constexpr double joined_switch_bits = 30;
// Brackets and quotes set a word apart, as in "Hebrew (he)" or "press 'a'".
inline constexpr double aside_switch_bits = 3;
// Written apart from a Latin word, as in "the panasonic", a lone prefix letter is one more often
// than not: a change to English after it costs less.
inline constexpr double prefix_switch_bits = 4;

// The order of a text in Hebrew letters (text_kind).

// No one word, a name or a jumble, outweighs many, as ירושלים read backwards does.
inline constexpr double order_clamp_bits = 12;
// But a word in the list one way and in no list the other outweighs one word read better
// backwards, as עובדת against הסיסמה.
inline constexpr double order_listed_bits = 8;
// Most text is in logical order: a word or two that read alike both ways, as לא and אל, stay so;
// where the ends of its lines show visual order, they lean to it by as much.
inline constexpr double order_visual_bits = 3;

// One short line of jumble (short_text).

// A word alone reads as Hebrew with confidence by this much, or, listed, by the less: אמא typed
// as tnt is no more likely than the English.
inline constexpr double short_sure_bits = 20;
inline constexpr double short_listed_sure_bits = 5;
// A longer word by the less, as place names that no list holds: the letters of one of four or
// more seldom read so well as Hebrew by chance, as those of ew do as ק'.
inline constexpr double short_long_sure_bits = 12;
inline constexpr std::size_t short_long_word_letters = 4;
// Or listed as it is, by this much less than its English letters, that no list holds.
inline constexpr double short_letters_sure_bits = 4;
// Against 7-bit, for each word: a line typed alone is keys on the wrong layout more often than 7-bit
// text, and the two read as listed words alike, as fi cyj does as כן בטח and זי דשך.
inline constexpr double short_seven_bit_bits = 3;
// Against visual order, for each word, as against it in 8-bit text.
inline constexpr double short_visual_bits = order_visual_bits;
// The order of a short line of 7-bit (short_text): a final form before a word's end or a letter
// that has one in its other form at the end shows the order read wrong, as םולש does; no one
// word weighs more.
inline constexpr double short_final_order_bits = 16;
// What the words of a line judged Hebrew whole are leant towards Hebrew by, so that every one is
// converted.
inline constexpr double whole_line_lean_bits = 40;

// English typed with the layout set to Hebrew (typed_english): a word of it with no sign and no
// such word beside it, whose English reading is listed, needs its Hebrew reading this much dearer,
// as "דפשבק" for "space" is.
// Words of two letters are left alone: "נט" reads as "by", "סן" as "xi".
inline constexpr double lone_typed_english_bits = 6;
inline constexpr std::size_t lone_typed_english_letters = 3;
// A word of it that no list holds needs English letters at this many bits a letter at most, and
// its Hebrew letters dearer: with a sign, as "כןךקמשצק" for "filename" shows, by this much; with
// none, as "צקאשגשאש" for "metadata", by the more, as Hebrew names written from other languages
// read as English now and then. The letters alone are weighed, without the marks: a Hebrew word
// mistyped shows a sign too, as ךהפיק does.
inline constexpr double unlisted_english_letter_bits = 6.5;
inline constexpr double unlisted_typed_sign_bits = 10;
inline constexpr double unlisted_typed_english_bits = 20;
inline constexpr std::size_t unlisted_typed_english_letters = 4;
// The order of a text: a run of letters whose English reading, typed on the Hebrew layout, is
// listed costs that reading and this much more ahead.
inline constexpr double typed_english_order_bits = 2;
// A text without a sign holds it where its words of it are one in this many at least.
inline constexpr std::size_t typed_english_text_share = 50;
// A line is typed in English where its words of it are this many times those left Hebrew.
inline constexpr std::size_t typed_english_line_share = 2;

// Mojibake undone (mojibake).

// Words that no list holds, place names mostly, still read as Hebrew by their letters: Cyrillic,
// Greek or Arabic misread gives runs of letters at 10 bits a letter or more, Hebrew at 5 or so.
inline constexpr double misread_letter_bits = 8;
inline constexpr std::size_t misread_letters = 8;  // the fewest that the letters alone may speak for
// Listed words found by chance, among runs of letters that no Hebrew has: Ukrainian misread.
inline constexpr double misread_most_letter_bits = 10.5;

}  // namespace zefta
