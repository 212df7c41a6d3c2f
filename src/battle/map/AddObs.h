#pragma once
#include "core/hub/qo_Timer.h"
#include "engine/scene/Bounds.h"
#include "engine/scene/Component.h"

namespace KV {

// Makes a box-shaped object an obstacle of the path graphs two seconds after it
// starts: it moves to the layer "ObstacleMask" and the graphs are updated over its box.
class AddObs : public engine::ComponentOf<AddObs> {
public:
    static constexpr float Delay = 2.f;
    static constexpr const char* ObstacleLayer = "ObstacleMask";

    AddObs() = default;
    AddObs(const AddObs& other);

    engine::Bounds thisBounds;
    // The pending call; cancelled when the component goes.
    qo_Timer::Handle handle;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void BecomeObstacle();
};

} // namespace KV
