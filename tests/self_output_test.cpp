// Standard output onto the input file itself, from its start: a mode whose output can be longer
// than what it has read would overtake the reading and feed on itself without end.
#include <gtest/gtest.h>

#include "tests/run_zefta.h"

using namespace zefta_test;

namespace {

// ISO Hebrew words: u, U and g write two bytes for each letter.
std::string iso_text() {
    std::string s;
    for (int n = 0; n < 20000; ++n) s += "\xf9\xec\xe5\xed \xf2\xe5\xec\xed abc\n";
    return s;
}

struct onto_input {
    const char* letter;
    bool grows;
};

const onto_input letters[] = {{"u", true}, {"U", true}, {"g", true}, {"G", true}, {"d", false}, {"l", false}};

// Under a file-size limit, so that a run that feeds on itself fails before it fills the disk.
TEST(SelfOutput, ALongerOutputIsRefusedTheSameLengthWorks) {
    ZEFTA_NEEDS_LINUX("shell redirections");
    const std::string text = iso_text();
    for (const char* command : {"\"$ZEFTA\" {L} {F} 1<> {F}", "\"$ZEFTA\" {L} - < {F} 1<> {F}",
                                "\"$ZEFTA\" {L} < {F} 1<> {F}"}) {
        for (const onto_input& c : letters) {
            const std::string path = file_with(text);
            std::string run = std::string("ulimit -f 20000; ") + command;
            for (const auto& [from, to] : {std::pair<std::string, std::string>{"{L}", c.letter}, {"{F}", "'" + path + "'"}})
                for (std::size_t at; (at = run.find(from)) != std::string::npos;) run.replace(at, from.size(), to);
            const std::string want = c.grows ? text : run_zefta({c.letter, file_with(text)}).out;
            const outcome o = run_shell(run);
            EXPECT_EQ(o.err, c.grows ? "Can't write standard output\n" : "") << c.letter << " " << command;
            EXPECT_EQ(o.status, c.grows ? 1 : 0) << c.letter << " " << command;
            EXPECT_TRUE(read_file(path) == want) << c.letter << " " << command;
        }
    }
}

// The same without a shell, as the file kept and written from its start. Only POSIX can limit
// the size of a file, which the refused cases need.
TEST(SelfOutput, OntoTheInputFromItsStart) {
    const std::string text = iso_text();
    for (const onto_input& c : letters) {
        if (c.grows && !on_linux) continue;
        redirect r;
        r.file_size_limit = 4 * text.size();
        r.stdout_path = file_with(text);
        r.stdout_opening = redirect::opening::kept;
        const std::string want = c.grows ? text : run_zefta({c.letter, file_with(text)}).out;
        const outcome o = run_zefta({c.letter, r.stdout_path}, r);
        EXPECT_EQ(o.err, c.grows ? "Can't write standard output\n" : "") << c.letter;
        EXPECT_EQ(o.status, c.grows ? 1 : 0) << c.letter;
        EXPECT_TRUE(read_file(r.stdout_path) == want) << c.letter;
    }
}

}  // namespace
