#pragma once
// Writes files crash-safe (writeFileAtomically) on a thread of its own, so
// a slow disk never holds up the frame that asked for the write. Of several
// contents handed over for one path before the thread gets to it, only the
// newest is written. The thread starts with the first write.
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace tolvar {

class BackgroundWriter {
public:
    BackgroundWriter() = default;
    // Waits for every write handed over, then ends the thread.
    ~BackgroundWriter();
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    void write(const std::string& path, std::string contents);
    // Returns once everything handed over so far is written (or has failed).
    void wait();
    // How many writes failed and how many succeeded since the last call,
    // and why the last one that failed did (writeFileAtomically's reason).
    struct Results {
        int failed = 0;
        int written = 0;
        std::string lastFailure;
    };
    Results takeResults();

private:
    void run();

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable done;
    std::map<std::string, std::string> waiting;
    bool writing = false;
    bool stopping = false;
    Results results;
    std::thread worker;
};

}  // namespace tolvar
