// zefta: converts Hebrew text between its codings, one mode letter and one file a run.
#include <cstring>

#include "convert/io/platform.h"
#include "convert/io/stream_io.h"
#include "cli/mode_table.h"
#include "cli/screens.h"

int main(int argc, char** argv) {
    using namespace zefta;
    argv = platform::arguments(argc, argv);
    if (argc < 2) {
        show_usage();
        finish_output();
        return 1;
    }
    const mode* m = find_mode(argv[1][0]);  // only the first character counts
    if (m && m->show) {
        m->show();
        finish_output();
        return 0;
    }
    // The file is opened before the letter is judged, so a missing file is reported even
    // when the letter names nothing.
    const char* name = argc > 2 ? argv[2] : nullptr;
    const bool standard_input = name && std::strcmp(name, "-") == 0;  // a file named - is ./-
    const int fd = standard_input ? platform::standard_input : name ? platform::open_input(name) : -1;
    if (fd < 0) fail("Can't open file ", name ? name : "(null)");
    if (!m) return 1;  // a letter that names no mode: nothing read, nothing written
    const input_file in{fd, name};
    if (output_feeds_input(in)) fail("Can't write standard output");
    m->run(in);
    platform::close_input(fd);
    finish_output();
    return 0;
}
