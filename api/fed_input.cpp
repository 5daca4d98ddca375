/*
 * Lets a mode that pulls its input be handed pieces instead, by running it on a second thread.
 * feed lends the caller's bytes through piece_ and left_ and sleeps until the engine, calling
 * read, has used them up and asks again; write gathers the output that take_output hands over. One
 * mutex guards this shared state, and one condition variable wakes whichever side waits. start
 * must come before feed or finish; without a thread, finish runs the engine itself over the bytes
 * kept.
 */
#include "api/fed_input.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <system_error>

#include "zefta.h"

// Emscripten without its threads has none to start.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define ZEFTA_NO_THREADS 1
#endif

namespace zefta {

fed_input::~fed_input() {
    if (!thread_.joinable()) return;
    {
        // The engine may be asleep in read: ended_ makes it see the end of its input and return,
        // without which the join would wait forever.
        const std::lock_guard hold(lock_);
        ended_ = true;
        piece_ = nullptr;
        left_ = 0;
    }
    changed_.notify_all();
    thread_.join();
}

void fed_input::start(text_stream& io, std::function<int()> engine) {
    io.user = this;
    io.read = read;
    io.write = write;
    engine_ = std::move(engine);
#ifndef ZEFTA_NO_THREADS
    try {
        thread_ = std::thread([this] { run_engine(); });
        threaded_ = true;
    } catch (const std::system_error&) {
        threaded_ = false;
    }
#endif
}

void fed_input::run_engine() {
    const int status = engine_();
    {
        const std::lock_guard hold(lock_);
        done_ = true;
        status_ = status;
    }
    changed_.notify_all();
}

int fed_input::feed(const void* data, std::size_t size) {
    if (size == 0) return ZEFTA_OK;
    if (!threaded_) {
        try {
            kept_.append(static_cast<const char*>(data), size);
        } catch (const std::bad_alloc&) {
            return ZEFTA_ERROR_MEMORY;
        }
        return ZEFTA_OK;
    }
    std::unique_lock hold(lock_);
    piece_ = static_cast<const unsigned char*>(data);
    left_ = size;
    changed_.notify_all();
    // left_ at 0 is not enough: the engine must be back in read for more, so that what it wrote
    // for this piece is already in pending_. done_ covers an engine that ends with input unread.
    changed_.wait(hold, [this] { return (left_ == 0 && waiting_) || done_; });
    piece_ = nullptr;  // the caller's again; a mode that has ended reads no more
    left_ = 0;
    return done_ && status_ < 0 ? status_ : ZEFTA_OK;
}

int fed_input::finish() {
    if (!threaded_) {
        piece_ = reinterpret_cast<const unsigned char*>(kept_.data());
        left_ = kept_.size();
        // Set before the engine runs, since read would otherwise sleep at the end of kept_ with no
        // other thread to wake it.
        ended_ = true;
        run_engine();
        std::string().swap(kept_);
        return status_;
    }
    {
        std::unique_lock hold(lock_);
        ended_ = true;
        changed_.notify_all();
        changed_.wait(hold, [this] { return done_; });
    }
    thread_.join();
    return status_;
}

bool fed_input::done() {
    const std::lock_guard hold(lock_);
    return done_;
}

std::string_view fed_input::take_output() {
    const std::lock_guard hold(lock_);
    taken_.clear();
    taken_.swap(pending_);
    return taken_;
}

std::ptrdiff_t fed_input::read(void* self, void* buffer, std::size_t room) {
    auto& f = *static_cast<fed_input*>(self);
    std::unique_lock hold(f.lock_);
    while (f.left_ == 0 && !f.ended_) {
        f.waiting_ = true;
        f.changed_.notify_all();
        f.changed_.wait(hold);
    }
    f.waiting_ = false;
    // With 10 bytes left and room for 4, successive calls give 4, 4 and 2.
    const std::size_t n = std::min(room, f.left_);
    if (n > 0) std::memcpy(buffer, f.piece_, n);
    f.piece_ += n;
    f.left_ -= n;
    return static_cast<std::ptrdiff_t>(n);
}

bool fed_input::write(void* self, const void* data, std::size_t size) {
    auto& f = *static_cast<fed_input*>(self);
    const std::lock_guard hold(f.lock_);
    f.pending_.append(static_cast<const char*>(data), size);
    return true;
}

}  // namespace zefta
