// g and G on Hebrew text taken out of a PDF: each word's letters reversed, or the words of each
// line in reverse order; through the built program, byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "tests/case_names.h"
#include "tests/run_zefta.h"

using namespace zefta_test;

namespace {

// UTF-8 Hebrew letters and ASCII in a byte coding whose letters run on from aleph's byte.
std::string in_coding(const std::string& utf8, int aleph) {
    if (aleph == 0) return utf8;
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c == 0xD7 && i + 1 < utf8.size()) {
            out += static_cast<char>(aleph + static_cast<unsigned char>(utf8[++i]) - 0x90);
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

struct coding {
    const char* name;  // as G prints it
    int aleph;         // its byte for aleph; 0 for UTF-8
};
constexpr coding utf8{"UTF-8", 0}, iso{"ISO Hebrew (ISO 8859-8)", 0xE0}, pc{"PC Hebrew (code page 862)", 0x80};

struct pdf_case {
    const char* name;
    const char* rules;  // what shows the order
    coding in;
    std::string text;     // UTF-8, as the PDF gave it
    std::string logical;  // what g gives back
    const char* order;    // in G's line
};

void PrintTo(const pdf_case& c, std::ostream* os) { *os << c.name; }

class PdfOrders : public testing::TestWithParam<pdf_case> {};

TEST_P(PdfOrders, ComeBackInLogicalOrder) {
    const pdf_case& c = GetParam();
    const std::string file = file_with(in_coding(c.text, c.in.aleph));
    const outcome g = run_zefta({"g", file});
    EXPECT_EQ(g.out, c.logical);
    EXPECT_EQ(g.err, "");
    EXPECT_EQ(g.status, 0);
    const outcome report = run_zefta({"G", file});
    const std::string start = file + ": " + c.in.name + ", " + c.order + " order, ";
    EXPECT_EQ(report.out.substr(0, start.size()), start) << report.out;
    EXPECT_NE(report.out.find("; plain modes: none\n"), std::string::npos) << report.out;
}

const std::string hello = "שלום, עולם.\nאני כותב מכתב לחבר.\n";
// Lines without a mark, whose words alone show their order.
const std::string titles = "לא ניתן לפתוח את הקובץ\nשם הקובץ\nרשימת הקבצים\nהצגת כל הקבצים\nבחירת תמונה חדשה\n";
const std::string titles_words_reversed = "הקובץ את לפתוח ניתן לא\nהקובץ שם\nהקבצים רשימת\nהקבצים כל הצגת\nחדשה תמונה בחירת\n";
const std::string titles_letters_reversed = "אל ןתינ חותפל תא ץבוקה\nםש ץבוקה\nתמישר םיצבקה\nתגצה לכ םיצבקה\nתריחב הנומת השדח\n";
// Names of two words, no word that governs the next among them: the pairs, seen often, show it.
const std::string names = "צגי מערכת\nעורכי טקסט\nמסד נתונים\nלוח שנה\nגרפיקה וקטורית\n";

INSTANTIATE_TEST_SUITE_P(
    Samples, PdfOrders,
    testing::Values(
        pdf_case{"letters reversed, a full stop at the line's end", "marks", utf8,
                 ",םולש .םלוע\nינא בתוכ בתכמ .רבחל\n", hello, "letter-reversed"},
        pdf_case{"words reversed, a full stop at the first word", "marks", utf8,
                 "עולם. שלום,\nלחבר. מכתב כותב אני\n", hello, "word-reversed"},
        pdf_case{"letters reversed in ISO Hebrew", "marks", iso, ",םולש .םלוע\nינא בתוכ בתכמ .רבחל\n", hello,
                 "letter-reversed"},
        pdf_case{"words reversed in PC Hebrew", "marks", pc, "עולם. שלום,\nלחבר. מכתב כותב אני\n", hello,
                 "word-reversed"},
        pdf_case{"letters reversed, a number behind a prefix", "marks, hyphen", utf8,
                 "1990-ב יתדלונ .ריעב\nינא בתוכ בתכמ .רבחל\n", "ב-1990 נולדתי בעיר.\nאני כותב מכתב לחבר.\n",
                 "letter-reversed"},
        pdf_case{"words reversed, a Latin word and a number keep their order", "marks", utf8,
                 "מאוד. Linux 2.6 את אוהב אני\nלחבר. מכתב כותב אני\n",
                 "אני אוהב את Linux 2.6 מאוד.\nאני כותב מכתב לחבר.\n", "word-reversed"},
        pdf_case{"words reversed, brackets across Hebrew words", "brackets", utf8,
                 "מתים) מקשים ללא (שווייץ, גרמנית\nלחבר. מכתב כותב אני\n",
                 "גרמנית (שווייץ, ללא מקשים מתים)\nאני כותב מכתב לחבר.\n", "word-reversed"},
        pdf_case{"letters reversed, brackets not mirrored", "brackets", utf8,
                 "תינמרג ,ץייווש( אלל םישקמ )םיתמ\nינא בתוכ בתכמ .רבחל\n",
                 "גרמנית (שווייץ, ללא מקשים מתים)\nאני כותב מכתב לחבר.\n", "letter-reversed"},
        pdf_case{"words reversed, no mark: words that govern the next and the article show it", "word order", utf8,
                 titles_words_reversed,
                 titles, "word-reversed"},
        pdf_case{"letters reversed, no mark: the words' order shows it", "word order", utf8,
                 titles_letters_reversed,
                 titles, "letter-reversed"},
        pdf_case{"words reversed, no mark: pairs of words seen often show it", "word pairs", utf8,
                 "מערכת צגי\nטקסט עורכי\nנתונים מסד\nשנה לוח\nוקטורית גרפיקה\n", names, "word-reversed"},
        pdf_case{"letters reversed, no mark: pairs of words seen often show it", "word pairs", utf8,
                 "יגצ תכרעמ\nיכרוע טסקט\nדסמ םינותנ\nחול הנש\nהקיפרג תירוטקו\n", names, "letter-reversed"},
        pdf_case{"words reversed in ISO Hebrew, no mark", "word order", iso,
                 titles_words_reversed,
                 titles, "word-reversed"},
        pdf_case{"a line that shows nothing goes by the file's order", "file order", utf8,
                 "עולם. שלום,\nחדש קובץ\nלחבר. מכתב כותב אני\n", "שלום, עולם.\nקובץ חדש\nאני כותב מכתב לחבר.\n",
                 "word-reversed"},
        pdf_case{"a line in logical order among reversed letters stays", "marks, final letters", utf8,
                 ",םולש .םלוע\nאני כותב מכתב לחבר.\nינא בתוכ בתכמ .רבחל\n", "שלום, עולם.\n" + hello.substr(hello.find('\n') + 1) + "אני כותב מכתב לחבר.\n",
                 "letter-reversed"},
        pdf_case{"letters reversed in ISO Hebrew, a number behind a prefix", "marks, hyphen", iso,
                 "1990-ב יתדלונ .ריעב\nינא בתוכ בתכמ .רבחל\n", "ב-1990 נולדתי בעיר.\nאני כותב מכתב לחבר.\n",
                 "letter-reversed"},
        pdf_case{"words reversed in PC Hebrew, a Latin word and a number keep their order", "marks", pc,
                 "מאוד. Linux 2.6 את אוהב אני\nלחבר. מכתב כותב אני\n",
                 "אני אוהב את Linux 2.6 מאוד.\nאני כותב מכתב לחבר.\n", "word-reversed"},
        pdf_case{"letters reversed, a line with a dash among lines of letters alone", "marks", utf8,
                 ",םולש .םלוע\nינא בתוכ – בתכמ .רבחל\nינא בתוכ בתכמ .רבחל\n",
                 "שלום, עולם.\nאני כותב – מכתב לחבר.\nאני כותב מכתב לחבר.\n", "letter-reversed"},
        pdf_case{"words reversed, a line with a dash among lines of letters alone", "marks", utf8,
                 "עולם. שלום,\nלחבר. מכתב – כותב אני\nלחבר. מכתב כותב אני\n",
                 "שלום, עולם.\nאני כותב – מכתב לחבר.\nאני כותב מכתב לחבר.\n", "word-reversed"},
        pdf_case{"words reversed in ISO Hebrew, tabs and blanks keep their places", "marks", iso,
                 "\tעולם.\t שלום,\nלחבר. מכתב כותב אני\t\n", "\tשלום,\t עולם.\nאני כותב מכתב לחבר.\t\n",
                 "word-reversed"},
        pdf_case{"blanks and a carriage return keep their places", "marks", utf8,
                 "  עולם.  שלום,\r\nלחבר. מכתב כותב אני \n", "  שלום,  עולם.\r\nאני כותב מכתב לחבר. \n",
                 "word-reversed"}),
    case_names);

// Ordinary text whose lines end in a word that mostly governs the next ("or not", "if yes or
// not") is still logical: the word order of the whole file weighs, not one line's end.
TEST(PdfOrders, LogicalTextWithAGoverningWordAtALineEndStaysLogical) {
    const std::string text = "כן או לא\nשם הקובץ\nרשימת הקבצים\nלא ניתן לפתוח את הקובץ\nהאם לשמור או לא\n";
    const std::string file = file_with(text);
    EXPECT_EQ(run_zefta({"g", file}).out, text);
    const std::string start = file + ": UTF-8, logical order, ";
    const outcome report = run_zefta({"G", file});
    EXPECT_EQ(report.out.substr(0, start.size()), start) << report.out;
}

// A list whose lines share their first word, or their last, weighs as two lines, whichever way its
// other words lean: a table of gradients, each named by its shape and then by a colour, stays
// logical.
TEST(PdfOrders, AListOfLinesWithTheSameFirstWordStaysLogical) {
    std::string text;
    for (const char* shape : {"אופקי", "רדיאלי", "אנכי"})
        for (const char* colour : {"כחול", "ירוק", "כתום", "אדום", "טורקיז", "סגול"}) text += std::string(shape) + " " + colour + "\n";
    const std::string file = file_with(text);
    EXPECT_EQ(run_zefta({"g", file}).out, text);
    const std::string start = file + ": UTF-8, logical order, ";
    const outcome report = run_zefta({"G", file});
    EXPECT_EQ(report.out.substr(0, start.size()), start) << report.out;
}

// Named by hand, the order holds for lines that show none; one that shows its own keeps it.
TEST(PdfOrders, NamedByHand) {
    const std::string file = file_with("חדש ספר\nםולש\n");
    EXPECT_EQ(run_zefta({"--order=word-reversed", "g", file}).out, "ספר חדש\nשלום\n");
    EXPECT_EQ(run_zefta({"--order=Letter-Reversed", "g", file}).out, "שדח רפס\nשלום\n");
    const outcome report = run_zefta({"--order=word-reversed", "G", file});
    EXPECT_EQ(report.out, file + ": UTF-8, word-reversed order, order named; plain modes: none\n");
}

}  // namespace
