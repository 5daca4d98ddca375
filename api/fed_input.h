// A converter of g or G fed by its caller: the mode, which looks ahead, reads on a thread of its
// own that waits for each piece of the input as it comes, and its output is kept until the
// caller takes it. Where no thread can start, the input is kept whole and converted at its end.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "convert/io/text_stream.h"

namespace zefta {

class fed_input {
public:
    fed_input() = default;
    fed_input(const fed_input&) = delete;
    fed_input& operator=(const fed_input&) = delete;
    // Unfinished, the input ends here and the conversion runs out.
    ~fed_input();

    // From now on io reads what is fed and writes to the output kept; engine runs the mode to
    // the end of its input and returns its status.
    void start(text_stream& io, std::function<int()> engine);

    // Returns once the mode has read all of it, or has ended: then with its status.
    int feed(const void* data, std::size_t size);
    int finish();

    // The mode has run to its end.
    bool done();

    // The output made since the last call; valid until the next call.
    std::string_view take_output();

private:
    static std::ptrdiff_t read(void* self, void* buffer, std::size_t room);
    static bool write(void* self, const void* data, std::size_t size);
    void run_engine();

    std::function<int()> engine_;
    std::mutex lock_;
    std::condition_variable changed_;
    const unsigned char* piece_ = nullptr;  // what is fed and not yet read
    std::size_t left_ = 0;
    bool ended_ = false;    // the input has ended
    bool waiting_ = false;  // the mode waits for more input
    bool done_ = false;     // the mode has run to its end
    int status_ = 0;
    std::string pending_, taken_;
    bool threaded_ = false;
    std::string kept_;  // without a thread, the input until it ends
    std::thread thread_;
};

}  // namespace zefta
