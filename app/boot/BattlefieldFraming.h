#pragma once
#include "engine/scene/Component.h"

namespace KV {

// On the battlefield camera: moves the view between its deploying and fighting
// framings (BattlefieldCamera) as the battle's controller changes mode, zoomed out
// while the deploy bench shows and closed in on the field otherwise. A change takes
// ChangeTime seconds of real time, so a slowed fight does not slow it.
class BattlefieldFraming : public engine::ComponentOf<BattlefieldFraming> {
public:
    static constexpr float ChangeTime = 0.4f;

    BattlefieldFraming() { WantUpdate(); }
    void Update() override;

    // Whether a battle is deploying: its controller is in the deploy mode.
    static bool Deploying();
};

} // namespace KV
