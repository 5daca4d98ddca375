/* zefta: Hebrew text from any of its codings and orders, over buffers.
 *
 * A converter runs one mode over one text. Feed it the input in pieces of any size, take the
 * output that is ready after each call, and finish it; or hand it functions that read and write,
 * and it runs to the end of the input. A UTF-8 sequence or a line split between pieces comes out
 * as it would from the whole text. Converters share nothing: each may run on a thread of its
 * own. Nothing is printed and nothing ends the process; every call returns a status.
 * A fed g or G reads on a thread of its own, as they look ahead; where no thread can start
 * (WebAssembly without threads), it keeps what is fed and converts it all at the finish. */
#ifndef ZEFTA_H
#define ZEFTA_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(_WIN32)
#if defined(ZEFTA_SHARED_BUILD)
#define ZEFTA_API __declspec(dllexport)
#else
#define ZEFTA_API
#endif
#elif defined(__GNUC__)
#define ZEFTA_API __attribute__((visibility("default")))
#else
#define ZEFTA_API
#endif

/* Below zero a call failed; above zero the text was converted to its end, with a caveat. */
enum zefta_status {
    ZEFTA_OK = 0,
    ZEFTA_NOT_CONVERTED = 1, /* u, U, w, W: some input had no place in the coding; g: a mail's
                              * part was left as it was; see zefta_faults */
    ZEFTA_NO_HEBREW = 2,     /* G: the text holds no Hebrew */
    ZEFTA_ERROR_MODE = -1,   /* no mode has this letter, or it names a screen */
    ZEFTA_ERROR_NAME = -2,   /* a coding or order that has no such name */
    ZEFTA_ERROR_NAMED = -3,  /* a coding or order named for a mode other than g and G */
    ZEFTA_ERROR_STATE = -4,  /* the call does not fit: fed after the end, named after the start */
    ZEFTA_ERROR_ARGUMENT = -5, /* a null pointer where one is needed */
    ZEFTA_ERROR_MEMORY = -6,
    ZEFTA_ERROR_READ = -7,   /* the read function failed */
    ZEFTA_ERROR_WRITE = -8   /* the write function failed */
};

/* A short text for a status, such as "no Hebrew found"; never null. */
ZEFTA_API const char *zefta_status_text(int status);

/* The library's version, such as "2.0". */
ZEFTA_API const char *zefta_version(void);

typedef struct zefta_converter zefta_converter;

/* A converter for a mode letter of the program: t d i p k K e E q Q x X r v u U w W l g G.
 * G's output is the program's line for the text, after the name that zefta_set_name gives. */
ZEFTA_API int zefta_open(zefta_converter **converter, char mode);

/* g and G, before the first input: the coding and the order by the program's names for them
 * (-f and --order), instead of their being judged. A null name judges it again. */
ZEFTA_API int zefta_name_coding(zefta_converter *converter, const char *coding);
ZEFTA_API int zefta_name_order(zefta_converter *converter, const char *order);

/* g and G, before the first input: unless unescape is 0, Hebrew behind escapes (%D7%A9, &#1513;,
 * \u05e9, as the program's --unescape reads them) is made characters before the text is judged. */
ZEFTA_API int zefta_set_unescape(zefta_converter *converter, int unescape);

/* G, before the first input: the name that its line starts with; "-" unless set. */
ZEFTA_API int zefta_set_name(zefta_converter *converter, const char *name);

/* Before the first input: the output goes to a pipe, so that writes come in pieces that its
 * buffer holds and its reader drains them while the next is made. Only a matter of speed. */
ZEFTA_API int zefta_set_output_pipe(zefta_converter *converter, int is_pipe);

/* The next piece of the input. Output that is ready can then be taken. */
ZEFTA_API int zefta_feed(zefta_converter *converter, const void *data, size_t size);

/* 0 once the mode has read all that it will, as G does after the start of its text: what is
 * fed from then on changes nothing, and a caller may finish at once. 1 before. */
ZEFTA_API int zefta_wants_input(const zefta_converter *converter);

/* The input has ended: all of the output is ready. Returns the status of the whole run. */
ZEFTA_API int zefta_finish(zefta_converter *converter);

/* The output made since the last call, to be copied before the next call on this converter. */
ZEFTA_API const void *zefta_output(zefta_converter *converter, size_t *size);

/* Reads with read until it gives 0 and writes every piece of output with write: no thread, no
 * copy of the text. read returns the bytes it read, 0 at the end or below 0 on failure; write
 * returns 0 once it has written all of it. Instead of feeding: a converter is fed or run. */
typedef ptrdiff_t (*zefta_read_function)(void *user, void *buffer, size_t room);
typedef int (*zefta_write_function)(void *user, const void *data, size_t size);
ZEFTA_API int zefta_run(zefta_converter *converter, zefta_read_function read, zefta_write_function write, void *user);

/* u, U, w, W after the end: how many bytes (u, U) or characters (w, W) had no place, and the
 * byte offset in the input of the first, counted from 0. g: how many parts of a mail it left as
 * they were (not decodable, in an unknown charset, or longer than it holds), and where the body
 * of the first starts. */
ZEFTA_API int zefta_faults(const zefta_converter *converter, uint64_t *count, uint64_t *first);

/* What g finds, or G tells, from the start of a text. */
typedef struct zefta_judgement {
    char coding[48];      /* as G names it: "ISO 8859-8", "7-bit old PC Hebrew", "no Hebrew" */
    char misread[2][32];  /* mojibake: the codings it was misread in, first first; "" if none */
    char order[24];       /* "logical", "visual", "letter-reversed", "word-reversed" */
    uint64_t words;       /* words weighed */
    uint64_t hebrew;      /* of them read as Hebrew, or read better in this order */
    int named;            /* 1 the coding, 2 the order, 3 both were named instead of judged */
    int typed_english;    /* English typed on the Hebrew layout found beside the Hebrew */
    char plain_modes[24]; /* the plain modes that give the same output, "v" or "k then u"; "" if none */
    char line[256];       /* G's line after its name and ": ", with its line feed */
} zefta_judgement;

/* g or G after the end: the judgement that its output follows. */
ZEFTA_API int zefta_judgement_of(const zefta_converter *converter, zefta_judgement *judgement);

/* G over a whole text at once; coding and order as for zefta_name_coding, or null. */
ZEFTA_API int zefta_judge(const void *data, size_t size, const char *coding, const char *order,
                          zefta_judgement *judgement);

ZEFTA_API void zefta_close(zefta_converter *converter);

#ifdef __cplusplus
}
#endif

#endif
