#include "language/stage_worker.h"

#include <csignal>
#include <pthread.h>

#include <utility>

namespace vexil {

namespace {

void runWorker(StageWorker& worker)
{
    std::unique_lock lock(worker.mutex);
    for (;;) {
        worker.changed.wait(lock, [&worker] { return worker.translated < worker.held || worker.stopping; });
        if (worker.translated == worker.held) return;
        StageWorker::Slot& slot = worker.slots[(worker.first + worker.translated) % stageWorkerSlots];
        // The channel's side touches only the slots translated and those free.
        lock.unlock();
        try {
            slot.output.clear();
            // Room for what a buffer becomes, once: the current form of a line
            // is at most a little longer, and a string that doubled would
            // make the memory depend on how the buffers happened to fall.
            slot.output.reserve(slot.input.size() + slot.input.size() / 2);
            worker.translate(slot.input, slot.output);
        } catch (...) {
            lock.lock();
            worker.failure = std::current_exception();
            lock.unlock();
        }
        lock.lock();
        ++worker.translated;
        worker.changed.notify_all();
    }
}

// Appends what the oldest slot gave and frees it; a failure of the
// translation is raised here, on the channel's side.
void takeOldest(StageWorker& worker, std::string& out)
{
    StageWorker::Slot& slot = worker.slots[worker.first];
    if (out.empty()) out.swap(slot.output);
    else out += slot.output;
    slot.output.clear();
    worker.first = (worker.first + 1) % stageWorkerSlots;
    --worker.held;
    --worker.translated;
    if (worker.failure) std::rethrow_exception(std::exchange(worker.failure, nullptr));
}

}  // namespace

StageWorker::~StageWorker()
{
    if (!thread.joinable()) return;
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    thread.join();
}

void startStageWorker(StageWorker& worker, std::function<void(std::string_view, std::string&)> translate)
{
    worker.translate = std::move(translate);
    // Started with every signal blocked, which the thread keeps; the
    // creating thread's own mask comes back at once.
    sigset_t all, before;
    sigfillset(&all);
    ::pthread_sigmask(SIG_BLOCK, &all, &before);
    worker.thread = std::thread(runWorker, std::ref(worker));
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

void handOver(StageWorker& worker, std::string_view bytes, std::string& out)
{
    std::unique_lock lock(worker.mutex);
    while (worker.translated > 0) takeOldest(worker, out);
    while (worker.held == stageWorkerSlots) {
        worker.changed.wait(lock, [&worker] { return worker.translated > 0; });
        takeOldest(worker, out);
    }
    StageWorker::Slot& slot = worker.slots[(worker.first + worker.held) % stageWorkerSlots];
    slot.input.assign(bytes);
    ++worker.held;
    worker.changed.notify_all();
}

void takeLast(StageWorker& worker, std::string& out)
{
    std::unique_lock lock(worker.mutex);
    while (worker.held > 0) {
        worker.changed.wait(lock, [&worker] { return worker.translated > 0; });
        takeOldest(worker, out);
    }
}

}  // namespace vexil
