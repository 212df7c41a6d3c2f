/*
 * Ties routines to a scene object: starts go to the shared scheduler with this component as host,
 * and the disable and destroy hooks stop what it hosts.
 */
#include "engine/routine/RoutineHost.h"

#include "engine/core/Log.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/GameObject.h"

namespace engine {

Coroutine RoutineHost::StartCoroutine(Routine routine) {
    if (!IsAlive() || !gameObject().activeInHierarchy() || gameObject().IsTemplate()) {
        log::Error("RoutineHost: a routine cannot start on \"{}\": the object is inactive or destroyed",
                   gameObject().name());
        return Coroutine();
    }
    return RoutineScheduler::Instance().Start(std::move(routine), this);
}

void RoutineHost::StopCoroutine(const Coroutine& coroutine) {
    if (!coroutine.IsEmpty()) RoutineScheduler::Instance().Stop(coroutine);
}

void RoutineHost::StopAllCoroutines() { RoutineScheduler::Instance().StopAll(this); }

void RoutineHost::OnDisable() {
    // The object's active flag is already updated when this hook comes, so it tells a deactivated
    // object from a component that was merely switched off.
    if (!gameObject().activeInHierarchy()) StopAllCoroutines();
}

void RoutineHost::OnDestroy() { StopAllCoroutines(); }

} // namespace engine
