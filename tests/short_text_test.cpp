// g and G on a short message alone, one to three words on one line, and on a word or two of Hebrew
// among English lines, through the built program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/case_names.h"
#include "tests/run_zefta.h"

using namespace zefta_test;

namespace {

// One row of the table: the bytes given to the program and the exact bytes it must write. The
// input may be in any coding, while the expected output of mode g is UTF-8.
struct short_case {
    const char* what;
    // Shown when a row fails, to point at the rules to look at. Nothing compares it with the
    // program, so it has to be kept up by hand when a rule is renamed.
    const char* rules;  // the rules and costs it exercises, by their names in convert/guess
    const char* mode;   // g or G
    std::string input, out;
};

// googletest finds this by the type of its argument, so it has to stay in the same namespace as
// short_case. Without it a failed row would be shown as the raw bytes of the struct.
void PrintTo(const short_case& c, std::ostream* os) { *os << c.what << " (rules: " << c.rules << ")"; }

class ShortLines : public testing::TestWithParam<short_case> {};

// The text comes through standard input, named by the argument \"-\". That is why the reports
// expected from mode G begin with \"-: \" and not with a path, which would differ from run to run.
TEST_P(ShortLines, ThroughStandardInput) {
    const short_case& c = GetParam();
    redirect r;
    r.stdin_path = file_with(c.input);
    const outcome o = run_zefta({c.mode, "-"}, r);
    EXPECT_EQ(o.out, c.out) << c.what << " (rules: " << c.rules << ")";
    EXPECT_EQ(o.err, "");
}

// "הסיסמה לא עובדת" in ISO Hebrew and in PC Hebrew.
const std::string password_iso = "\xE4\xF1\xE9\xF1\xEE\xE4 \xEC\xE0 \xF2\xE5\xE1\xE3\xFA\n";
// The same words with each letter 0x60 lower than in ISO Hebrew: he is E4 there and 84 here, tav
// is FA there and 9A here. The space and the line feed are the same in both.
const std::string password_pc = "\x84\x91\x89\x91\x8E\x84 \x8C\x80 \x92\x85\x81\x83\x9A\n";

// English lines in visual order, their stops at their starts, before "היכרות" read backwards, which
// reads as well as it does forward.
const std::string visual_english = ".Adding the line will trigger it\n:A document might not print because of\n";
// The bytes are tav, vav, resh, kaf, yod, he: the word from its last letter to its first. It is
// built from visual_english, which must stay above it, as strings at this level are made in the
// order they are declared.
const std::string visual_word_iso = visual_english + "\xFA\xE5\xF8\xEB\xE9\xE4\n";

// Typed rows follow the Israeli keyboard, where a is shin, k is lamed, u is vav and o is final
// mem, so akuo is שלום. The comma is the key of tav, which is why \"na,na\" is one word. In 7-bit
// the same שלום is ylem. Many rows come in pairs that differ in one thing and mark where a rule
// stops: tbh alone stays but turns into Hebrew beside csrl, and a stop at the start turns the
// order when both English lines have it but not when one does. A change to one of a pair should be
// weighed against the other.
INSTANTIATE_TEST_SUITE_P(
    Table, ShortLines,
    testing::Values(
        short_case{"one typed word", "find_short_line_kind short_listed_sure_bits whole_line_lean_bits", "g", "akuo\n", "שלום\n"},
        short_case{"one typed word without a line end", "find_short_line_kind", "g", "akuo", "שלום"},
        short_case{"one typed word reported", "find_short_line_kind", "G", "akuo\n",
                   "-: Israeli keys typed in English, logical order, 1 of 1 words read as Hebrew (100%); plain modes: k then u\n"},
        short_case{"two typed words read as keys, not as 7-bit", "short_seven_bit_bits", "g", "fi cyj\n", "כן בטח\n"},
        short_case{"two typed words, one of them unsure", "find_short_line_kind", "g", "ntar rahui\n", "מאשר רשיון\n"},
        short_case{"typed words joined by the key of a mark", "find_short_line_kind", "g", "na,na cayj eyi\n", "משתמש בשטח קטן\n"},
        short_case{"one word of 7-bit", "find_short_line_kind", "g", "ylem\n", "שלום\n"},
        short_case{"ok stays", "short_listed_sure_bits", "g", "ok\n", "ok\n"},
        short_case{"per se stays", "short_sure_bits", "g", "per se\n", "per se\n"},
        short_case{"go now stays", "short_sure_bits", "g", "go now\n", "go now\n"},
        short_case{"tnt stays, though it types אמא", "short_listed_sure_bits", "g", "tnt\n", "tnt\n"},
        short_case{"hi stays", "short_sure_bits", "g", "hi\n", "hi\n"},
        short_case{"lol stays", "chat_words", "g", "lol\n", "lol\n"},
        short_case{"brb stays", "chat_words", "g", "brb\n", "brb\n"},
        short_case{"thx stays, though it reads פטר in 7-bit", "chat_words short_sure_bits", "g", "thx\n", "thx\n"},
        short_case{"a capital keeps an English word", "byte_never_hebrew", "g", "Akuo\n", "Akuo\n"},
        short_case{"a short UTF-8 line stays in its order", "order_listed_bits", "g", "הסיסמה לא עובדת\n", "הסיסמה לא עובדת\n"},
        short_case{"a short UTF-8 line reported logical", "order_listed_bits", "G", "הסיסמה לא עובדת\n",
                   "-: UTF-8, logical order, 1 of 3 Hebrew words read better in this order (33%); plain modes: v\n"},
        short_case{"a short ISO line stays in its order", "order_listed_bits", "g", password_iso, "הסיסמה לא עובדת\n"},
        short_case{"a short PC line stays in its order", "order_listed_bits", "g", password_pc, "הסיסמה לא עובדת\n"},
        short_case{"a word that reads alike both ways stays in its order", "order_visual_bits", "g", "לא\n", "לא\n"},
        short_case{"a short visual line is put in order", "order_listed_bits", "g", "תדבוע אל המסיסה\n", "הסיסמה לא עובדת\n"},
        short_case{"a word that reads alike both ways among visual lines is put in order", "edges_show_visual order_visual_bits",
                   "g", visual_english + "תורכיה\n", visual_english + "היכרות\n"},
        short_case{"the same in ISO Hebrew", "edges_show_visual order_visual_bits", "g", visual_word_iso,
                   visual_english + "היכרות\n"},
        short_case{"the same reported visual", "edges_show_visual", "G", visual_word_iso,
                   "-: ISO Hebrew (ISO 8859-8), visual order, 1 of 1 Hebrew words read better in this order (100%); plain modes: l then u\n"},
        short_case{"a word that reads alike both ways among logical lines stays", "edges_show_visual", "g",
                   "Adding the line will trigger it.\nA document might not print because of:\nהיכרות\n",
                   "Adding the line will trigger it.\nA document might not print because of:\nהיכרות\n"},
        short_case{"a short visual UTF-8 line keeps its short word Hebrew, not typed English", "find_typed_english lone_typed_english_letters",
                   "g", "הטנסיו ןס\n", "סן ויסנטה\n"},
        short_case{"the same in ISO Hebrew", "find_typed_english lone_typed_english_letters", "g",
                   "\xE4\xE8\xF0\xF1\xE9\xE5 \xEF\xF1\n", "סן ויסנטה\n"},
        short_case{"one word listed both ways stays in its order", "find_short_line_order", "g", "תרשה\n", "תרשה\n"},
        short_case{"and so does the other way", "find_short_line_order", "g", "השרת\n", "השרת\n"},
        short_case{"final forms that end words keep a line of 7-bit logical", "find_short_line_order short_final_order_bits",
                   "g", "ylem relm\n", "שלום עולם\n"},
        short_case{"final forms that open words read a line of 7-bit backwards", "find_short_line_order seven_bit_letters",
                   "g", "mler mely\n", "שלום עולם\n"},
        short_case{"a typed word listed as Hebrew and spelt badly as English", "listed_hebrew_only short_letters_sure_bits",
                   "g", "hcut\n", "יבוא\n"},
        short_case{"a longer unlisted word that reads well as Hebrew", "short_long_sure_bits", "g", "qwxith\n", "סקריפט\n"},
        short_case{"a short unlisted one does not", "short_sure_bits", "g", "ew\n", "ew\n"},
        short_case{"a typed word joined by a mark's key, not a chat word", "holds_chat_word", "g", "v,ur\n", "התור\n"},
        short_case{"a chat word that types a listed Hebrew word stays alone", "holds_chat_word", "g", "tbh\n", "tbh\n"},
        short_case{"but not beside a typed word", "holds_chat_word", "g", "tbh csrl\n", "אני בדרך\n"},
        short_case{"the words of a path are not a message", "stands_apart", "g", "gl/lib\n", "gl/lib\n"},
        short_case{"a stop put first in one logical line of two turns nothing", "edges_show_visual", "g",
                   ".Adding the line will trigger it\nA document might not print because of:\nהיכרות\n",
                   ".Adding the line will trigger it\nA document might not print because of:\nהיכרות\n"}),
    case_names);

}  // namespace
