// One mode run over a whole input in one call, without the GIL: from bytes, a file descriptor or
// a binary file object, to bytes, a file descriptor or a binary file object.
#pragma once

#include <pybind11/pybind11.h>

namespace zefta_python {

namespace py = pybind11;

void add_run(py::module_& module);

}  // namespace zefta_python
