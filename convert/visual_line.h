// One line of UTF-8 from visual to logical order.
#pragma once

#include <string>
#include <string_view>

namespace zefta {

std::string_view logical_from_visual(std::string& utf8_line);

}  // namespace zefta
