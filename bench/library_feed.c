/* Feeds a file to a converter of the library in pieces, as a host program would, and writes the
 * output to standard output: the library's side of bench/library_speed. */
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <zefta.h>

static void put(zefta_converter *z) {
    size_t size;
    const void *out = zefta_output(z, &size);
    if (size && fwrite(out, 1, size, stdout) != size) exit(1);
}

int main(int argc, char **argv) {
    static char piece[1 << 20];
    zefta_converter *z;
    FILE *in;
    size_t got;
    int status;
    if (argc != 3 || !(in = fopen(argv[2], "rb")) || zefta_open(&z, argv[1][0]) != ZEFTA_OK) return 2;
    while ((got = fread(piece, 1, sizeof piece, in)) > 0) {
        if (zefta_feed(z, piece, got) < 0) return 1;
        put(z);
    }
    status = zefta_finish(z);
    put(z);
    zefta_close(z);
    return status < 0 || fclose(stdout) != 0 ? 1 : 0;
}
