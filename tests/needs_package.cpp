/*
 * Builds the text for a skip from the paths that do not exist, and reads from the environment
 * whether a gap must fail the test; ZEFTA_NEEDS_PACKAGES asks in that order.
 */
#include "tests/needs_package.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "tests/run_zefta.h"

namespace zefta_test {

std::string missing_packages(const std::vector<package_file>& files) {
    std::string missing;
    for (const package_file& f : files) {
        // With an error code given, a path that cannot be looked up counts as missing instead of
        // throwing.
        std::error_code unreadable;
        if (std::filesystem::exists(native_path(f.path), unreadable)) continue;
        missing += missing.empty() ? "needs Debian's " : ", ";
        missing += std::string(f.package) + " (" + f.path + ")";
    }
    return missing;
}

bool every_package_required() {
    const char* value = std::getenv("ZEFTA_REQUIRE_ALL");
    const std::string set = value ? value : "";
    if (set.empty() || set == "0") return false;
    if (set != "1") ADD_FAILURE() << "ZEFTA_REQUIRE_ALL is " << set << ": 1 requires every package, 0 or none does not";
    return true;
}

}  // namespace zefta_test
