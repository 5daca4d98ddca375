/*
 * Hands a line back as a view, its bytes unchanged.
 */
#include "visual_line.h"

namespace zefta {

// The view borrows utf8_line's storage: changing or destroying the string invalidates it.
std::string_view logical_from_visual(std::string& utf8_line) { return utf8_line; }

}  // namespace zefta
