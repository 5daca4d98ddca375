// Mode g on mojibake through the built program: Hebrew misread in a Latin coding and saved again
// as UTF-8 is undone, and accented Latin text is left as it is.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "convert/maps/code_page_data.h"
#include "convert/utf8/utf8.h"
#include "tests/case_names.h"
#include "tests/run_zefta.h"

using namespace zefta;
using namespace zefta_test;

namespace {

const std::string samples = ZEFTA_SOURCE_DIR "/tests/guess_samples/";

enum class latin { windows_1252, latin_1, code_page_437 };

// The bytes read in a Latin coding and saved as UTF-8; windows-1252's undefined bytes pass through
// as U+0081 and so on, as common decoders pass them.
template <std::size_t count>
char32_t character_of(unsigned char b, const std::array<code_page_data::byte_character, count>& upper) {
    for (const auto& e : upper)
        if (e.byte == b) return e.code_point;
    return b;
}

std::string misread(const std::string& bytes, latin as) {
    std::string out;
    for (const unsigned char b : bytes) {
        const char32_t c = b < 0x80 || as == latin::latin_1        ? b
                           : as == latin::windows_1252 ? character_of(b, code_page_data::windows_1252)
                                                       : character_of(b, code_page_data::code_page_437);
        unsigned char utf8[utf8_max_length];
        out.append(reinterpret_cast<const char*>(utf8), encode_utf8(c, utf8));
    }
    return out;
}

struct damage {
    const char* name;
    const char* sample;
    const char* coding;  // iconv's name for the bytes that were misread
    std::vector<latin> misread_as;
    std::string report;  // G's line after "-: "
};

void PrintTo(const damage& d, std::ostream* os) { *os << d.name; }

std::string damaged(const damage& d) {
    std::string text = run_shell("iconv -f UTF-8 -t " + std::string(d.coding) + " < '" + samples + d.sample + "'").out;
    for (const latin as : d.misread_as) text = misread(text, as);
    return text;
}

const std::string letter = ", logical order, 139 of 155 Hebrew words read better in this order (89%); plain modes: none";
const std::string places = ", logical order, 14 of 16 Hebrew words read better in this order (87%); plain modes: none";
const std::string one_word = ", logical order, 1 of 1 Hebrew words read better in this order (100%); plain modes: none";
const std::string shopping = ", logical order, 15 of 25 Hebrew words read better in this order (60%); plain modes: none";

const damage damages[] = {
    {"UTF-8 read as windows-1252", "hebrew.utf8", "UTF-8", {latin::windows_1252}, "UTF-8 read as windows-1252" + letter},
    {"UTF-8 read as Latin-1", "hebrew.utf8", "UTF-8", {latin::latin_1}, "UTF-8 read as Latin-1" + letter},
    {"UTF-8 read as windows-1252 twice", "hebrew.utf8", "UTF-8", {latin::windows_1252, latin::windows_1252},
     "UTF-8 read as windows-1252 twice" + letter},
    {"UTF-8 read as Latin-1 then as windows-1252", "hebrew.utf8", "UTF-8", {latin::latin_1, latin::windows_1252},
     "UTF-8 read as Latin-1, then as windows-1252" + letter},
    // Letters alone: the two Latin codings give the same characters for them.
    {"ISO Hebrew read as Latin-1", "hebrew.utf8", "ISO-8859-8", {latin::latin_1},
     "ISO Hebrew (ISO 8859-8) read as Latin-1 or windows-1252" + letter},
    // Its dash, ellipsis and sheqel sign lie where the two differ.
    {"windows-1255 read as windows-1252", "windows.utf8", "CP1255", {latin::windows_1252},
     "windows-1255 read as windows-1252" + shopping},
    {"windows-1255 read as Latin-1", "windows.utf8", "CP1255", {latin::latin_1}, "windows-1255 read as Latin-1" + shopping},
    {"PC Hebrew read as code page 437", "hebrew.utf8", "CP862", {latin::code_page_437},
     "PC Hebrew (code page 862) read as code page 437" + letter},
    // Names that no list holds read as Hebrew by their letters.
    {"Names in ISO Hebrew read as Latin-1", "places.utf8", "ISO-8859-8", {latin::latin_1},
     "ISO Hebrew (ISO 8859-8) read as Latin-1 or windows-1252" + places},
    // Undone as Latin-1 instead, the names give bytes that windows-1255 takes, and letters less likely.
    {"Names in PC Hebrew read as code page 437", "places.utf8", "CP862", {latin::code_page_437},
     "PC Hebrew (code page 862) read as code page 437" + places},
    // Undone as Latin-1, its bet gives a byte that ISO Hebrew does not take.
    {"One word in PC Hebrew read as code page 437", "one_word.utf8", "CP862", {latin::code_page_437},
     "PC Hebrew (code page 862) read as code page 437" + one_word},
};

class Mojibake : public testing::TestWithParam<damage> {};

TEST_P(Mojibake, IsUndoneAndNamed) {
    ZEFTA_NEEDS_LINUX("iconv");
    const damage& d = GetParam();
    const std::string input = file_with(damaged(d));
    const outcome g = run_zefta({"g", input});
    EXPECT_EQ(g.out, read_file(samples + d.sample));
    EXPECT_EQ(g.status, 0);
    redirect from_stdin;
    from_stdin.stdin_path = input;
    const outcome report = run_zefta({"G"}, from_stdin);
    EXPECT_EQ(report.out, "-: " + d.report + "\n");
    EXPECT_EQ(report.status, 0);
}

INSTANTIATE_TEST_SUITE_P(Forms, Mojibake, testing::ValuesIn(damages), case_names);

// A line that does not undo as the rest does (a character no byte of windows-1252 gives, broken
// UTF-8) and lines of ASCII stay as they are.
TEST(MojibakeLines, ThatDoNotUndoStayAsTheyAre) {
    ZEFTA_NEEDS_LINUX("iconv");
    const std::string others = "\xE2\x9C\x93 done\n" "broken \xC3\n" "plain ASCII\n";
    const std::string input = file_with(damaged(damages[0]) + others);
    EXPECT_EQ(run_zefta({"g", input}).out, read_file(samples + "hebrew.utf8") + others);
}

struct latin_text {
    const char* name;
    std::string text;
};

void PrintTo(const latin_text& t, std::ostream* os) { *os << t.name; }

std::string latin_1(const std::string& utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const utf8_char c = decode_utf8(reinterpret_cast<const unsigned char*>(utf8.data()) + i, utf8.size() - i);
        out.push_back(static_cast<char>(c.code_point));
        i += c.length;
    }
    return out;
}

const std::string french = "Le comit\u00e9 a d\u00e9cid\u00e9 de cr\u00e9er une \u00e9quipe \u00e0 Montr\u00e9al.\n"
                           "La r\u00e9union s'est tenue \u00e0 l'h\u00f4tel de ville, pr\u00e8s de l'\u00e9glise cr\u00e9\u00e9e.\n";
const std::string german = "\u00dcber die Br\u00fccke f\u00e4hrt ein gro\u00dfer Lastwagen nach M\u00fcnchen.\n"
                           "Die T\u00fcr \u00f6ffnet sich f\u00fcr gr\u00f6\u00dfere G\u00e4ste.\n";

// Place names, whose capitals before accented letters read as English typed on Hebrew keys.
const std::string latin_places = "C\u00e0 Mau\nC\u00f4te-d'Or\nC\u00f4tes-d'Armor\nDajab\u00f3n\nDari\u00e9n\n"
                                 "Davao (R\u00e9gion XI)\nD\u00e9pendances f\u00e9d\u00e9rales\nDeux-S\u00e8vres\nDib\u00ebr\n";

const latin_text latin_texts[] = {
    {"French in UTF-8", french},
    {"French in Latin-1", latin_1(french)},
    {"German in UTF-8", german},
    {"German in Latin-1", latin_1(german)},
    {"Place names in Latin-1", latin_1(latin_places)},
};

class AccentedLatin : public testing::TestWithParam<latin_text> {};

TEST_P(AccentedLatin, IsNoHebrew) {
    const std::string input = file_with(GetParam().text);
    const outcome g = run_zefta({"g", input});
    EXPECT_EQ(g.out, GetParam().text);
    EXPECT_EQ(g.status, 0);
    const outcome report = run_zefta({"G", input});
    EXPECT_EQ(report.out.substr(0, report.out.find(',')), input + ": no Hebrew");
    EXPECT_EQ(report.status, 1);
}

INSTANTIATE_TEST_SUITE_P(Texts, AccentedLatin, testing::ValuesIn(latin_texts), case_names);

// Cyrillic, Arabic and Greek in their 8-bit codings, misread as Latin-1, give bytes where ISO
// Hebrew has its letters and windows-1255 its points, but runs of them unlikely as Hebrew.
struct other_script {
    const char* name;
    const char* text;
    const char* coding;
};

void PrintTo(const other_script& t, std::ostream* os) { *os << t.name; }

const other_script other_scripts[] = {
    {"Russian in windows-1251", "Привет, мир! Это проверка текста.\nФайл сохранён в папке документов.\n", "CP1251"},
    {"Russian in KOI8-R", "Не удалось открыть окно настроек.\nФайл сохранён в папке документов.\n", "KOI8-R"},
    // Its letters read as the points of windows-1255, most at a word's start.
    {"Arabic in windows-1256", "مرحبا بالعالم، هذا نص للتجربة.\nتم حفظ الملف في مجلد المستندات.\nلا يمكن فتح نافذة الإعدادات.\n",
     "CP1256"},
    {"Greek in ISO 8859-7", "Καλημέρα κόσμε, αυτό είναι ένα κείμενο.\nΤο αρχείο αποθηκεύτηκε στον φάκελο.\n", "ISO-8859-7"},
};

class OtherScripts : public testing::TestWithParam<other_script> {};

TEST_P(OtherScripts, MisreadAreNoHebrew) {
    ZEFTA_NEEDS_LINUX("iconv");
    const std::string bytes = run_shell("printf '" + std::string(GetParam().text) + "' | iconv -f UTF-8 -t " + GetParam().coding).out;
    const std::string text = misread(bytes, latin::latin_1);
    const std::string input = file_with(text);
    EXPECT_EQ(run_zefta({"g", input}).out, text);
    const outcome report = run_zefta({"G", input});
    EXPECT_EQ(report.out.substr(0, report.out.find(',')), input + ": no Hebrew");
    EXPECT_EQ(report.status, 1);
}

INSTANTIATE_TEST_SUITE_P(Texts, OtherScripts, testing::ValuesIn(other_scripts), case_names);

}  // namespace
