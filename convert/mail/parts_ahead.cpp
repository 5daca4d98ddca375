#include "convert/mail/parts_ahead.h"

#include <algorithm>
#include <system_error>

#include "convert/io/platform.h"

namespace zefta {
namespace {

// A reader for each core, up to eight, keeps the walk, which only splits the input, from waiting.
constexpr unsigned most_readers = 8;
// A batch of a few hundred KiB takes about a millisecond to read.
constexpr std::size_t batch_parts = 64, batch_bytes = 256 * 1024;
// Memory stays bounded: a few batches for each reader ahead of the writing, and no more than
// this in them, whatever the parts (up to 4 MiB each) and the bytes between them.
constexpr std::size_t most_held = 32 * 1024 * 1024;

}  // namespace

parts_ahead::parts_ahead(std::function<void(part_written&)> done, std::function<void(std::string_view)> write)
    : done_(std::move(done)), write_(std::move(write)) {
    const unsigned readers = std::min(platform::usable_cores(), most_readers);
    if (readers < 2) return;  // one core reads as fast alone
    // Where no thread can start, each part is read when it comes.
    try {
        for (unsigned i = 0; i < readers; ++i) readers_.emplace_back([this] { work(); });
    } catch (const std::system_error&) {
    }
}

parts_ahead::~parts_ahead() {
    {
        std::lock_guard lock(mutex_);
        ending_ = true;
    }
    to_read_.notify_all();
    for (std::thread& t : readers_) t.join();
}

void parts_ahead::read_batch(batch& b) {
    try {
        for (item& i : b.items)
            if (i.reading) i.part = i.reading();
    } catch (...) {  // memory that ran out ends the conversion on the walk's thread
        b.failed = std::current_exception();
    }
}

void parts_ahead::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        to_read_.wait(lock, [this] { return ending_ || !waiting_.empty(); });
        if (waiting_.empty()) return;
        const std::shared_ptr<batch> b = waiting_.front();
        waiting_.pop_front();
        lock.unlock();
        read_batch(*b);
        lock.lock();
        b->ready = true;
        read_.notify_one();
    }
}

void parts_ahead::put(std::string_view bytes) {
    if (bytes.empty()) return;
    if (!filling_ && order_.empty()) return write_(bytes);
    if (!filling_) filling_ = std::make_shared<batch>();
    if (filling_->items.empty() || filling_->items.back().reading) filling_->items.emplace_back();
    filling_->items.back().bytes += bytes;
    filling_->held += bytes.size();
    if (filling_->held >= batch_bytes) close_batch();
}

void parts_ahead::read(std::function<part_written()> reading, std::size_t held) {
    if (readers_.empty()) {  // nothing waits to be written: each part was read when it came
        part_written part = reading();
        return done_(part);
    }
    if (!filling_) filling_ = std::make_shared<batch>();
    filling_->items.push_back({{}, std::move(reading), {}});
    ++filling_->parts;
    filling_->held += held;
    if (filling_->parts >= batch_parts || filling_->held >= batch_bytes) close_batch();
}

void parts_ahead::close_batch() {
    {
        std::lock_guard lock(mutex_);
        order_.push_back(filling_);
        waiting_.push_back(std::move(filling_));
    }
    held_ += order_.back()->held;
    filling_.reset();
    to_read_.notify_one();
    hand_out(false);
    while (order_.size() > 2 * readers_.size() || held_ > most_held) hand_out(true);
}

// Writes the batches that are read at the head, in order; wait: for the head at least.
void parts_ahead::hand_out(bool wait) {
    std::unique_lock lock(mutex_);
    while (!order_.empty()) {
        const std::shared_ptr<batch> b = order_.front();
        if (!b->ready) {
            if (!wait) return;
            read_.wait(lock, [&b] { return b->ready; });
        }
        wait = false;
        order_.pop_front();
        held_ -= b->held;
        lock.unlock();
        if (b->failed) std::rethrow_exception(b->failed);
        for (item& i : b->items) {
            if (i.reading)
                done_(i.part);
            else
                write_(i.bytes);
        }
        lock.lock();
    }
}

void parts_ahead::finish() {
    if (filling_) close_batch();
    while (!order_.empty()) hand_out(true);
}

}  // namespace zefta
