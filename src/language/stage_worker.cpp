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
        worker.changed.wait(lock, [&worker] { return worker.busy || worker.stopping; });
        if (!worker.busy) return;
        // The channel's side waits for `busy` to go; until then the buffers are this side's.
        lock.unlock();
        try {
            worker.output.clear();
            worker.translate(worker.input, worker.output);
        } catch (...) {
            worker.failure = std::current_exception();
        }
        lock.lock();
        worker.busy = false;
        worker.changed.notify_all();
    }
}

// Waits until the buffer handed over is translated; a failure of the
// translation is raised here, on the channel's side.
void waitForWorker(StageWorker& worker, std::unique_lock<std::mutex>& lock)
{
    worker.changed.wait(lock, [&worker] { return !worker.busy; });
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
    waitForWorker(worker, lock);
    out.swap(worker.output);
    worker.output.clear();
    worker.input.assign(bytes);
    worker.busy = true;
    worker.changed.notify_all();
}

void takeLast(StageWorker& worker, std::string& out)
{
    std::unique_lock lock(worker.mutex);
    waitForWorker(worker, lock);
    out += worker.output;
    worker.output.clear();
}

}  // namespace vexil
