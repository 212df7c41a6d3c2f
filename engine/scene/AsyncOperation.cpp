/*
 * Queues completion callbacks until the job is done.
 */
#include "engine/scene/AsyncOperation.h"

namespace engine {

void AsyncOperation::AddCompleted(Callback callback) {
    if (!callback) return;
    if (done_) {
        callback(*this);
        return;
    }
    completed_.push_back(std::move(callback));
}

void AsyncOperation::Complete() {
    if (done_) return;
    progress_ = 1.f;
    // Set before the callbacks run, so one added from inside a callback runs at once.
    done_ = true;
    std::vector<Callback> run = std::move(completed_);
    completed_.clear();
    for (auto& cb : run) cb(*this);
}

} // namespace engine
