/*
 * Turns the library's negative statuses into Python exceptions, and carries buffers and judgements
 * over to Python. add_errors has to run before anything here can fail, because check raises
 * through the two type pointers it fills. mode_letter refuses through check as well, so a bad mode
 * looks the same to Python whether it is caught here or by the library.
 */
#include "python/native/status.h"

#include <cstring>

namespace zefta_python {

namespace {

// Owned by the module, which outlives every call that raises them.
PyObject* error_type = nullptr;
PyObject* argument_error_type = nullptr;

// Statuses that blame what the caller named. They become ArgumentError, the rest plain Error.
bool names_an_argument(int status) {
    return status == ZEFTA_ERROR_MODE || status == ZEFTA_ERROR_NAME || status == ZEFTA_ERROR_NAMED ||
           status == ZEFTA_ERROR_ARGUMENT;
}

}  // namespace

void add_errors(py::module_& module) {
    error_type = PyErr_NewExceptionWithDoc(
        "zefta.Error",
        "The library refused a call or failed in it. status holds its status, below zero; the\n"
        "message is the status text.",
        PyExc_RuntimeError, nullptr);
    if (!error_type) throw py::error_already_set();
    // Error must exist by now, as it is the first base; a handler for either base catches
    // ArgumentError.
    const py::tuple bases = py::make_tuple(py::handle(error_type), py::handle(PyExc_ValueError));
    argument_error_type = PyErr_NewExceptionWithDoc(
        "zefta.ArgumentError",
        "A mode, coding or order that has no such name, or a coding or order named for a mode\n"
        "other than g and G.",
        bases.ptr(), nullptr);
    if (!argument_error_type) throw py::error_already_set();
    module.add_object("Error", py::handle(error_type));
    module.add_object("ArgumentError", py::handle(argument_error_type));
}

void check(int status, const std::string& asked) {
    if (status >= 0) return;
    std::string message = zefta_status_text(status);
    if (!asked.empty()) message += ": " + asked;
    PyObject* type = names_an_argument(status) ? argument_error_type : error_type;
    // The instance is built before raising so that status can be set on it. The call returns a new
    // reference, which the steal takes over.
    py::object error = py::reinterpret_steal<py::object>(PyObject_CallFunction(type, "s", message.c_str()));
    if (!error) throw py::error_already_set();
    error.attr("status") = status;
    PyErr_SetObject(type, error.ptr());
    throw py::error_already_set();
}

char mode_letter(const std::string& mode) {
    // size counts bytes, so one Hebrew letter, two bytes in UTF-8, is refused like an empty
    // string.
    if (mode.size() != 1) check(ZEFTA_ERROR_MODE, py::repr(py::str(mode)));
    return mode[0];
}

bytes_view::bytes_view(py::handle object) {
    // When this throws, the destructor does not run, so a view that was never acquired is never
    // released.
    if (PyObject_GetBuffer(object.ptr(), &view_, PyBUF_SIMPLE) != 0) throw py::error_already_set();
}

// Needs the GIL, unlike reads through data().
bytes_view::~bytes_view() { PyBuffer_Release(&view_); }

py::tuple judgement_fields(const zefta_judgement& judgement) {
    py::list misread;
    // Empty slots are skipped, so the tuple's length varies.
    for (const char* coding : judgement.misread)
        if (*coding) misread.append(py::str(coding));
    return py::make_tuple(judgement.coding, py::tuple(misread), judgement.order, judgement.words,
                          judgement.hebrew, judgement.named, judgement.typed_english != 0,
                          judgement.plain_modes, judgement.line);
}

}  // namespace zefta_python
