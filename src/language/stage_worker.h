#pragma once
// A thread of its own for the current-language stage of a large file: while
// it turns buffers of version-1 text into the current language, the
// generator fills the next buffers and the channel writes out the ones
// before. Up to `stageWorkerSlots` buffers wait for it, so that neither side
// waits for the other at every buffer. The file lags those buffers behind
// the generator; the channel's close hands on the rest, so the file ends the
// same.
//
// The thread blocks every signal, so that an ending signal still reaches the
// main thread and stops its reads and writes as it does without the stage.

#include <array>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace vexil {

inline constexpr std::size_t stageWorkerSlots = 3;

struct StageWorker {
    struct Slot {
        std::string input;   // a buffer of version-1 text
        std::string output;  // its translation
    };
    std::function<void(std::string_view bytes, std::string& out)> translate;
    std::mutex mutex;
    std::condition_variable changed;
    std::array<Slot, stageWorkerSlots> slots;  // a ring, the oldest at `first`
    std::size_t first = 0, held = 0;           // the slots in use
    std::size_t translated = 0;                // of them, those done, from the oldest on
    bool stopping = false;
    std::exception_ptr failure;                // from the translation, raised on the channel's side
    std::thread thread;

    ~StageWorker();
};

// Starts the thread, which runs `translate` on each buffer handed to it, in order.
void startStageWorker(StageWorker& worker, std::function<void(std::string_view, std::string&)> translate);

// Appends to `out` what the buffers translated so far gave, oldest first, and
// hands over `bytes`; waits only while every slot is in use.
void handOver(StageWorker& worker, std::string_view bytes, std::string& out);

// Waits for every buffer handed over and appends what they gave to `out`.
void takeLast(StageWorker& worker, std::string& out);

}  // namespace vexil
