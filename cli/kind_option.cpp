/*
 * Matches one command-line word against a small table of options and stores what it names in a
 * named_kind. Each row pairs the spellings with a setter, which looks the name up and ends the run
 * with the list of names when it finds none. --unescape takes no name and is handled before the
 * table.
 */
#include "cli/kind_option.h"

#include <string>
#include <string_view>

#include "convert/io/stream_io.h"

namespace zefta {
namespace {

struct kind_option {
    std::string_view long_name, short_name;  // short_name empty where there is none
    void (*set)(std::string_view name, named_kind& named);
};

void set_coding(std::string_view name, named_kind& named) {
    named.coding = coding_named(name);
    if (!named.coding) fail(std::string("zefta: unknown coding '").append(name) + "'; the codings are " + coding_names());
}

void set_order(std::string_view name, named_kind& named) {
    named.order = order_named(name);
    if (!named.order) fail(std::string("zefta: unknown order '").append(name) + "'; the orders are " + order_names());
}

constexpr kind_option kind_options[] = {
    {"--from", "-f", set_coding},
    {"--order", "", set_order},
};

}  // namespace

int take_kind_option(int argc, char** argv, int at, named_kind& named) {
    const std::string_view word = argv[at];
    if (word == "--unescape") {
        named.unescape = true;
        return 1;
    }
    for (const kind_option& o : kind_options) {
        std::string_view name;
        int taken = 1;
        if (word == o.long_name || word == o.short_name) {
            if (at + 1 == argc) fail(std::string("zefta: option '").append(word) + "' needs an argument; try 'zefta --help'");
            name = argv[at + 1];
            taken = 2;
        } else if (word.starts_with(o.long_name) && word[o.long_name.size()] == '=') {
            // The test for = stays inside word, because a word equal to long_name took the branch
            // above. --from=x gives x.
            name = word.substr(o.long_name.size() + 1);
        } else if (!o.short_name.empty() && word.starts_with(o.short_name)) {
            // -fx gives x. Rows without a short name are kept out, since every word starts with an
            // empty string.
            name = word.substr(o.short_name.size());
        } else {
            continue;
        }
        o.set(name, named);
        return taken;
    }
    return 0;
}

}  // namespace zefta
