// The three fixed screens. Each is written whole through the checked output.
#pragma once

namespace zefta {

void show_usage();
void show_expanded_help();
void show_hebrew_types();

}  // namespace zefta
