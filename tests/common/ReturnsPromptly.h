#pragma once
// A call that might wait on a named pipe, run so that a wait fails the test
// in seconds instead of blocking the whole run.
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <unistd.h>

// Runs `call` on `path` on a thread of its own and tells whether it
// returned within 5 s; what it returned goes to `said`. A call that waits on
// the pipe at `path` is released (a reader and a writer of ours open it) so
// the test can end.
inline bool returnsPromptly(const std::function<std::string(const std::string& path)>& call, const std::string& path,
                            std::string& said)
{
    std::packaged_task<std::string()> task([&] { return call(path); });
    std::future<std::string> result = task.get_future();
    std::thread caller(std::move(task));
    const bool prompt = result.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    if (!prompt) {
        const int release = ::open(path.c_str(), O_RDWR | O_NONBLOCK);
        char drain[4096];
        while (result.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready)
            while (release >= 0 && ::read(release, drain, sizeof drain) > 0) {
            }
        if (release >= 0)
            ::close(release);
    }
    caller.join();
    said = result.get();
    return prompt;
}
