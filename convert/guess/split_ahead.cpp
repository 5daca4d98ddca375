#include "convert/guess/split_ahead.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <system_error>
#include <utility>

#include "convert/guess/text_kind.h"
#include "convert/io/platform.h"

namespace zefta {
namespace {

// Small enough that the batches and their words stay well within the memory the program may
// take, large enough that a batch is handed over seldom.
constexpr std::size_t batch_text = 16 * 1024;

// The split takes about twice as long as the decision, so that beside the decoder's thread two
// splitters only just keep ahead; four keep ahead on a busy machine too, where a thread may wait
// for a core, and more only wait.
constexpr unsigned most_splitters = 4;

// Where the first byte past 127 is from at on, or the text's end.
std::size_t eight_bit_from(std::string_view text, std::size_t at) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    for (std::uint64_t eight; at + 8 <= text.size(); at += 8) {
        std::memcpy(&eight, bytes + at, 8);
        if (eight & 0x8080808080808080ull) break;
    }
    while (at < text.size() && bytes[at] < 0x80) ++at;
    return at;
}

}  // namespace

split_ahead::split_ahead(line_source& src, const jumble_decoder& decoder, make_out make, write_out write)
    : src_(src), decoder_(decoder), make_(std::move(make)), write_(std::move(write)) {
    // One splitter where the cores are two, or their number is not known. Where no thread can
    // start, as under a limit of processes or of memory, each batch is split when it is asked for.
    // A text of one batch or less is split sooner than a thread starts.
    if (src_.look_ahead(batch_text + 1).size() <= batch_text) return;
    const unsigned cores = platform::usable_cores();
    // So too on one core, where a splitter would only take turns with the decoder, and the words it
    // split ahead would have left the core's cache by the time they are decided.
    if (cores == 1) return;
    // The maker takes a core only where two splitters have theirs.
    const unsigned makers = cores >= 4 ? 1 : 0;
    const unsigned splitters = std::clamp(cores, 2 + makers, most_splitters + 1 + makers) - 1 - makers;
    try {
        for (unsigned i = 0; i < splitters; ++i) threads_.emplace_back([this] { split(); });
        if (makers > 0) maker_ = std::thread([this] { make_decided(); });
    } catch (const std::system_error&) {  // those that started split, or next() does; next() makes the outs
    }
}

split_ahead::~split_ahead() {
    for (std::thread& t : threads_) t.join();
    if (maker_.joinable()) maker_.join();
}

// The decoder and the splitters wait a little before they sleep: a thread put to sleep for each
// batch would wake too late. The maker has batches to spare, and sleeps at once.
template <typename Ready>
void split_ahead::wait_until(std::condition_variable& told, Ready ready, int spins) {
    for (; spins > 0; --spins) {
        if (ready()) return;
        std::this_thread::yield();
    }
    std::unique_lock lock(mutex_);
    told.wait(lock, ready);
}

void split_ahead::tell(std::atomic<std::size_t>& count, std::size_t value, std::condition_variable& told) {
    {
        std::lock_guard lock(mutex_);
        count.store(value, std::memory_order_release);
    }
    told.notify_all();
}

void split_ahead::split() {
    while (split_next(true)) {
    }
}

// Reads the next batch and splits it; false where there is none to take: every batch is read,
// or, for the decoder, which must not wait on itself, another thread reads or no place is free.
bool split_ahead::split_next(bool splitter) {
    split_batch* batch;
    std::size_t n;
    {
        std::unique_lock lock(reading_, std::defer_lock);
        if (splitter) lock.lock();
        else if (!lock.try_lock()) return false;
        if (read_all_) return false;
        n = read_;
        // With every batch full, a splitter waits for half of them, not for each one.
        if (n - given_back_.load(std::memory_order_acquire) >= batches_.size()) {
            if (!splitter) return false;
            wait_until(room_, [&] { return n - given_back_.load(std::memory_order_acquire) <= batches_.size() / 2; });
        }
        ++read_;
        batch = &batches_[n % batches_.size()];
        read_all_ = !read(*batch);
    }
    split_lines(*batch);
    tell(batch->filled_as, n + 1, for_decoder_);
    return true;
}

// A look-ahead's whole lines, as line_source's next_line() would hand them out: those that end in
// a line feed. Without one, the next piece that next_line() gives. False at the end.
bool split_ahead::read(split_batch& batch) {
    batch.text.clear();
    const std::string_view ahead = src_.look_ahead(batch_text);
    if (ahead.empty()) return false;
    const std::size_t last_feed = ahead.rfind('\n');
    // The look-ahead is shorter than a line can be, so every line in it is whole.
    static_assert(batch_text <= line_source::longest_line);
    batch.text.assign(last_feed == std::string_view::npos ? src_.next_line() : src_.take(last_feed + 1));
    return true;
}

void split_ahead::split_lines(split_batch& batch) const {
    batch.words.clear();
    batch.lines.clear();
    const std::string_view text = batch.text;
    // A line without a byte past 127 holds no UTF-8 text: it is split at once, and the split
    // finds its end, which it stops at. Only one with such a byte is looked at whole.
    std::size_t eight_bit = eight_bit_from(text, 0);
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t words = batch.words.size();
        const std::size_t length = decoder_.split_words(text.substr(at), batch.words);
        bool utf8_text = false;
        if (at + length > eight_bit) {
            utf8_text = holds_utf8_text(text.substr(at, length));
            if (utf8_text) batch.words.resize(words);
            eight_bit = eight_bit_from(text, at + length);
        }
        at += length;
        batch.lines.push_back({at, batch.words.size(), utf8_text});
    }
}

// Each batch in turn, once decided, up to the empty one that ends them.
void split_ahead::make_decided() {
    for (std::size_t n = 0;; ++n) {
        wait_until(for_maker_, [&] { return decided_.load(std::memory_order_acquire) > n; }, 0);
        split_batch& batch = batches_[n % batches_.size()];
        if (batch.lines.empty()) return;
        make_(batch);
        tell(made_, n + 1, for_decoder_);
    }
}

// The batches made, up to until, written in turn and given back.
void split_ahead::write_made(std::size_t until) {
    if (written_ == until) return;
    while (written_ < until) write_(batches_[written_++ % batches_.size()]);
    tell(given_back_, written_, room_);
}

split_batch* split_ahead::next() {
    if (threads_.empty()) {
        split_batch& batch = batches_[0];
        if (next_++ > 0) {
            make_(batch);
            write_(batch);
        }
        if (!read(batch)) return nullptr;
        split_lines(batch);
        return &batch;
    }
    if (next_ > 0) {  // the batch handed out before is decided
        if (maker_.joinable()) {
            tell(decided_, next_, for_maker_);
        } else {
            make_(batches_[(next_ - 1) % batches_.size()]);
            made_.store(next_, std::memory_order_release);
        }
    }
    write_made(made_.load(std::memory_order_acquire));
    split_batch& batch = batches_[next_ % batches_.size()];
    const std::size_t number = ++next_;
    // While the batch it needs is not split, the decoder splits those after it: where the split
    // takes longer, as with one splitter, the two share it. It writes what is made meanwhile,
    // which gives the splitters room.
    const auto filled = [&] { return batch.filled_as.load(std::memory_order_acquire) == number; };
    while (!filled()) {
        while (!filled() && split_next(false)) {
        }
        wait_until(for_decoder_, [&] { return filled() || made_.load(std::memory_order_acquire) > written_; });
        write_made(made_.load(std::memory_order_acquire));
    }
    if (!batch.lines.empty()) return &batch;
    // The end: the batches before it are made and written.
    if (maker_.joinable()) {
        tell(decided_, number, for_maker_);
        wait_until(for_decoder_, [&] { return made_.load(std::memory_order_acquire) == number - 1; });
    }
    write_made(number - 1);
    return nullptr;
}

}  // namespace zefta
