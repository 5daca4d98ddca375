/*
 * Wraps one library converter as a Python object that is fed pieces, finished once and closed.
 * Feeding and finishing release the GIL, take the lock, call the library, then take the GIL back
 * with the lock still held to raise errors and copy the output. The end also stores the faults or
 * the judgement in the object, where the getters read them without touching the converter.
 */
#include "python/native/converter.h"

namespace zefta_python {

converter::converter(const std::string& mode, std::optional<std::string> coding, std::optional<std::string> order,
                     bool unescape)
    : mode_(mode_letter(mode)) {
    check(zefta_open(&converter_, mode_), py::repr(py::str(mode)));
    // A constructor that throws gets no destructor call, so the converter opened above has to be
    // closed here.
    try {
        if (coding) check(zefta_name_coding(converter_, coding->c_str()), "coding " + *coding);
        if (order) check(zefta_name_order(converter_, order->c_str()), "order " + *order);
        if (unescape) check(zefta_set_unescape(converter_, 1), "unescape");
    } catch (...) {
        zefta_close(converter_);
        converter_ = nullptr;
        throw;
    }
}

converter::~converter() { zefta_close(converter_); }

void converter::check_open() const {
    if (!converter_) check(ZEFTA_ERROR_STATE, "the converter is closed");
}

py::bytes converter::feed(py::handle data) {
    const bytes_view input(data);
    // Declared outside the block but locked inside it: the lock is taken after the GIL is released
    // and lasts until the output is copied, so no other thread can feed or close in between.
    std::unique_lock<std::mutex> hold(turn_, std::defer_lock);
    int status;
    {
        py::gil_scoped_release unlocked;
        hold.lock();
        // Tested under the lock, because another thread may have closed the converter while this
        // one waited.
        status = converter_ ? zefta_feed(converter_, input.data(), input.size()) : ZEFTA_ERROR_STATE;
    }
    // Comes before the status check, since a closed converter gives the same status as one fed
    // after its end and would get the wrong message.
    check_open();
    check(status, status == ZEFTA_ERROR_STATE ? "fed after the end" : "");
    return output();
}

py::bytes converter::finish() {
    std::unique_lock<std::mutex> hold(turn_, std::defer_lock);
    int status;
    uint64_t count = 0, first = 0;
    zefta_judgement judgement{};
    {
        py::gil_scoped_release unlocked;
        hold.lock();
        status = converter_ ? zefta_finish(converter_) : ZEFTA_ERROR_STATE;
        int asked = ZEFTA_OK;
        if (status >= 0 && counts_faults(mode_)) asked = zefta_faults(converter_, &count, &first);
        if (status >= 0 && judges(mode_)) asked = zefta_judgement_of(converter_, &judgement);
        if (asked < 0) status = asked;
    }
    check_open();
    check(status, status == ZEFTA_ERROR_STATE ? "finished twice" : "");
    // Reached only when both checks pass, so after a failed end the getters still give None.
    finished_ = true;
    fault_count_ = count;
    first_fault_ = first;
    judgement_ = judgement;
    return output();
}

py::bytes converter::output() {
    std::size_t size = 0;
    const void* data = zefta_output(converter_, &size);
    return py::bytes(static_cast<const char*>(data), size);
}

// Waits for a feed or finish in progress. The guard is destroyed before the GIL is taken back, so
// this thread never waits for the GIL with the lock held.
void converter::close() {
    py::gil_scoped_release unlocked;
    const std::lock_guard<std::mutex> hold(turn_);
    zefta_close(converter_);
    converter_ = nullptr;
}

py::object converter::faults() const {
    if (!counts_faults(mode_) || !finished_) return py::none();
    return py::make_tuple(fault_count_, first_fault_);
}

py::object converter::judgement() const {
    if (!judges(mode_) || !finished_) return py::none();
    return judgement_fields(judgement_);
}

void add_converter(py::module_& module) {
    py::class_<converter>(module, "Converter", "One mode over one text, fed in pieces.")
        .def(py::init<const std::string&, std::optional<std::string>, std::optional<std::string>, bool>(),
             py::arg("mode"), py::arg("coding") = py::none(), py::arg("order") = py::none(),
             py::arg("unescape") = false)
        .def("feed", &converter::feed, py::arg("data"),
             "Converts the next piece of the input; returns the output that is ready.")
        .def("finish", &converter::finish, "Ends the input; returns the rest of the output.")
        .def("close", &converter::close, "Frees the converter; any call after it raises zefta.Error.")
        .def_property_readonly("mode", &converter::mode)
        .def("_faults", &converter::faults)
        .def("_judgement", &converter::judgement);
}

}  // namespace zefta_python
