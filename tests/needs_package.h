// A test that reads a file of a Debian package which is not installed skips, naming the package;
// where ZEFTA_REQUIRE_ALL=1 says that every package is installed, it fails instead.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zefta_test {

struct package_file {
    const char* package;
    const char* path;
};

// "" where every file is there, else "needs Debian's PACKAGE (PATH)" for each that is not.
std::string missing_packages(const std::vector<package_file>& files);

// Whether ZEFTA_REQUIRE_ALL is 1; any value but 1, 0 or none fails the test that asks, and
// counts as 1.
bool every_package_required();

}  // namespace zefta_test

#define ZEFTA_NEEDS_PACKAGES(...)                                                     \
    do {                                                                              \
        const std::string zefta_missing = zefta_test::missing_packages(__VA_ARGS__);  \
        if (zefta_missing.empty()) break;                                             \
        if (zefta_test::every_package_required())                                     \
            GTEST_FAIL() << zefta_missing << "; ZEFTA_REQUIRE_ALL=1 allows no skip";  \
        GTEST_SKIP() << zefta_missing;                                                \
    } while (false)
