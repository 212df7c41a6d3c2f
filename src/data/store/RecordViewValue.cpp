/*
 * Stores a number, passes each write to the bound listeners, and can count to a target on a
 * repeating timer. GrowTo works out the steps, GrowAction applies them, and GrowEndCallback sets
 * the exact target.
 */
#include "data/store/RecordViewValue.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Time.h"

namespace KV {

RecordViewValue::~RecordViewValue() {
    // The timer callbacks capture this object, so a running count must not outlive it.
    if (growHandle.Active()) growHandle.Cancel();
}

int RecordViewValue::Bind(Listener listener) {
    int id = nextId_++;
    listeners_.emplace_back(id, listener);
    if (listener) listener(value_);
    return id;
}

void RecordViewValue::DeBind(int id) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
        if (it->first == id) {
            listeners_.erase(it);
            return;
        }
    }
}

void RecordViewValue::ClearBind() { listeners_.clear(); }

void RecordViewValue::SetProperty(std::int32_t value) {
    // Because of the copy, a listener unbound during the round still gets this value, and one
    // bound during it is not called by this loop.
    auto current = listeners_;  // a listener may bind or unbind while it is called
    value_ = value;
    for (auto& [id, listener] : current)
        if (listener) listener(value);
}

void RecordViewValue::GrowTo(std::int32_t target, float time, std::function<void()> endCallback) {
    if (growHandle.Active()) {
        growHandle.Cancel();
        growHandle = qo_Timer::Handle();
    }
    std::int64_t d = static_cast<std::int64_t>(target) - value_;
    std::int64_t n = std::llabs(d);
    auto immediate = [&] {
        SetProperty(target);
        if (endCallback) endCallback();
    };
    if (time <= 0.03f || n <= 1) return immediate();
    float interval = 2.f * engine::Time::fixedDeltaTime();
    // With a fixed step of 0.02 s the interval is 0.04 s, so 0.3 s gives 7 steps; a distance of 3
    // is cut to 3 steps of 1.
    int steps = interval > 0.f ? static_cast<int>(std::floor(time / interval)) : 0;
    if (steps == 0) return immediate();
    float step;
    if (n < steps) {
        steps = static_cast<int>(n);
        step = d > 0 ? 1.f : -1.f;
    } else {
        step = static_cast<float>(d) / static_cast<float>(steps);
    }
    growEndValue = target;
    growEndCallback = std::move(endCallback);
    growTempValue = static_cast<float>(value_);
    growStep = step;
    qo_Timer::In(0.f, qo_Timer::Callback([this] { GrowAction(); }), steps, interval,
                 qo_Timer::Callback([this] { GrowEndCallback(); }), &growHandle);
}

void RecordViewValue::GrowAction() {
    growTempValue += growStep;
    if (growStep > 0 && growTempValue <= static_cast<float>(growEndValue))
        SetProperty(static_cast<std::int32_t>(std::floor(growTempValue)));
    else if (growStep < 0 && growTempValue >= static_cast<float>(growEndValue))
        SetProperty(static_cast<std::int32_t>(std::ceil(growTempValue)));
}

void RecordViewValue::GrowEndCallback() {
    // Float steps may not add up exactly to the target, so it is set outright here.
    SetProperty(growEndValue);
    if (growEndCallback) {
        // Called through a copy because the callback may start another GrowTo, which replaces
        // growEndCallback.
        auto cb = growEndCallback;
        cb();
    }
}

} // namespace KV
