// The library's door: converters over the caller's buffers or functions, errors as statuses.
#include "zefta.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "api/fed_input.h"
#include "convert/conversion.h"
#include "convert/pushed_conversion.h"
#include "convert/maps/map_kernel.h"
#include "convert/utf8/utf8_kernel.h"

namespace {

using namespace zefta;

// A converter only moves forward through these. Settings and zefta_run need fresh, feeding is
// refused once finished, and the faults and the judgement can be read only then.
enum class phase { fresh, fed, finished };

}  // namespace

// A mode that needs no look ahead converts what is fed as it comes, with no thread: one that
// converts every byte alone straight into the output, the others through their loops.
struct direct_output {
    // Grows without clearing what it adds: every byte of it is written before it is read.
    struct bytes {
        std::unique_ptr<unsigned char[]> data;
        std::size_t size = 0, capacity = 0;
        // Gives the place for n more bytes after those in use but leaves size alone, so the caller
        // must add what it really wrote. The pointer holds only until the next call, which may
        // move the block.
        unsigned char* room(std::size_t n) {
            if (size + n > capacity) {
                // Doubling keeps the copying in proportion to the output: with 100 bytes held in a
                // capacity of 100, asking for 1 more gives 200, and asking for 300 more gives 400.
                capacity = std::max(size + n, 2 * capacity);
                std::unique_ptr<unsigned char[]> larger(new unsigned char[capacity]);
                if (size > 0) std::memcpy(larger.get(), data.get(), size);
                data = std::move(larger);
            }
            return data.get() + size;
        }
    };

    // One of these three is set, and convert picks its path by which. zefta_open sets each on a
    // newly emplaced object, so no two are ever set together.
    std::optional<map_kernel> map;
    std::optional<utf8_kernel> to_utf8;
    std::unique_ptr<pushed_conversion> pushed;
    std::uint64_t offset = 0;  // of the next byte fed, for the faults
    bytes pending, taken;

    // The stream that a pushed loop writes through.
    static bool append(void* self, const void* data, std::size_t size) {
        // self must be the direct_output itself, as zefta_open stores it in io.user. The result is
        // always true: running out of memory is thrown from room, not returned as a failed write.
        bytes& out = static_cast<direct_output*>(self)->pending;
        std::memcpy(out.room(size), data, size);
        out.size += size;
        return true;
    }

    void convert(const unsigned char* in, std::size_t size, conversion_faults& faults) {
        if (pushed) return pushed->push(in, size);
        if (map) {
            // One byte comes out for each byte in, so the room is exact. With a size of 0 the
            // input pointer may be null, and the kernel is not called.
            unsigned char* out = pending.room(size);
            if (size > 0) map_bytes(*map, in, out, size);
            pending.size += size;
            return;
        }
        // A piece at a time, so that the room for the longest output stays small.
        for (std::size_t done = 0; done < size; done += block_size) {
            const std::size_t n = std::min(block_size, size - done);
            // Asks for three bytes of output per byte of input plus the slack, but size grows only
            // by the count returned. If 10 bytes become 14, the rest of the room is used again by
            // the next block.
            unsigned char* out = pending.room(3 * n + utf8_slack);
            pending.size += zefta::to_utf8(*to_utf8, in + done, n, out, faults, offset + done);
        }
        // Moved on only after the loop, because offset + done must be a position in the whole
        // input: with 1000 bytes fed before, the first block of this piece starts at 1000.
        offset += size;
    }
};

// Must stay at one address while open, as io.user and the engine's lambda point into it. fed is
// declared after state on purpose: members are destroyed in reverse order, so ~fed_input joins the
// thread that works on state before state goes.
struct zefta_converter {
    char letter;
    conversion_run run;
    conversion state;
    phase now = phase::fresh;
    fed_input fed;
    std::optional<direct_output> direct;
};

namespace {

// The first match wins, so a failed write hides a failed read, and either hides the faults. A run
// that stopped early is thus never reported as converted with a caveat.
int status_after(const zefta_converter& z) {
    const conversion& c = z.state;
    if (c.io.write_failed) return ZEFTA_ERROR_WRITE;
    if (c.io.read_failed) return ZEFTA_ERROR_READ;
    if (c.faults.count > 0) return ZEFTA_NOT_CONVERTED;
    // Only G reports this; g over a text judged to hold no Hebrew still returns ZEFTA_OK.
    if (z.letter == 'G' && c.judged && c.judgement.kind.coding == hebrew_coding::none) return ZEFTA_NO_HEBREW;
    return ZEFTA_OK;
}

// Runs the mode to the end of its input; memory that runs out ends only this conversion.
int run_to_end(zefta_converter& z) {
    // When the input is fed, this runs as the engine on fed_input's thread, where an exception
    // that escaped would end the whole process. It has to become a status here.
    try {
        z.run(z.state);
    } catch (const std::bad_alloc&) {
        return ZEFTA_ERROR_MEMORY;
    }
    return status_after(z);
}

// Shared by the coding and the order; the flag picks which of the two is set. The mode is checked
// before the phase, so a letter that judges nothing gives ZEFTA_ERROR_NAMED even after its input
// has started.
int name_kind(zefta_converter* z, const char* name, bool coding) {
    if (!z) return ZEFTA_ERROR_ARGUMENT;
    if (!judges_kind(z->letter)) return ZEFTA_ERROR_NAMED;
    if (z->now != phase::fresh) return ZEFTA_ERROR_STATE;
    named_kind& named = z->state.named;
    if (!name) {
        coding ? named.coding.reset() : named.order.reset();
        return ZEFTA_OK;
    }
    if (coding) {
        const auto found = coding_named(name);
        // Returns before the assignment, so an unknown name leaves an earlier choice in place.
        if (!found) return ZEFTA_ERROR_NAME;
        named.coding = found;
    } else {
        const auto found = order_named(name);
        if (!found) return ZEFTA_ERROR_NAME;
        named.order = found;
    }
    return ZEFTA_OK;
}

// room counts the closing zero and must be at least 1. Longer text is cut: a room of 24 takes 23
// characters and the zero.
void copy_text(char* to, std::size_t room, std::string_view from) {
    const std::size_t n = std::min(room - 1, from.size());
    // An empty view may hold a null pointer, which memcpy must not be given.
    if (n > 0) std::memcpy(to, from.data(), n);
    to[n] = '\0';
}

// Takes the room from the array's own type, so that a field resized in zefta_judgement needs no
// change where it is filled.
template <std::size_t room>
void copy_text(char (&to)[room], std::string_view from) {
    copy_text(to, room, from);
}

}  // namespace

extern "C" {

const char* zefta_status_text(int status) {
    switch (status) {
        case ZEFTA_OK: return "converted";
        case ZEFTA_NOT_CONVERTED: return "converted, but some of the input had no place in the coding";
        case ZEFTA_NO_HEBREW: return "no Hebrew found";
        case ZEFTA_ERROR_MODE: return "no such mode";
        case ZEFTA_ERROR_NAME: return "no coding or order has that name";
        case ZEFTA_ERROR_NAMED: return "the mode takes no coding or order";
        case ZEFTA_ERROR_STATE: return "the call does not fit the converter's state";
        case ZEFTA_ERROR_ARGUMENT: return "a null pointer where one is needed";
        case ZEFTA_ERROR_MEMORY: return "can't allocate memory";
        case ZEFTA_ERROR_READ: return "can't read the input";
        case ZEFTA_ERROR_WRITE: return "can't write the output";
        default: return "unknown status";
    }
}

const char* zefta_version(void) { return ZEFTA_VERSION; }

// The caller's pointer is null from the start and set only at the end, so every failure after the
// first check leaves it null with nothing to close.
int zefta_open(zefta_converter** converter, char mode) {
    if (!converter) return ZEFTA_ERROR_ARGUMENT;
    *converter = nullptr;
    const conversion_run run = find_conversion(mode);
    if (!run) return ZEFTA_ERROR_MODE;
    // A failed allocation gives null here instead of throwing, which must not cross the C
    // interface.
    auto* z = new (std::nothrow) zefta_converter{mode, run, {}, phase::fresh, {}, {}};
    if (!z) return ZEFTA_ERROR_MEMORY;
    try {
        if (const byte_map* map = byte_map_of(mode)) z->direct.emplace().map = prepare_kernel(*map);
        if (const code_page* page = to_utf8_page_of(mode)) z->direct.emplace().to_utf8 = prepare_utf8_kernel(*page);
        if (auto pushed = push_conversion(mode, z->state)) {
            direct_output& d = z->direct.emplace();
            d.pushed = std::move(pushed);
            // The pushed loop writes through state.io, so its output lands in pending. The pointer
            // stays good because direct lives inside the converter on the heap.
            z->state.io.user = &d;
            z->state.io.write = direct_output::append;
        }
    } catch (const std::bad_alloc&) {
        delete z;
        *converter = nullptr;
        return ZEFTA_ERROR_MEMORY;
    }
    *converter = z;
    return ZEFTA_OK;
}

int zefta_name_coding(zefta_converter* converter, const char* coding) { return name_kind(converter, coding, true); }

int zefta_name_order(zefta_converter* converter, const char* order) { return name_kind(converter, order, false); }

// Unlike a coding or an order, a name is accepted for any mode.
int zefta_set_name(zefta_converter* converter, const char* name) {
    if (!converter || !name) return ZEFTA_ERROR_ARGUMENT;
    if (converter->now != phase::fresh) return ZEFTA_ERROR_STATE;
    try {
        converter->state.name = name;
    } catch (const std::bad_alloc&) {
        return ZEFTA_ERROR_MEMORY;
    }
    return ZEFTA_OK;
}

int zefta_set_unescape(zefta_converter* converter, int unescape) {
    if (!converter) return ZEFTA_ERROR_ARGUMENT;
    if (!judges_kind(converter->letter)) return ZEFTA_ERROR_NAMED;
    if (converter->now != phase::fresh) return ZEFTA_ERROR_STATE;
    converter->state.named.unescape = unescape != 0;
    return ZEFTA_OK;
}

int zefta_set_output_pipe(zefta_converter* converter, int is_pipe) {
    if (!converter) return ZEFTA_ERROR_ARGUMENT;
    if (converter->now != phase::fresh) return ZEFTA_ERROR_STATE;
    converter->state.io.output_is_pipe = is_pipe != 0;
    return ZEFTA_OK;
}

// A null pointer is allowed with a size of 0. Such an empty piece still moves the converter to
// fed, after which its settings are closed.
int zefta_feed(zefta_converter* converter, const void* data, size_t size) {
    if (!converter || (!data && size > 0)) return ZEFTA_ERROR_ARGUMENT;
    zefta_converter& z = *converter;
    if (z.now == phase::finished) return ZEFTA_ERROR_STATE;
    if (z.direct) {
        z.now = phase::fed;
        try {
            z.direct->convert(static_cast<const unsigned char*>(data), size, z.state.faults);
        } catch (const std::bad_alloc&) {
            return ZEFTA_ERROR_MEMORY;
        }
        // Bytes without a place are not reported here; they are counted in state.faults, and
        // zefta_finish tells of them.
        return ZEFTA_OK;
    }
    if (z.now == phase::fresh) {
        z.now = phase::fed;
        // The engine starts at the first piece and not in zefta_open, because from here on it may
        // read the settings in state from another thread.
        z.fed.start(z.state.io, [&z] { return run_to_end(z); });
    }
    return z.fed.feed(data, size);
}

int zefta_finish(zefta_converter* converter) {
    if (!converter) return ZEFTA_ERROR_ARGUMENT;
    zefta_converter& z = *converter;
    if (z.now == phase::finished) return ZEFTA_ERROR_STATE;
    if (z.direct) {
        // Set before the work, so a finish that runs out of memory cannot be tried again.
        z.now = phase::finished;
        try {
            if (z.direct->pushed) z.direct->pushed->finish();
        } catch (const std::bad_alloc&) {
            return ZEFTA_ERROR_MEMORY;
        }
        return status_after(z);
    }
    // Nothing was fed, but the mode must still run over the empty text to give its output and
    // status.
    if (z.now == phase::fresh) {
        z.now = phase::fed;
        z.fed.start(z.state.io, [&z] { return run_to_end(z); });
    }
    z.now = phase::finished;
    return z.fed.finish();
}

int zefta_wants_input(const zefta_converter* converter) {
    if (!converter || converter->now == phase::finished) return 0;
    if (converter->direct || converter->now == phase::fresh) return 1;
    // done takes the lock and so is not const; the cast changes nothing that a caller can see.
    // Where no thread started, it stays false until the finish, and the answer stays 1.
    return const_cast<zefta_converter*>(converter)->fed.done() ? 0 : 1;
}

const void* zefta_output(zefta_converter* converter, size_t* size) {
    if (!converter || !size) return nullptr;
    if (converter->direct) {
        direct_output& m = *converter->direct;
        // The two blocks trade places: what was pending goes to the caller, and the block handed
        // out last time is emptied and filled next, which saves allocating again. The pointer
        // returned may be null when the size is 0.
        std::swap(m.taken, m.pending);
        m.pending.size = 0;
        *size = m.taken.size;
        return m.taken.data.get();
    }
    const std::string_view out = converter->fed.take_output();
    *size = out.size();
    return out.data();
}

int zefta_run(zefta_converter* converter, zefta_read_function read, zefta_write_function write, void* user) {
    if (!converter || !read || !write) return ZEFTA_ERROR_ARGUMENT;
    zefta_converter& z = *converter;
    if (z.now != phase::fresh) return ZEFTA_ERROR_STATE;
    // Closes the converter to feeding, finishing and a second run, and lets the faults and the
    // judgement be read afterwards. Modes with a direct path come through z.run here too, with
    // their io replaced below.
    z.now = phase::finished;
    struct caller {
        zefta_read_function read;
        zefta_write_function write;
        void* user;
    } functions{read, write, user};
    text_stream& io = z.state.io;
    io.user = &functions;
    io.read = [](void* self, void* buffer, std::size_t room) {
        const auto& f = *static_cast<caller*>(self);
        return f.read(f.user, buffer, room);
    };
    io.write = [](void* self, const void* data, std::size_t size) {
        const auto& f = *static_cast<caller*>(self);
        // The caller's function returns 0 for success, while the stream expects true.
        return f.write(f.user, data, size) == 0;
    };
    const int status = run_to_end(z);
    // functions lives on this call's stack, but io lives on in the converter and must not keep its
    // address.
    io.user = nullptr;
    return status;
}

int zefta_faults(const zefta_converter* converter, uint64_t* count, uint64_t* first) {
    if (!converter || !count || !first) return ZEFTA_ERROR_ARGUMENT;
    // Before the finish, the mode may still be changing these counts on its own thread.
    if (converter->now != phase::finished) return ZEFTA_ERROR_STATE;
    *count = converter->state.faults.count;
    *first = converter->state.faults.first;
    return ZEFTA_OK;
}

int zefta_judgement_of(const zefta_converter* converter, zefta_judgement* judgement) {
    if (!converter || !judgement) return ZEFTA_ERROR_ARGUMENT;
    if (!judges_kind(converter->letter)) return ZEFTA_ERROR_MODE;
    // Being finished is not enough: a run that failed before it judged anything has no judgement
    // to give.
    if (converter->now != phase::finished || !converter->state.judged) return ZEFTA_ERROR_STATE;
    const hebrew_judgement& j = converter->state.judgement;
    *judgement = {};
    copy_text(judgement->coding, coding_name(j.kind.coding));
    for (int n = 0; n < 2; ++n) copy_text(judgement->misread[n], misreading_name(j.kind.misread[n]));
    // Without Hebrew there is no order to tell, so the field is left empty.
    copy_text(judgement->order, j.kind.coding == hebrew_coding::none ? std::string_view() : order_name(j.kind.order));
    judgement->words = j.kind.words;
    judgement->hebrew = j.kind.hebrew;
    judgement->named = (j.named_coding ? 1 : 0) | (j.named_order ? 2 : 0);
    judgement->typed_english = j.typed_english;
    copy_text(judgement->plain_modes, j.plain_modes);
    copy_text(judgement->line, j.line);
    return ZEFTA_OK;
}

// Opens a G converter, names what was given, runs it over the memory and copies the judgement out.
// Each step is skipped once status is below 0, so that all paths after the opening reach the one
// zefta_close.
int zefta_judge(const void* data, size_t size, const char* coding, const char* order, zefta_judgement* judgement) {
    if ((!data && size > 0) || !judgement) return ZEFTA_ERROR_ARGUMENT;
    zefta_converter* z;
    int status = zefta_open(&z, 'G');
    if (status < 0) return status;
    struct memory {
        const char* at;
        std::size_t left;
    } text{static_cast<const char*>(data), size};
    if (status >= 0 && coding) status = zefta_name_coding(z, coding);
    if (status >= 0 && order) status = zefta_name_order(z, order);
    if (status >= 0) {
        // Lambdas without captures turn into the plain function pointers needed here, so the
        // text's position travels through user. G's output is dropped, since its line is also in
        // the judgement.
        status = zefta_run(
            z,
            [](void* user, void* buffer, size_t room) -> ptrdiff_t {
                auto& m = *static_cast<memory*>(user);
                const std::size_t n = std::min(room, m.left);
                if (n > 0) std::memcpy(buffer, m.at, n);
                m.at += n;
                m.left -= n;
                return static_cast<ptrdiff_t>(n);
            },
            [](void*, const void*, size_t) { return 0; }, &text);
    }
    // A caveat counts as success: ZEFTA_NO_HEBREW, which is 2, still fills the judgement and is
    // returned. Only a failure to read the judgement replaces the status.
    if (status >= 0) {
        const int judged = zefta_judgement_of(z, judgement);
        if (judged < 0) status = judged;
    }
    zefta_close(z);
    return status;
}

// Null is accepted, as delete ignores it. Closing a fed converter before its finish waits until
// its mode has run out.
void zefta_close(zefta_converter* converter) { delete converter; }

}  // extern "C"
