// A converter fed in pieces from Python: the library converts without the GIL, and one thread
// at a time calls it.
#pragma once

#include <pybind11/pybind11.h>

#include <mutex>
#include <optional>
#include <string>

#include "python/native/status.h"
#include "zefta.h"

namespace zefta_python {

class converter {
public:
    converter(const std::string& mode, std::optional<std::string> coding, std::optional<std::string> order,
              bool unescape);
    ~converter();
    converter(const converter&) = delete;
    converter& operator=(const converter&) = delete;

    py::bytes feed(py::handle data);
    py::bytes finish();
    void close();

    std::string mode() const { return std::string(1, mode_); }
    // (count, first) for u U w W after the end, else None.
    py::object faults() const;
    // The judgement's fields for g and G after the end, else None.
    py::object judgement() const;

private:
    // The output since the last call, as bytes; the lock is held until it is copied.
    py::bytes output();
    void check_open() const;

    // Taken only without the GIL, so that a thread waiting for it never holds the GIL.
    std::mutex turn_;
    zefta_converter* converter_ = nullptr;
    char mode_;
    // Kept from the end, so that they outlive close; read and written with the GIL held.
    bool finished_ = false;
    uint64_t fault_count_ = 0, first_fault_ = 0;
    zefta_judgement judgement_{};
};

void add_converter(py::module_& module);

}  // namespace zefta_python
