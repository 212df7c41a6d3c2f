/*
 * Moves a float to a target in equal steps run by timer callbacks. GrowTo either finishes on the
 * spot or stores the step, target and callback and schedules the count; GrowAction advances it,
 * and GrowEndCallback writes the exact target.
 */
#include "core/collections/CFloat.h"

#include <cmath>

#include "core/collections/GrowSchedule.h"
#include "engine/core/Time.h"

namespace KV {
namespace {
constexpr float ImmediateTime = 0.03f;
constexpr float ImmediateDifference = 0.01f;
}

CFloat::CFloat(float number) : UnbindableValue(number) {}

CFloat::CFloat(float number, const Listener& listener) : UnbindableValue(number, listener) {}

CFloat::CFloat(const CFloat& other) : UnbindableValue(other) {}

CFloat::~CFloat() { growHandle.Cancel(); }

void CFloat::GrowTo(float target, float time, EndCallback endCallback) {
    growHandle.Cancel();
    growHandle = qo_Timer::Handle{};
    const float d = target - value;
    // Writes the target and calls the callback before GrowTo returns.
    auto finish = [&] {
        SetProperty(target);
        if (endCallback) endCallback();
    };
    if (time <= ImmediateTime || std::fabs(d) <= ImmediateDifference) return finish();
    const float interval = engine::Time::fixedDeltaTime() * 2.f;
    // With a 0.04 s interval, 0.5 s gives 12.5, so 12 steps; going from 0 to 6 then adds 0.5 each
    // time. A time shorter than one interval gives 0 steps and finishes at once, which also avoids
    // dividing by zero below.
    const float steps = std::floor(time / interval);
    if (steps <= 0.f) return finish();

    growEndValue = target;
    growEndCallback = std::move(endCallback);
    growTempValue = value;
    growStep = d / steps;
    ScheduleGrow(*this, life_, static_cast<int>(steps), interval, growHandle, "CFloat.GrowAction",
                 "CFloat.GrowEndCallback");
}

void CFloat::ClearGrow() {
    if (!growHandle.Active()) return;
    growHandle.Cancel();
    GrowEndCallback();
}

void CFloat::GrowAction() {
    growTempValue += growStep;
    // A sum that rounding has carried past the target is not written; the end callback sets the
    // target itself.
    if ((growStep > 0.f && growTempValue <= growEndValue) || (growStep < 0.f && growTempValue >= growEndValue))
        SetProperty(growTempValue);
}

void CFloat::GrowEndCallback() {
    // The callback is moved out and the handle reset before listeners run, so a listener or the
    // callback can start a new count without this one wiping its state.
    EndCallback callback = std::move(growEndCallback);
    growEndCallback = {};
    growHandle = qo_Timer::Handle{};
    SetProperty(growEndValue);
    if (callback) callback();
}

} // namespace KV
