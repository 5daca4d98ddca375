#include "python/native/run.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#ifdef _WIN32
#include <io.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "python/native/status.h"

namespace zefta_python {

namespace {

std::ptrdiff_t read_descriptor(int file, void* buffer, std::size_t room) {
#ifdef _WIN32
    return _read(file, buffer, static_cast<unsigned>(std::min<std::size_t>(room, 1u << 30)));
#else
    return ::read(file, buffer, room);
#endif
}

// A pipe or a socket, whose reader drains it as it is filled.
bool is_pipe([[maybe_unused]] int file) {
#ifdef _WIN32
    return false;
#else
    struct stat status;
    return fstat(file, &status) == 0 && (S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode));
#endif
}

std::ptrdiff_t write_descriptor(int file, const void* data, std::size_t size) {
#ifdef _WIN32
    return _write(file, data, static_cast<unsigned>(std::min<std::size_t>(size, 1u << 30)));
#else
    return ::write(file, data, size);
#endif
}

// Where the input comes from and the output goes. Exactly one of each kind is in use; a Python
// object is called with the GIL taken back for the call alone.
struct ends {
    std::optional<bytes_view> memory;
    std::size_t taken = 0;
    int input_file = -1;
    py::object reader;

    // The output gathered straight into the bytes object that is returned: made large enough
    // for most runs at the start, grown with the GIL where a run outgrows it, cut to size at the end.
    bool collect = false;
    py::object collected;
    std::size_t used = 0;
    int output_file = -1;
    py::object writer;

    // A Python exception stopped the run: it is set again once the GIL is back.
    bool python_failed = false;
    // Why a descriptor's read or write failed.
    int system_error = 0;
};

void resize(py::object& bytes, std::size_t size) {
    PyObject* held = bytes.release().ptr();
    // on failure it is freed, and null
    const int failed = _PyBytes_Resize(&held, static_cast<Py_ssize_t>(size));
    bytes = py::reinterpret_steal<py::object>(held);
    if (failed) throw py::error_already_set();
}

// A read or write interrupted by a signal goes on, unless the signal's handler raised.
bool go_on_after_signal(ends& run) {
    if (errno != EINTR) return false;
    py::gil_scoped_acquire locked;
    if (PyErr_CheckSignals() == 0) return true;
    run.python_failed = true;
    return false;
}

// Stops the run on the exception that is being handled, kept for the caller's thread.
void keep_exception(ends& run, py::error_already_set& error) {
    error.restore();
    run.python_failed = true;
}

std::ptrdiff_t read_input(void* user, void* buffer, std::size_t room) {
    ends& run = *static_cast<ends*>(user);
    if (run.memory) {
        const std::size_t size = std::min(room, run.memory->size() - run.taken);
        std::memcpy(buffer, static_cast<const char*>(run.memory->data()) + run.taken, size);
        run.taken += size;
        return static_cast<std::ptrdiff_t>(size);
    }
    if (run.input_file >= 0) {
        for (;;) {
            const std::ptrdiff_t got = read_descriptor(run.input_file, buffer, room);
            if (got >= 0) return got;
            if (!go_on_after_signal(run)) {
                run.system_error = errno;
                return -1;
            }
        }
    }
    py::gil_scoped_acquire locked;
    try {
        py::object view = py::reinterpret_steal<py::object>(
            PyMemoryView_FromMemory(static_cast<char*>(buffer), static_cast<Py_ssize_t>(room), PyBUF_WRITE));
        if (!view) throw py::error_already_set();
        py::object got = run.reader.attr("readinto")(view);
        view.attr("release")();
        // None: a non-blocking file had nothing to give, which a run cannot wait for.
        if (got.is_none()) check(ZEFTA_ERROR_READ, "the input file had nothing ready (non-blocking)");
        const Py_ssize_t size = got.cast<Py_ssize_t>();
        if (size < 0 || static_cast<std::size_t>(size) > room) check(ZEFTA_ERROR_READ, "readinto gave a size out of range");
        return size;
    } catch (py::error_already_set& error) {
        keep_exception(run, error);
        return -1;
    }
}

int write_output(void* user, const void* data, std::size_t size) {
    ends& run = *static_cast<ends*>(user);
    if (run.collect) {
        if (run.used + size > static_cast<std::size_t>(PyBytes_GET_SIZE(run.collected.ptr()))) {
            py::gil_scoped_acquire locked;
            try {
                resize(run.collected, std::max(2 * run.used, run.used + size));
            } catch (py::error_already_set& error) {
                keep_exception(run, error);
                return -1;
            }
        }
        std::memcpy(PyBytes_AS_STRING(run.collected.ptr()) + run.used, data, size);
        run.used += size;
        return 0;
    }
    if (run.output_file >= 0) {
        const char* rest = static_cast<const char*>(data);
        while (size) {
            const std::ptrdiff_t put = write_descriptor(run.output_file, rest, size);
            if (put < 0) {
                if (go_on_after_signal(run)) continue;
                run.system_error = errno;
                return -1;
            }
            rest += put;
            size -= static_cast<std::size_t>(put);
        }
        return 0;
    }
    py::gil_scoped_acquire locked;
    try {
        // A raw file may write less than it is given: the rest is written again.
        const char* rest = static_cast<const char*>(data);
        while (size) {
            py::object put = run.writer.attr("write")(py::bytes(rest, size));
            const std::size_t written = put.is_none() ? 0 : put.cast<std::size_t>();
            if (put.is_none() || written == 0 || written > size)
                check(ZEFTA_ERROR_WRITE, "the output file took none of it (non-blocking?)");
            rest += written;
            size -= written;
        }
        return 0;
    } catch (py::error_already_set& error) {
        keep_exception(run, error);
        return -1;
    }
}

int descriptor(py::handle number) {
    const int file = number.cast<int>();
    if (file < 0) throw py::value_error("a file descriptor is 0 or more, not " + std::to_string(file));
    return file;
}

void take_source(ends& run, py::handle source) {
    if (PyObject_CheckBuffer(source.ptr()))
        run.memory.emplace(source);
    else if (py::isinstance<py::int_>(source))
        run.input_file = descriptor(source);
    else if (py::hasattr(source, "readinto"))
        run.reader = py::reinterpret_borrow<py::object>(source);
    else
        throw py::type_error("the input is bytes, a file descriptor or a binary file with readinto");
}

void take_target(ends& run, py::handle target) {
    if (target.is_none())
        run.collect = true;
    else if (py::isinstance<py::int_>(target))
        run.output_file = descriptor(target);
    else if (py::hasattr(target, "write"))
        run.writer = py::reinterpret_borrow<py::object>(target);
    else
        throw py::type_error("the output is None, a file descriptor or a binary file with write");
}

// (output or None, status, faults or None, judgement or None)
py::tuple run_mode(const std::string& mode, py::handle source, py::handle target,
                   std::optional<std::string> coding, std::optional<std::string> order, bool unescape) {
    const char letter = mode_letter(mode);
    ends run;
    take_source(run, source);
    take_target(run, target);
    zefta_converter* converter = nullptr;
    check(zefta_open(&converter, letter), py::repr(py::str(mode)));
    std::unique_ptr<zefta_converter, void (*)(zefta_converter*)> owned(converter, zefta_close);
    if (coding) check(zefta_name_coding(converter, coding->c_str()), "coding " + *coding);
    if (order) check(zefta_name_order(converter, order->c_str()), "order " + *order);
    if (unescape) check(zefta_set_unescape(converter, 1), "unescape");
    if (run.output_file >= 0) check(zefta_set_output_pipe(converter, is_pipe(run.output_file)));
    if (run.collect) {
        // UTF-8 from 8-bit text is at most twice as long, but for U+FFFD; G writes a line.
        const std::size_t room = letter == 'G' || !run.memory ? 4096 : 2 * run.memory->size() + 4096;
        run.collected = py::reinterpret_steal<py::object>(PyBytes_FromStringAndSize(nullptr, static_cast<Py_ssize_t>(room)));
        if (!run.collected) throw py::error_already_set();
    }

    int status;
    uint64_t count = 0, first = 0;
    zefta_judgement judgement{};
    {
        py::gil_scoped_release unlocked;
        status = zefta_run(converter, read_input, write_output, &run);
        if (status >= 0 && counts_faults(letter)) zefta_faults(converter, &count, &first);
        if (status >= 0 && judges(letter)) zefta_judgement_of(converter, &judgement);
    }
    if (run.python_failed) throw py::error_already_set();
    std::string asked = status == ZEFTA_ERROR_READ ? "reading the input" : status == ZEFTA_ERROR_WRITE ? "writing the output" : "";
    if (run.system_error) asked += std::string(" (") + std::strerror(run.system_error) + ")";
    check(status, asked);

    if (run.collect) resize(run.collected, run.used);
    py::object output = run.collect ? run.collected : py::object(py::none());
    py::object faults = counts_faults(letter) ? py::object(py::make_tuple(count, first)) : py::object(py::none());
    py::object judged = judges(letter) ? py::object(judgement_fields(judgement)) : py::object(py::none());
    return py::make_tuple(output, status, faults, judged);
}

py::tuple judge(py::handle data, std::optional<std::string> coding, std::optional<std::string> order) {
    const bytes_view input(data);
    zefta_judgement judgement{};
    int status;
    {
        py::gil_scoped_release unlocked;
        status = zefta_judge(input.data(), input.size(), coding ? coding->c_str() : nullptr,
                             order ? order->c_str() : nullptr, &judgement);
    }
    std::string asked;
    if (coding) asked = "coding " + *coding;
    if (order) asked += (asked.empty() ? "order " : ", order ") + *order;
    check(status, asked);
    return judgement_fields(judgement);
}

}  // namespace

void add_run(py::module_& module) {
    module.def("run", &run_mode, py::arg("mode"), py::arg("source"), py::arg("target"),
               py::arg("coding") = py::none(), py::arg("order") = py::none(), py::arg("unescape") = false,
               "One mode over the whole input: (output or None, status, faults or None, judgement or None).");
    module.def("judge", &judge, py::arg("data"), py::arg("coding") = py::none(), py::arg("order") = py::none(),
               "G's judgement of a whole text, as the tuple of its fields.");
}

}  // namespace zefta_python
