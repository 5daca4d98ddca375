#include "split_ahead.h"

#include <system_error>

namespace zefta {
namespace {

// Small enough that the batches and their words stay well within the memory the program may
// take, large enough that a batch is handed over seldom.
constexpr std::size_t batch_text = 32 * 1024;

}  // namespace

split_ahead::split_ahead(line_source& src, const jumble_decoder& decoder) : src_(src), decoder_(decoder) {
    // Where no thread can start, as under a limit of processes or of memory, each batch is split
    // when it is asked for.
    try {
        thread_ = std::thread([this] { split(); });
    } catch (const std::system_error&) {
    }
}

split_ahead::~split_ahead() {
    if (thread_.joinable()) thread_.join();
}

// Each side waits a little before it sleeps: a thread put to sleep for each batch would wake
// too late.
template <typename Ready>
void split_ahead::wait_until(Ready ready) {
    for (int spins = 0; spins < 100; ++spins) {
        if (ready()) return;
        std::this_thread::yield();
    }
    std::unique_lock lock(mutex_);
    changed_.wait(lock, ready);
}

void split_ahead::tell(std::atomic<std::size_t>& count, std::size_t value) {
    {
        std::lock_guard lock(mutex_);
        count.store(value, std::memory_order_release);
    }
    changed_.notify_all();
}

void split_ahead::split() {
    for (std::size_t n = 0;; ++n) {
        // With every batch full, the splitter waits for half of them, not for each one.
        if (n - given_back_.load(std::memory_order_acquire) == batches_.size())
            wait_until([&] { return n - given_back_.load(std::memory_order_acquire) <= batches_.size() / 2; });
        split_batch& batch = batches_[n % batches_.size()];
        fill(batch);
        tell(filled_, n + 1);
        if (batch.lines.empty()) return;
    }
}

// A look-ahead's whole lines, as line_source's next_line() would hand them out: those that end in
// a line feed within its longest line. Without one, the next piece that next_line() gives.
void split_ahead::fill(split_batch& batch) {
    batch.text.clear();
    batch.words.clear();
    batch.lines.clear();
    const std::string_view ahead = src_.look_ahead(batch_text);
    if (ahead.empty()) return;
    batch.text.assign(ahead);
    const std::string_view text = batch.text;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t words_before = batch.words.size();
        const std::size_t length = decoder_.split_words(text.substr(at), batch.words);
        if (text[at + length - 1] != '\n' || length > line_source::longest_line) {
            batch.words.resize(words_before);
            break;
        }
        at += length;
        batch.lines.push_back({at, batch.words.size()});
    }
    if (at > 0) {
        batch.text.resize(at);
        src_.take(at);
        return;
    }
    batch.text.assign(src_.next_line());
    decoder_.split_words(batch.text, batch.words);
    batch.lines.push_back({batch.text.size(), batch.words.size()});
}

split_batch* split_ahead::next() {
    if (!thread_.joinable()) {
        fill(batches_[0]);
        return batches_[0].lines.empty() ? nullptr : &batches_[0];
    }
    tell(given_back_, next_);
    wait_until([&] { return filled_.load(std::memory_order_acquire) > next_; });
    split_batch& batch = batches_[next_++ % batches_.size()];
    return batch.lines.empty() ? nullptr : &batch;
}

}  // namespace zefta
