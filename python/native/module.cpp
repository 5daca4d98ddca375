// The native half of the zefta package: the library's converters, without the GIL while they work.
#include <pybind11/pybind11.h>

#include "python/native/converter.h"
#include "python/native/run.h"
#include "python/native/status.h"
#include "zefta.h"

PYBIND11_MODULE(_zefta, module) {
    module.doc() = "The library's converters for the zefta package; use zefta, not this.";
    zefta_python::add_errors(module);
    zefta_python::add_converter(module);
    zefta_python::add_run(module);
    module.def("version", &zefta_version, "The library's version, such as \"2.0\".");
}
