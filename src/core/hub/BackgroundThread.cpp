/*
 * Runs a task on its own thread and lets the owner wait for its end with a time limit. Thread and
 * owner share a State: the thread sets its flag as the last step, and the waiting side reads it
 * under the same lock.
 */
#include "core/hub/BackgroundThread.h"

#include <exception>

#include "engine/core/Log.h"

namespace KV {

BackgroundThread::BackgroundThread(std::string name, Task task) : name_(std::move(name)) {
    // Captures the shared State and a copy of the name instead of this, because a detached thread
    // may outlive the object and still has to report its end.
    thread_ = std::thread([state = state_, token = stop_.get_token(), task = std::move(task), name = name_] {
        try {
            task(token);
        } catch (const std::exception& e) {
            engine::log::Error("{}: the background task failed: {}", name, e.what());
        } catch (...) {
            engine::log::Error("{}: the background task failed", name);
        }
        std::lock_guard<std::mutex> guard(state->lock);
        state->finished = true;
        state->ended.notify_all();
    });
}

BackgroundThread::~BackgroundThread() { StopAndJoin(); }

bool BackgroundThread::Finished() const {
    std::lock_guard<std::mutex> guard(state_->lock);
    return state_->finished;
}

void BackgroundThread::StopAndJoinFully() {
    if (!thread_.joinable()) return;
    stop_.request_stop();
    thread_.join();
}

bool BackgroundThread::StopAndJoin(std::chrono::milliseconds limit) {
    if (!thread_.joinable()) return true;
    stop_.request_stop();
    bool ended = false;
    {
        std::unique_lock<std::mutex> guard(state_->lock);
        // The predicate also covers a task that finished before the wait began, whose notification
        // nobody would have heard.
        ended = state_->ended.wait_for(guard, limit, [this] { return state_->finished; });
    }
    if (ended) {
        thread_.join();
        return true;
    }
    engine::log::Warning("{}: the background thread did not stop within {} ms; it is left to end by itself", name_,
                         limit.count());
    // A std::thread that is still joinable when destroyed ends the process, so it has to be let go
    // here.
    thread_.detach();
    return false;
}

} // namespace KV
