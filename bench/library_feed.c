/* Feeds a file to a converter of the library in pieces, as a host program would, and writes the
 * output to standard output: the library's side of bench/library_speed. With a third word, run,
 * the converter reads and writes the files itself through zefta_run instead. */
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <zefta.h>

static void put(zefta_converter *z) {
    size_t size;
    const void *out = zefta_output(z, &size);
    if (size && fwrite(out, 1, size, stdout) != size) exit(1);
}

static ptrdiff_t read_file(void *file, void *buffer, size_t room) { return read(*(int *)file, buffer, room); }

static int write_all(void *file, const void *data, size_t size) {
    (void)file;
    while (size > 0) {
        const ssize_t put = write(1, data, size);
        if (put < 0) return 1;
        data = (const char *)data + put;
        size -= (size_t)put;
    }
    return 0;
}

int main(int argc, char **argv) {
    static char piece[128 * 1024];
    zefta_converter *z;
    FILE *in;
    size_t got;
    int status;
    if (argc < 3 || !(in = fopen(argv[2], "rb")) || zefta_open(&z, argv[1][0]) != ZEFTA_OK) return 2;
    if (argc == 4) {
        int fd = fileno(in);
        status = zefta_run(z, read_file, write_all, &fd);
        zefta_close(z);
        return status < 0 ? 1 : 0;
    }
    while (zefta_wants_input(z) && (got = fread(piece, 1, sizeof piece, in)) > 0) {
        if (zefta_feed(z, piece, got) < 0) return 1;
        put(z);
    }
    status = zefta_finish(z);
    put(z);
    zefta_close(z);
    return status < 0 || fclose(stdout) != 0 ? 1 : 0;
}
