#pragma once
#include <memory>

#include "core/hub/qo_Timer.h"

namespace KV {

// Schedules a count of a bindable number on the timer: no delay, `steps` calls of
// the owner's GrowAction `interval` apart, then its GrowEndCallback, under `handle`.
// Neither runs once `life` is gone: a listener may destroy the value during a step,
// and the timer runs the end action of a last step all the same.
template <typename Owner>
void ScheduleGrow(Owner& owner, const std::shared_ptr<const bool>& life, int steps, float interval,
                  qo_Timer::Handle& handle, const char* stepName, const char* endName) {
    Owner* self = &owner;
    std::weak_ptr<const bool> alive = life;
    qo_Timer::In(
        0.f,
        qo_Timer::Callback(
            [self, alive] {
                if (!alive.expired()) self->GrowAction();
            },
            stepName),
        steps, interval,
        qo_Timer::Callback(
            [self, alive] {
                if (!alive.expired()) self->GrowEndCallback();
            },
            endName),
        &handle);
}

} // namespace KV
