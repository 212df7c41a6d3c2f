/*
 * Keeps the spin speeds of the three axes and the transform they act on. Awake has to run before
 * Update can turn anything, as tr is set there.
 */
#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace KV {

// Spins its object about its own axes (degrees per second).
class RotationController : public engine::ComponentOf<RotationController> {
public:
    RotationController() { WantUpdate(); }
    // tr is left to Awake, which takes the copy's own transform.
    RotationController(const RotationController& other)
        : ComponentOf(other), speedX(other.speedX), speedY(other.speedY), speedZ(other.speedZ) {}
    void Load(const nlohmann::json& properties) override;

    float speedX = 20.f;
    float speedY = 30.f;
    float speedZ = 40.f;
    engine::Ref<engine::Transform> tr;

protected:
    void Awake() override { tr = &transform(); }
    void Update() override;
};

} // namespace KV
