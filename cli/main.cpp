// zefta: converts Hebrew text between its codings, one mode letter over each file in turn.
#include <cstring>
#include <string>
#include <string_view>

#include "zefta.h"
#include "convert/io/kernel_copy.h"
#include "convert/io/platform.h"
#include "convert/io/stream_io.h"
#include "cli/kind_option.h"
#include "cli/mode_table.h"
#include "cli/screens.h"

namespace {

using namespace zefta;

[[noreturn]] void misused(std::string_view what) { fail(std::string("zefta: ").append(what).append("; try 'zefta --help'")); }

// A name of - is standard input; a file named - is ./-.
int open_named(const char* name, bool to_replace = false) {
    return std::strcmp(name, "-") == 0 ? platform::standard_input : platform::open_input(name, to_replace);
}

// Standard input stays open, so that a later - reads on from where it stands, as cat reads it.
void close_named(int fd, const char* name) {
    if (std::strcmp(name, "-") != 0) platform::close_input(fd);
}

// The mode letter as a terminal shows it: a UTF-8 character whole, not its first byte.
std::string_view first_character(const char* word) {
    std::size_t length = *word ? 1 : 0;
    if (static_cast<unsigned char>(word[0]) >= 0xC0)
        while ((static_cast<unsigned char>(word[length]) & 0xC0) == 0x80) ++length;
    return {word, length};
}

// After the whole output: the run went to the end, but did not convert everything.
void report_faults(zefta_converter* z, char letter, const char* name) {
    std::uint64_t count, first;
    if (zefta_faults(z, &count, &first) < 0 || count == 0) return;
    std::string_view unit = letter == 'u' || letter == 'U' ? "byte" : "character";
    if (letter == 'g') unit = "mail part";  // g leaves a part of a mail as it was where it cannot read it
    std::string message = "Can't convert " + std::to_string(count);
    message.append(" ").append(unit).append(count == 1 ? ", at byte " : "s, the first at byte ");
    message.append(std::to_string(first)).append(", of file ");
    complain(message, name);
}

// The library converts; the program's files and messages stay its own.
void run_mode(const mode& m, const input_file& in, const named_kind& kind) {
    zefta_converter* z;
    if (zefta_open(&z, m.letter) < 0) fail("Can't allocate memory");
    if (kind.coding) zefta_name_coding(z, std::string(coding_name(*kind.coding)).c_str());
    if (kind.order) zefta_name_order(z, std::string(order_name(*kind.order)).c_str());
    if (kind.unescape) zefta_set_unescape(z, 1);
    zefta_set_name(z, in.name);
    zefta_set_output_pipe(z, output_is_pipe());
    if (m.letter == 'v') kernel_copy(in.fd);
    const int status = zefta_run(
        z, [](void* file, void* buffer, size_t room) { return read_input(*static_cast<const input_file*>(file), buffer, room); },
        [](void*, const void* data, size_t size) { return write_standard_output(data, size) ? 0 : 1; },
        const_cast<input_file*>(&in));
    if (status == ZEFTA_ERROR_MEMORY) fail("Can't allocate memory");
    if (status == ZEFTA_NOT_CONVERTED) report_faults(z, m.letter, in.name);
    if (status == ZEFTA_NO_HEBREW) note_failure();
    zefta_close(z);
}

void convert_file(const mode& m, const char* name, bool in_place, const named_kind& kind) {
    start_file();
    const int fd = open_named(name, in_place);
    if (fd < 0) return complain("Can't open file ", name);
    const input_file in{fd, name};
    if (in_place) {
        bool not_regular = false;
        if (!platform::start_replacement(fd, name, not_regular)) {
            close_named(fd, name);
            return complain(not_regular ? "Can't replace what is not a regular file: " : "Can't replace file ", name);
        }
        set_output_name(name);
    } else if (output_feeds_input(in, m.output_can_grow)) {
        close_named(fd, name);
        return complain("Can't write standard output");
    }
    run_mode(m, in, kind);
    close_named(fd, name);  // Windows renames nothing over a file still open
    if (!in_place) return;
    set_output_name(nullptr);
    if (file_failed())
        platform::abandon_replacement();
    else if (!platform::finish_replacement())
        complain("Can't replace file ", name);
}

}  // namespace

int main(int argc, char** argv) {
    fail_when_memory_runs_out();
    argv = platform::arguments(argc, argv);
    if (argc < 2) {
        show_usage();
        finish_output();
        return 1;
    }
    int at = 1;
    bool in_place = false;
    named_kind kind;
    for (; at < argc && argv[at][0] == '-' && argv[at][1] != '\0'; ++at) {
        const std::string_view option = argv[at];
        if (option == "--help" || option == "--version") {
            option == "--help" ? show_long_help() : show_version();
            finish_output();
            return 0;
        }
        if (const int taken = take_kind_option(argc, argv, at, kind)) {
            at += taken - 1;
            continue;
        }
        if (option != "-i" && option != "--in-place") misused(std::string("unknown option '").append(option) + "'");
        in_place = true;
    }
    if (at == argc) misused("a MODE is missing");
    const mode* m = find_mode(argv[at][0]);  // only the first character counts
    if (m && (kind.coding || kind.order) && !takes_named_kind(*m))
        misused(std::string("mode '").append(1, m->letter) + "' takes no coding or order");
    if (m && kind.unescape && !takes_named_kind(*m)) misused(std::string("mode '").append(1, m->letter) + "' takes no --unescape");
    if (m && m->show) {
        m->show();
        finish_output();
        return 0;
    }
    const char* const* files = argv + at + 1;
    const bool named = *files != nullptr;
    // With no file, standard input is read unless a user would have to type it.
    if (!named && (in_place || platform::input_is_terminal())) fail("Can't open file ", "(null)");
    if (!m) {
        // The first file is opened before the letter is judged, so a missing one is reported
        // even when the letter names nothing.
        if (named && open_named(files[0]) < 0) fail("Can't open file ", files[0]);
        misused(std::string("unknown mode '").append(first_character(argv[at])) + "'");
    }
    if (in_place && !m->writes_text) misused(std::string("mode '").append(1, m->letter) + "' cannot convert in place");
    if (!named) convert_file(*m, "-", false, kind);
    for (; *files; ++files) {
        if (in_place && std::strcmp(*files, "-") == 0)
            complain("Can't replace standard input");
        else
            convert_file(*m, *files, in_place, kind);
    }
    if (!in_place) finish_output();
    return run_failed() ? 1 : 0;
}
