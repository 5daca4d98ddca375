// Mode g on English typed with the keyboard set to Hebrew (xkb-data's symbols/il), through the
// built program: such words and runs come back as English, in UTF-8, ISO and PC Hebrew, and
// Hebrew words stay as they are.
#include <gtest/gtest.h>

#include <string>

#include "tests/case_names.h"
#include "tests/run_zefta.h"

using namespace zefta_test;

namespace {

struct typed_case {
    const char* name;
    const char* rules;  // what the row exercises
    std::string in;     // UTF-8
    std::string out;
};

void PrintTo(const typed_case& c, std::ostream* os) { *os << c.name; }

// The letters of UTF-8 Hebrew in an 8-bit coding whose alef is at first.
std::string eight_bit(const std::string& utf8, unsigned char first) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b == 0xD7 && i + 1 < utf8.size()) {
            out += static_cast<char>(first + (static_cast<unsigned char>(utf8[++i]) - 0x90));
        } else {
            out += static_cast<char>(b);
        }
    }
    return out;
}

const typed_case typed_cases[] = {
    {"hello world", "a line of it", "יקךךם 'םרךג\n", "hello world\n"},
    {"a word in a Hebrew sentence", "a final form before a letter", "שלום יקךךם עולם\n", "שלום hello עולם\n"},
    {"two words in a Hebrew sentence", "the key of w before a word; a word beside one", "בחר 'קךך גםמק עכשיו\n",
     "בחר well done עכשיו\n"},
    {"capitals", "shifted keys type Latin capitals", "Hקךךם 'םרךג\n", "Hello world\n"},
    {"punctuation keys", "tav, final tsadi and a comma are comma, period and apostrophe",
     "Hקךךםת 'םרךגץ גםמ,א 'םררטץ\n", "Hello, world. don't worry.\n"},
    {"a listed Hebrew word beside it", "a listed Hebrew word stays", "שלום יקךךם אם עולם\n", "שלום hello אם עולם\n"},
    {"Hebrew alone", "no sign", "שלום עולם, מה שלומך?\n", "שלום עולם, מה שלומך?\n"},
    {"a listed Hebrew word in a line of it", "typed_english_line_share", "יקךךם 'םרךג אם טםו\n", "hello world to you\n"},
    {"long words against short ones that read backwards as listed Hebrew", "the order's words weighed by their letters",
     "Cיקבלןמע שפפךןבשאןםמד ןמ ודק\n", "Checking applications in use\n"},
    {"a listed word with no sign alone", "lone_typed_english_bits", "בוררקמא עבור %s מוחלפת.\n", "current עבור %s מוחלפת.\n"},
    {"a line of words outside the Hebrew list that read as listed English", "a line of it", "צקמו\n", "menu\n"},
    {"a word that no list holds, by its letters", "unlisted_typed_english_bits", "צקאשגשאש\n", "metadata\n"},
    {"one that shows a sign", "unlisted_typed_sign_bits", "כןךקמשצק\n", "filename\n"},
    {"a word of three letters read ahead in the judgement of the order", "typed_english_order_bits",
     "שגיאת טיפול איק אימות\n", "שגיאת טיפול the אימות\n"},
    {"a listed Hebrew word inside a run of it", "a run of it", "שלום 'שמא אם פךשט עולם\n", "שלום want to play עולם\n"},
    {"the key of w after a word with a capital", "a capital", "CקךךVןק' צםגקך\n", "CellView model\n"},
    {"the key of w before a word made English though the wider word is unlisted", "widen", "Tקסא 'שד קצפאט (םר 'יןאקדפשבק)\n",
     "Text was empty (or whitespace)\n"},
    {"the period's key after a closing mark", "is_closer", "Lשדא שבבקדד 'שד 5 דקבםמגד שעם)ץ\n",
     "Last access was 5 seconds ago).\n"},
};

class TypedEnglish : public testing::TestWithParam<typed_case> {};

TEST_P(TypedEnglish, ComesBackInEveryCoding) {
    const typed_case& c = GetParam();
    EXPECT_EQ(run_zefta({"g", file_with(c.in)}).out, c.out) << "UTF-8";
    EXPECT_EQ(run_zefta({"g", file_with(eight_bit(c.in, 0xE0))}).out, c.out) << "ISO 8859-8";
    EXPECT_EQ(run_zefta({"g", file_with(eight_bit(c.in, 0x80))}).out, c.out) << "code page 862";
}

INSTANTIATE_TEST_SUITE_P(Cases, TypedEnglish, testing::ValuesIn(typed_cases), case_names);

// What one coding alone shows: words with capitals are the text's only words of Hebrew letters,
// which UTF-8 holds as such and ISO Hebrew shares with Latin-1.
struct one_coding_case {
    const char* name;
    const char* rules;
    unsigned char first;  // alef's byte; 0 for UTF-8
    std::string in;       // UTF-8
    std::string out;      // as g writes it
};

void PrintTo(const one_coding_case& c, std::ostream* os) { *os << c.name; }

const one_coding_case one_coding_cases[] = {
    {"unlisted words with capitals in UTF-8", "likelier_english", 0, "Bועזןךךש Cםגקבד\n", "Bugzilla Codecs\n"},
    {"one listed word with a capital in ISO Hebrew", "typed_english_alone", 0xE0, "Rקאטפק\n", "Retype\n"},
    {"two of them", "typed_english_alone", 0xE0, "Dקנועעןמע Oפאןםמד\n", "Debugging Options\n"},
    {"Latin-1 that reads as no listed word stays", "typed_english_alone", 0xE0, "Oש\n", "O\xF9\n"},
    {"an unlisted word with a capital in ISO Hebrew", "typed_english_alone", 0xE0, "Bועזןךךש\n", "Bugzilla\n"},
    {"a word with a capital and three letters in ISO Hebrew", "typed_english_alone", 0xE0, "Tשרעש\n", "Targa\n"},
    {"two words of three in ISO Hebrew", "typed_english_alone", 0xE0, "Kקטמשה Cורדםר Oמךט\n", "Keynav Cursor Only\n"},
    {"a capital before Hebrew letters in a line of UTF-8 Hebrew", "capital_then_letters", 0, "מדפסת Uנומאו זמינה\n",
     "מדפסת Ubuntu זמינה\n"},
    {"a typographic apostrophe in UTF-8", "curly_apostrophe", 0, "Cםוךגמ’א ךםשג צקאשכןךק\n", "Couldn’t load metafile\n"},
};

// In a long text of Hebrew, a word that reads as English by chance opens no search: נרש reads as
// "bra".
TEST(TypedEnglishInHebrew, ANameNowAndThenStays) {
    std::string hebrew;
    for (int i = 0; i < 20; ++i) hebrew += "שלום עולם, מה שלומך?\n";
    hebrew += "נרש שם חבילה\n";
    EXPECT_EQ(run_zefta({"g", file_with(hebrew)}).out, hebrew);
}

class TypedEnglishInOneCoding : public testing::TestWithParam<one_coding_case> {};

TEST_P(TypedEnglishInOneCoding, ComesBack) {
    const one_coding_case& c = GetParam();
    EXPECT_EQ(run_zefta({"g", file_with(c.first ? eight_bit(c.in, c.first) : c.in)}).out, c.out);
}

INSTANTIATE_TEST_SUITE_P(Cases, TypedEnglishInOneCoding, testing::ValuesIn(one_coding_cases), case_names);

// G says so after the order's figures, and no plain mode reads it.
TEST(TypedEnglishReport, IsNamed) {
    const std::string input = file_with("שלום יקךךם עולם\n");
    EXPECT_EQ(run_zefta({"G", input}).out,
              input + ": UTF-8, logical order, 3 of 3 Hebrew words read better in this order (100%), with English typed on "
                      "Hebrew keys; plain modes: none\n");
    const std::string hebrew = file_with("שלום עולם\n");
    EXPECT_EQ(run_zefta({"G", hebrew}).out,
              hebrew + ": UTF-8, logical order, 2 of 2 Hebrew words read better in this order (100%); plain modes: v\n");
}

}  // namespace
