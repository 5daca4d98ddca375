// A mail's text parts read on threads of their own while the walk goes on, and what the walk
// writes kept in its order. A part is read in a few microseconds: they go to the readers in
// batches, with the bytes between them, so that handing them over costs little beside.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "convert/guess/text_kind.h"
#include "convert/mail/text_part.h"

namespace zefta {

// A part as it is written, and what was found in it.
struct part_written {
    std::string bytes;  // its header block, the blank line and its body
    part_fate fate = part_fate::no_hebrew;
    text_kind kind;
    std::size_t hebrew_fields = 0;
    std::uint64_t body_start = 0;  // in the input
    std::string description;       // for G: its transfer encoding, charset and what was found
};

class parts_ahead {
public:
    // done(part) is called on the walk's thread, in the input's order; write(bytes) likewise for
    // the bytes between the parts.
    parts_ahead(std::function<void(part_written&)> done, std::function<void(std::string_view)> write);
    ~parts_ahead();

    void put(std::string_view bytes);
    // held: the bytes the reading holds, which bound what is read ahead.
    void read(std::function<part_written()> reading, std::size_t held);
    // Everything handed in, done and written.
    void finish();

private:
    struct item {
        std::string bytes;                      // to write, where it is no part
        std::function<part_written()> reading;  // a part's
        part_written part;
    };
    struct batch {
        std::vector<item> items;
        std::size_t parts = 0, held = 0;
        bool ready = false;
        std::exception_ptr failed;
    };

    void work();
    void close_batch();
    void hand_out(bool wait);
    static void read_batch(batch& b);

    std::function<void(part_written&)> done_;
    std::function<void(std::string_view)> write_;
    // Batches handed to the readers, in order, and the one being filled. These change on the
    // walk's thread alone; the lock guards what the readers take and give back.
    std::deque<std::shared_ptr<batch>> order_;
    std::shared_ptr<batch> filling_;
    std::size_t held_ = 0;  // in order_
    std::deque<std::shared_ptr<batch>> waiting_;  // not yet taken by a reader
    std::mutex mutex_;
    std::condition_variable to_read_, read_;  // for the readers; for the walk
    bool ending_ = false;
    std::vector<std::thread> readers_;
};

}  // namespace zefta
