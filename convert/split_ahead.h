// The lines of a jumble split into words on a thread of their own, a batch ahead of the thread
// that weighs and decides them: the split, with the kinds of the words, takes about as long.
#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "line_source.h"
#include "word_decision.h"

namespace zefta {

struct split_batch {
    struct line {
        std::size_t end;        // in text, after its line feed
        std::size_t words_end;  // in words, after its last word
    };
    std::string text;  // whole lines, or a piece of a long one, as line_source hands them out
    std::vector<jumble_decoder::word> words;  // placed from the start of their line
    std::vector<line> lines;
};

class split_ahead {
public:
    // The splitter reads src from now on, and only the decoder's constant parts.
    split_ahead(line_source& src, const jumble_decoder& decoder);
    ~split_ahead();

    // The next batch of lines; the one handed out before is given back. nullptr at the end.
    // Without the thread, it is split here.
    split_batch* next();

private:
    void split();
    void fill(split_batch& batch);
    template <typename Ready>
    void wait_until(Ready ready);
    void tell(std::atomic<std::size_t>& count, std::size_t value);

    line_source& src_;
    const jumble_decoder& decoder_;
    // While the decoder works on one batch, the splitter fills the others.
    std::array<split_batch, 8> batches_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::atomic<std::size_t> filled_ = 0, given_back_ = 0;  // batches, counted from the first
    std::size_t next_ = 0;                     // the batch that next() hands out
    std::thread thread_;
};

}  // namespace zefta
