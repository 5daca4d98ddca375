// The three fixed screens and the two of the options. Each is written whole through the checked output.
#pragma once

namespace zefta {

void show_usage();
void show_expanded_help();
void show_hebrew_types();

// The GNU-style screens of --help and --version.
void show_long_help();
void show_version();

}  // namespace zefta
