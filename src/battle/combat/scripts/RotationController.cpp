/*
 * Turns the object each frame by its three speeds scaled with the frame time, so the spin does not
 * depend on the frame rate.
 */
#include "battle/combat/scripts/RotationController.h"

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/scene/JsonValues.h"

namespace KV {

void RotationController::Load(const nlohmann::json& p) {
    speedX = engine::json::Get(p, "speedX", speedX);
    speedY = engine::json::Get(p, "speedY", speedY);
    speedZ = engine::json::Get(p, "speedZ", speedZ);
}

void RotationController::Update() {
    if (engine::Transform* t = tr.get())
        t->Rotate(engine::Vector3(speedX, speedY, speedZ) * engine::Time::deltaTime(), false);
}

} // namespace KV
