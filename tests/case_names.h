// Names the rows of a parameterised test after what PrintTo says of each, so that a row keeps its
// name when another is added: "no file name" is no_file_name. GoogleTest itself refuses a name
// that two rows share.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace zefta_test {

// Each run of characters other than ASCII letters and digits becomes one underscore, none at
// either end: gtest takes no other characters in a name.
inline std::string case_name(std::string_view description) {
    std::string name;
    bool apart = false;
    for (const char c : description) {
        const bool letter_or_digit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letter_or_digit) {
            apart = !name.empty();
            continue;
        }
        if (apart) name += '_';
        name += c;
        apart = false;
    }
    return name;
}

struct by_description {
    template <class Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const {
        return case_name(testing::PrintToString(info.param));
    }
};

inline constexpr by_description case_names{};

}  // namespace zefta_test
