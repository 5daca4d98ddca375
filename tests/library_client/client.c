/* A C program that knows ZEFTA only by its installed header and library. */
#include <stdio.h>
#include <string.h>

#include <zefta.h>

/* Gives 1 for a failure, so that the caller can add the results up and go on to the next check.
   The message goes to standard error, as standard output is compared by the install test. */
static int check(int ok, const char *what) {
    if (!ok) fprintf(stderr, "client: %s\n", what);
    return ok ? 0 : 1;
}

int main(void) {
    static const char typed[] = "akuo\n";  /* typed with the keyboard left in English */
    static const char expected[] = "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D\n";
    zefta_converter *z;
    char out[64];
    size_t used = 0, size, i;
    const void *piece;
    int failures = 0, status;
    zefta_judgement j;

    failures += check(zefta_open(&z, 'g') == ZEFTA_OK, "open");
    for (i = 0; i < sizeof typed - 1; ++i) { /* a byte at a time */
        failures += check(zefta_feed(z, typed + i, 1) == ZEFTA_OK, "feed");
        piece = zefta_output(z, &size);
        /* A piece that does not fit is left out whole, and the length check after finish then
           fails instead of the buffer overflowing. */
        if (used + size < sizeof out) memcpy(out + used, piece, size), used += size;
    }
    status = zefta_finish(z);
    /* Finishing can release text held back until the end, so output is taken once more before
       closing. */
    piece = zefta_output(z, &size);
    if (used + size < sizeof out) memcpy(out + used, piece, size), used += size;
    failures += check(status == ZEFTA_OK, zefta_status_text(status));
    failures += check(used == sizeof expected - 1 && memcmp(out, expected, used) == 0, "recovered text");
    zefta_close(z);

    status = zefta_judge(typed, sizeof typed - 1, NULL, NULL, &j);
    failures += check(status == ZEFTA_OK && strcmp(j.coding, "Israeli keys typed in English") == 0, "judgement");
    failures += check(zefta_open(&z, 'h') == ZEFTA_ERROR_MODE, "a screen is no converter");
    printf("zefta %s: %s", zefta_version(), j.line);
    /* An exit status keeps only eight bits, so the count is reduced to 0 or 1. */
    return failures ? 1 : 0;
}
