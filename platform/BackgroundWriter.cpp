/*
 * Queues file writes for one worker thread. write stores the contents by path under the mutex,
 * replacing any not yet taken, and starts the thread on first use; run takes entries, writes them
 * with writeFileAtomically without holding the lock, and counts each outcome for takeResults.
 */
#include "platform/BackgroundWriter.h"

#include "platform/AtomicFile.h"

namespace tolvar {

BackgroundWriter::~BackgroundWriter()
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    wake.notify_one();
    if (worker.joinable())
        worker.join();
}

void BackgroundWriter::write(const std::string& path, std::string contents)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        waiting[path] = std::move(contents);
        if (!worker.joinable())
            worker = std::thread(&BackgroundWriter::run, this);
    }
    wake.notify_one();
}

void BackgroundWriter::wait()
{
    std::unique_lock<std::mutex> lock(mutex);
    done.wait(lock, [this] { return waiting.empty() && !writing; });
}

BackgroundWriter::Results BackgroundWriter::takeResults()
{
    std::lock_guard<std::mutex> lock(mutex);
    const Results taken = results;
    results = Results();
    return taken;
}

void BackgroundWriter::run()
{
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return stopping || !waiting.empty(); });
        // What was handed over before the end is still written.
        if (waiting.empty())
            return;
        // The map is ordered by path, so waiting files go in name order, not the order they were
        // handed over.
        const auto next = waiting.begin();
        const std::string path = next->first;
        const std::string contents = std::move(next->second);
        waiting.erase(next);
        writing = true;
        // Unlocked so write can queue more meanwhile; writing keeps wait from returning before
        // this file is done.
        lock.unlock();
        std::string why;
        const bool ok = writeFileAtomically(path, contents, &why);
        lock.lock();
        writing = false;
        ++(ok ? results.written : results.failed);
        if (!ok)
            results.lastFailure = why;
        done.notify_all();
    }
}

}  // namespace tolvar
