#pragma once
// A thread of its own for the current-language stage of a large file: while
// it turns one buffer of version-1 text into the current language, the
// generator fills the next buffer and the channel writes out the one before.
// The file then lags one buffer behind the generator; the channel's close
// hands on the rest, so the file ends the same.
//
// The thread blocks every signal, so that an ending signal still reaches the
// main thread and stops its reads and writes as it does without the stage.

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace vexil {

struct StageWorker {
    std::function<void(std::string_view bytes, std::string& out)> translate;
    std::mutex mutex;
    std::condition_variable changed;
    std::string input;             // the buffer being translated
    std::string output;            // what it gives
    bool busy = false;             // input handed over and not yet translated
    bool stopping = false;
    std::exception_ptr failure;    // from the translation, raised on the channel's side
    std::thread thread;

    ~StageWorker();
};

// Starts the thread, which runs `translate` on each buffer handed to it.
void startStageWorker(StageWorker& worker, std::function<void(std::string_view, std::string&)> translate);

// Waits for the buffer handed over before, swaps what it gave into `out`
// (empty the first time), and hands over `bytes`.
void handOver(StageWorker& worker, std::string_view bytes, std::string& out);

// Waits for the buffer handed over last and appends what it gave to `out`.
void takeLast(StageWorker& worker, std::string& out);

}  // namespace vexil
