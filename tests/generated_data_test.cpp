// The generated files in the tree, each byte for byte what its script writes of Debian's data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/case_names.h"
#include "tests/needs_package.h"
#include "tests/run_zefta.h"

using namespace zefta_test;

namespace {

// One row per script: reads names the packages and files the test asks for before it runs the
// script, and committed is the path, from the source root, that its output is held against.
struct generated_file {
    const char* script;  // in tools/
    const char* committed;
    std::vector<package_file> reads;
};

// gtest finds this by argument-dependent lookup and names a failing row by its script; without it
// the row would print as raw bytes.
void PrintTo(const generated_file& g, std::ostream* os) { *os << g.script; }

const package_file python = {"python3", "/usr/bin/python3"};

// Below python, since the rows copy it and a file's globals are initialized from top to bottom.
const generated_file generated_files[] = {
    {"make_code_pages", "convert/maps/code_page_data.h",
     {python, {"locales", "/usr/share/i18n/charmaps/ISO-8859-8.gz"}, {"unicode-data", "/usr/share/unicode/UnicodeData.txt"}}},
    {"make_bidi_data", "convert/logical/bidi_data.h",
     {python, {"unicode-data", "/usr/share/unicode/extracted/DerivedBidiClass.txt"}}},
    {"make_guess_model", "convert/guess/guess_model.cpp",
     {python, {"hunspell-he", "/usr/share/hunspell/he_IL.dic"}, {"wamerican", "/usr/share/dict/american-english"},
      {"iso-codes", "/usr/share/iso-codes/json/iso_639-2.json"}}},
};

class GeneratedFile : public testing::TestWithParam<generated_file> {};

TEST_P(GeneratedFile, IsWhatItsScriptWrites) {
    ZEFTA_NEEDS_LINUX("the scripts and Debian's data");
    const generated_file& g = GetParam();
    ZEFTA_NEEDS_PACKAGES(g.reads);
    const std::string source = ZEFTA_SOURCE_DIR "/";
    const outcome o = run_shell("'" + source + "tools/" + g.script + "'");
    EXPECT_EQ(o.err, "");
    // A script that failed ends the test here, so its partial output is not compared with the
    // committed file.
    ASSERT_EQ(o.status, 0);
    // Not EXPECT_EQ: the model is megabytes long, and so would be the message.
    EXPECT_TRUE(o.out == read_file(source + g.committed))
        << g.committed << " is not what tools/" << g.script << " writes";
}

INSTANTIATE_TEST_SUITE_P(Tools, GeneratedFile, testing::ValuesIn(generated_files), case_names);

}  // namespace
