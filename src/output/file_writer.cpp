#include "output/file_writer.h"

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <pthread.h>
#include <system_error>
#include <thread>
#include <unistd.h>

#include "base/ending_signals.h"

namespace vexil {

struct FileWriter {
    int descriptor = -1;
    std::mutex mutex;
    std::condition_variable changed;
    // Under the mutex:
    std::vector<char> buffer;   // in hand while `busy`, the spare otherwise
    std::size_t count = 0;      //   its bytes to write
    bool busy = false;
    bool stopping = false;
    int error = 0;              // of the last write
    std::uint64_t taken = 0;    // bytes the file took since the last await
    // Set with `error`, for a look that does not wait.
    std::atomic<bool> failed = false;
    std::thread thread;
};

int writeAll(int descriptor, const char* data, std::size_t size, std::uint64_t& written)
{
    while (size > 0) {
        ssize_t taken = ::write(descriptor, data, size);
        // Only a write blocked on a pipe or device that takes nothing is cut
        // short by a signal; once the run is told to end it waits no longer.
        if (taken < 0 && errno == EINTR && !endingSignalNoted()) continue;
        if (taken <= 0) return taken < 0 ? errno : ENOSPC;
        data += taken;
        size -= static_cast<std::size_t>(taken);
        written += static_cast<std::uint64_t>(taken);
    }
    return 0;
}

namespace {

void writeHandedBuffers(FileWriter& writer)
{
    std::unique_lock lock(writer.mutex);
    for (;;) {
        writer.changed.wait(lock, [&] { return writer.busy || writer.stopping; });
        if (!writer.busy) return;
        lock.unlock();
        std::uint64_t taken = 0;
        const int error = writeAll(writer.descriptor, writer.buffer.data(), writer.count, taken);
        lock.lock();
        writer.taken += taken;
        writer.error = error;
        writer.failed.store(error != 0, std::memory_order_relaxed);
        writer.busy = false;
        writer.changed.notify_all();
    }
}

}  // namespace

FileWriterHandle startFileWriter(int descriptor)
{
    auto writer = std::make_unique<FileWriter>();
    writer->descriptor = descriptor;
    // The thread takes the mask of the thread that starts it.
    sigset_t every, previous;
    sigfillset(&every);
    ::pthread_sigmask(SIG_BLOCK, &every, &previous);
    try {
        writer->thread = std::thread(writeHandedBuffers, std::ref(*writer));
    } catch (const std::system_error&) {
        writer.reset();  // the channel writes its buffers itself
    }
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return FileWriterHandle(writer.release());
}

void FileWriterStop::operator()(FileWriter* writer) const
{
    {
        std::lock_guard lock(writer->mutex);
        writer->stopping = true;
    }
    writer->changed.notify_all();
    writer->thread.join();
    delete writer;
}

int awaitWrite(FileWriter& writer, std::uint64_t& written)
{
    std::unique_lock lock(writer.mutex);
    writer.changed.wait(lock, [&] { return !writer.busy; });
    written += writer.taken;
    writer.taken = 0;
    return writer.error;
}

void startWrite(FileWriter& writer, std::vector<char>& buffer, std::size_t count)
{
    {
        std::lock_guard lock(writer.mutex);
        writer.buffer.swap(buffer);
        writer.count = count;
        writer.busy = true;
    }
    writer.changed.notify_all();
}

bool writeFailed(const FileWriter& writer) { return writer.failed.load(std::memory_order_relaxed); }

}  // namespace vexil
