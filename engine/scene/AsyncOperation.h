#pragma once
#include <functional>
#include <vector>

namespace engine {

// A job that completes over frames (scene and resource loads). Callbacks added with
// AddCompleted run once when it completes; one added after completion runs at once.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    using Callback = std::function<void(AsyncOperation&)>;

    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // While false, a scene load stops at 0.9 and waits.
    bool allowSceneActivation = true;
    void AddCompleted(Callback callback);

    // For the owner of the job.
    void SetProgress(float value) { progress_ = value; }
    void Complete();

private:
    float progress_ = 0.f;
    bool done_ = false;
    std::vector<Callback> completed_;
};

} // namespace engine
