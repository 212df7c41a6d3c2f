#pragma once
#include <condition_variable>
#include <mutex>
#include <stop_token>

namespace KV {

// An event that lets one waiter through per signal and then closes again.
class AutoResetEvent {
public:
    explicit AutoResetEvent(bool signalled = false) : signalled_(signalled) {}

    void Set() {
        {
            std::lock_guard lock(mutex_);
            signalled_ = true;
        }
        cv_.notify_one();
    }
    void Reset() {
        std::lock_guard lock(mutex_);
        signalled_ = false;
    }
    // Waits for a signal; false when `stop` was raised first.
    bool WaitOne(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        if (!cv_.wait(lock, stop, [this] { return signalled_; })) return false;
        signalled_ = false;
        return true;
    }

private:
    std::mutex mutex_;
    std::condition_variable_any cv_;
    bool signalled_;
};

} // namespace KV
