// The lines of a jumble split into words on threads of their own, batches ahead of the thread
// that weighs and decides them: the split, with the kinds of the words, takes longer. Behind it,
// where the cores are enough, another thread makes the output of the decided batches, which the
// decoder's thread then writes: a caller's output is written from its own thread.
#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "convert/guess/line_source.h"
#include "convert/guess/word_decision.h"

namespace zefta {

struct split_batch {
    struct line {
        std::size_t end;        // in text, after its line feed
        std::size_t words_end;  // in words, after its last word
        bool utf8_text;         // holds_utf8_text: no jumble, and no words
    };
    std::string text;  // whole lines, or a piece of a long one, as line_source hands them out
    std::string out;   // what is written for it, once decided
    std::vector<jumble_decoder::word> words;  // placed from the start of their line
    std::vector<line> lines;
    std::atomic<std::size_t> filled_as = 0;  // the batch's number counted from 1, once it is split
};

class split_ahead {
public:
    // Called for each batch in their order, once it is decided: make_out on any thread, to fill
    // its out, then write_out on the decoder's. The batch is then given back.
    using make_out = std::function<void(split_batch&)>;
    using write_out = std::function<void(const split_batch&)>;

    // The splitters read src from now on, and only the decoder's constant parts. Every batch is
    // written before next() returns nullptr.
    split_ahead(line_source& src, const jumble_decoder& decoder, make_out make, write_out write);
    ~split_ahead();

    // The next batch of lines; the one handed out before is decided. nullptr at the end. Without
    // a thread, it is split here, and the one before made out here.
    split_batch* next();

private:
    void split();
    void make_decided();
    void write_made(std::size_t until);
    bool split_next(bool splitter);
    bool read(split_batch& batch);
    void split_lines(split_batch& batch) const;
    template <typename Ready>
    void wait_until(std::condition_variable& told, Ready ready, int spins = 100);
    void tell(std::atomic<std::size_t>& count, std::size_t value, std::condition_variable& told);

    line_source& src_;
    const jumble_decoder& decoder_;
    // While the decoder works on one batch and the maker on those before it, the splitters fill
    // the others.
    std::array<split_batch, 16> batches_;
    std::mutex mutex_;
    // Each side is told only what it waits for: the splitters of room, the decoder of batches split
    // and made, the maker of batches decided.
    std::condition_variable room_, for_decoder_, for_maker_;
    std::atomic<std::size_t> given_back_ = 0;  // batches, counted from the first
    std::atomic<std::size_t> decided_ = 0;     // batches, counted from the first
    std::atomic<std::size_t> made_ = 0;        // batches whose out is made
    std::size_t next_ = 0;                     // the batch that next() hands out
    std::size_t written_ = 0;                  // batches written
    make_out make_;
    write_out write_;
    std::thread maker_;  // where it runs, it makes the outs; else next() does
    // The source is read by one splitter at a time, in the batches' order; the words of the
    // batches read are then split side by side.
    std::mutex reading_;
    std::size_t read_ = 0;     // batches read
    bool read_all_ = false;    // the empty batch that ends them is read
    std::vector<std::thread> threads_;
};

}  // namespace zefta
