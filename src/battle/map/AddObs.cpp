/*
 * Waits on a timer, then sets the object's layer, stores the bounds of its box and has the active
 * path service update that area.
 */
#include "battle/map/AddObs.h"

#include "engine/core/Log.h"
#include "engine/path/PathService.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"

namespace KV {

// The handle is not copied, so a copy never holds the pending call of its source.
AddObs::AddObs(const AddObs& other) : ComponentOf(other), thisBounds(other.thisBounds) {}

void AddObs::Awake() { qo_Timer::In(Delay, [this] { BecomeObstacle(); }, &handle); }

// The timer's callback captures this, so it must not fire after the component is gone.
void AddObs::OnDestroy() { handle.Cancel(); }

void AddObs::BecomeObstacle() {
    const int layer = engine::LayerMask::NameToLayer(ObstacleLayer);
    if (layer < 0) engine::log::Error("AddObs \"{}\": there is no layer \"{}\"", name(), ObstacleLayer);
    else gameObject().SetLayer(layer);
    // A missing layer is only logged and the graphs are still updated; a missing box ends the work
    // here.
    const auto* box = GetComponent<engine::BoxCollider>();
    if (!box) {
        engine::log::Error("AddObs \"{}\": no box collider to become an obstacle with", name());
        return;
    }
    thisBounds = box->bounds();
    if (engine::PathService* paths = engine::PathService::Active()) paths->UpdateGraphs(thisBounds);
    else engine::log::Warning("AddObs \"{}\": no path finding to update", name());
}

} // namespace KV
