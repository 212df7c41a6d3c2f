#pragma once
#include "engine/routine/Coroutine.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {

// The component that routines run on. Routines stop when they end, when they are
// stopped, or when the host's object is destroyed or deactivated (disabling the
// component alone does not stop them). Put it on an object kept across scene loads
// for routines that must survive them.
class RoutineHost : public ComponentOf<RoutineHost> {
public:
    // Runs the routine's first step at once. Refused (logged, empty result) while the
    // host's object is inactive.
    Coroutine StartCoroutine(Routine routine);
    // Stopping a routine that has ended, or an empty handle, does nothing.
    void StopCoroutine(const Coroutine& coroutine);
    void StopAllCoroutines();

protected:
    void OnDisable() override;
    void OnDestroy() override;
};

} // namespace engine
