/*
 * Counts an integer to a target through timer callbacks, keeping the running position as a float
 * so fractional steps add up. Listeners receive whole numbers only, and the final write uses the
 * stored integer target, so float rounding cannot shift the result.
 */
#include "core/collections/Cint.h"

#include <cmath>
#include <cstdlib>

#include "core/collections/GrowSchedule.h"
#include "engine/core/Time.h"

namespace KV {
namespace {
constexpr float ImmediateTime = 0.03f;
}

Cint::Cint(std::int32_t number) : UnbindableValue(number) {}

Cint::Cint(std::int32_t number, const Listener& listener) : UnbindableValue(number, listener) {}

Cint::Cint(const Cint& other) : UnbindableValue(other) {}

Cint::~Cint() { growHandle.Cancel(); }

void Cint::GrowTo(std::int32_t target, float time, EndCallback endCallback) {
    if (growHandle.Active()) {
        growHandle.Cancel();
        growHandle = qo_Timer::Handle{};
    }
    // Widened to 64 bits because the distance can exceed int32: from -2000000000 to 2000000000 is
    // 4000000000.
    const std::int64_t d = static_cast<std::int64_t>(target) - value;
    const std::int64_t n = std::llabs(d);
    auto finish = [&] {
        SetProperty(target);
        if (endCallback) endCallback();
    };
    if (time <= ImmediateTime || n <= 1) return finish();

    const float interval = engine::Time::fixedDeltaTime() * 2.f;
    float steps = std::floor(time / interval);
    if (steps <= 0.f) return finish();
    float step;
    // With fewer units to cover than steps available, the count moves by 1 and uses fewer steps: 0
    // to 5 with 12 steps becomes 5 steps of 1. For 0 to 30 with 12 steps, the step is 2.5.
    if (static_cast<float>(n) < steps) {
        steps = static_cast<float>(n);
        step = d > 0 ? 1.f : -1.f;
    } else {
        step = static_cast<float>(d) / steps;
    }

    growEndValue = target;
    growEndCallback = std::move(endCallback);
    growTempValue = static_cast<float>(value);
    growStep = step;
    ScheduleGrow(*this, life_, static_cast<int>(steps), interval, growHandle, "Cint.GrowAction",
                 "Cint.GrowEndCallback");
}

void Cint::GrowAction() {
    growTempValue += growStep;
    const float end = static_cast<float>(growEndValue);
    // Rounding goes back towards the start, so no number is shown early: counting up by 2.5 from 0
    // shows 2, 5, 7, and counting down from 30 shows 28, 25, 23.
    if (growStep > 0.f && growTempValue <= end)
        SetProperty(static_cast<std::int32_t>(std::floor(growTempValue)));
    else if (growStep < 0.f && growTempValue >= end)
        SetProperty(static_cast<std::int32_t>(std::ceil(growTempValue)));
}

void Cint::GrowEndCallback() {
    // Held locally: a listener may destroy this value.
    EndCallback callback = growEndCallback;
    SetProperty(growEndValue);
    if (callback) callback();
}

} // namespace KV
