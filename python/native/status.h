// The library's failures as Python exceptions, and the views and values that cross the border.
#pragma once

#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <cstddef>
#include <string>

#include "zefta.h"

namespace zefta_python {

namespace py = pybind11;

// zefta.Error (RuntimeError) and zefta.ArgumentError (zefta.Error and ValueError), made once.
void add_errors(py::module_& module);

// Raises the exception of a status below zero, its status text with what was asked for after it;
// a status of zero or above returns.
void check(int status, const std::string& asked = "");

// A mode as a letter: one character, else ArgumentError.
char mode_letter(const std::string& mode);

// u U w W count what they could not convert; g and G judge the text.
inline bool counts_faults(char mode) { return mode == 'u' || mode == 'U' || mode == 'w' || mode == 'W'; }
inline bool judges(char mode) { return mode == 'g' || mode == 'G'; }

// The bytes of any object that offers them whole (bytes, bytearray, a contiguous memoryview),
// held while the library reads them without the GIL.
class bytes_view {
public:
    explicit bytes_view(py::handle object);
    ~bytes_view();
    bytes_view(const bytes_view&) = delete;
    bytes_view& operator=(const bytes_view&) = delete;
    const void* data() const { return view_.buf; }
    std::size_t size() const { return static_cast<std::size_t>(view_.len); }

private:
    Py_buffer view_;
};

// A judgement as the tuple of its fields, in the order of zefta_judgement's.
py::tuple judgement_fields(const zefta_judgement& judgement);

}  // namespace zefta_python
