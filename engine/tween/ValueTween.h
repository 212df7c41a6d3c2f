#pragma once
#include <functional>
#include <utility>

#include "engine/tween/Tween.h"

namespace engine {

// Animates one value of kind T (float or a glm vector) from its value at the start to
// an end value, through a getter and a setter. The start is read when the tween first
// runs (or given by From).
template <typename T>
class ValueTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    // Adjusts the end value once the start is known (shortest-way rotations use it).
    using Prepare = std::function<void(const T& start, T& end)>;

    ValueTween(Getter getter, Setter setter, T end, float duration)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end), duration_(duration > 0.f ? duration : 0.f) {}

    // Starts from `from` instead and goes to the present value; puts the value at
    // `from` at once.
    ValueTween& From(const T& from) {
        end_ = getter_();
        start_ = from;
        ready_ = true;
        setter_(from);
        return *this;
    }
    ValueTween& SetPrepare(Prepare prepare) {
        prepare_ = std::move(prepare);
        return *this;
    }
    // A new end; with `snapStart` the start is read again now.
    ValueTween& ChangeEndValue(const T& end, bool snapStart = false) {
        end_ = end;
        if (snapStart) {
            start_ = getter_();
            ready_ = true;
        }
        return *this;
    }

    const T& startValue() const { return start_; }
    const T& endValue() const { return end_; }

protected:
    float CycleDuration() const override { return duration_; }
    void GoCycle(float position, bool, int loop) override {
        if (hasTarget() && !TargetsAlive()) return;
        if (!ready_) {
            ready_ = true;
            start_ = getter_();
            if (relative()) end_ = start_ + end_;
            if (prepare_) prepare_(start_, end_);
        }
        const float p = EasedProgress(position);
        T value = start_ + (end_ - start_) * p;
        if (loopType() == LoopType::Incremental && loop > 0) value = value + (end_ - start_) * static_cast<float>(loop);
        setter_(value);
    }

private:
    Getter getter_;
    Setter setter_;
    Prepare prepare_;
    T start_{};
    T end_;
    float duration_;
    bool ready_ = false;
};

template <typename T>
using ValueTweenPtr = std::shared_ptr<ValueTween<T>>;

} // namespace engine
