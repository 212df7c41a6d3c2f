#pragma once
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>

namespace KV {

// One background thread that can be asked to stop and then waited for with a time
// limit. A thread cannot be aborted: its task checks the stop token (or its own flag)
// and returns. One that has not finished within the limit is left to end by itself
// (detached) and said in the log.
class BackgroundThread {
public:
    using Task = std::function<void(std::stop_token)>;

    BackgroundThread(std::string name, Task task);
    // Asks the thread to stop and waits up to the default limit.
    ~BackgroundThread();
    BackgroundThread(const BackgroundThread&) = delete;
    BackgroundThread& operator=(const BackgroundThread&) = delete;

    static constexpr std::chrono::milliseconds DefaultJoinLimit{2000};

    void RequestStop() { stop_.request_stop(); }
    bool Finished() const;
    // Requests a stop and waits up to `limit`; true when the thread ended and was joined.
    bool StopAndJoin(std::chrono::milliseconds limit = DefaultJoinLimit);
    // Requests a stop and waits until the thread has ended, however long it takes.
    void StopAndJoinFully();
    const std::string& Name() const { return name_; }

private:
    struct State {
        std::mutex lock;
        std::condition_variable ended;
        bool finished = false;
    };

    std::string name_;
    std::stop_source stop_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
    std::thread thread_;
};

} // namespace KV
