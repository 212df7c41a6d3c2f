/*
 * Turns a transform towards a direction or point a little each frame, and collects tagged objects
 * inside a view cone. Turning takes effect through repeated calls, since each one covers only a
 * fraction of the remaining angle.
 */
#include "core/helpers/CTransformer.h"

#include <algorithm>

#include "core/helpers/PositionHelper.h"
#include "engine/core/Time.h"

namespace KV {

void CTransformer::LookDirection(engine::Transform& currentTF, const engine::Vector3& targetDir, float rotateSpeed) {
    // A near-zero vector has no direction to look along, so the rotation stays as it is.
    if (glm::length(targetDir) < engine::math::Epsilon) return;
    engine::Quaternion target = engine::math::LookRotation(targetDir);
    // A frame of 0.02 s at speed 5 covers 0.1 of the remaining turn; the clamp stops a long frame
    // from overshooting the target.
    float t = std::clamp(engine::Time::deltaTime() * rotateSpeed, 0.f, 1.f);
    currentTF.SetRotation(glm::slerp(currentTF.rotation(), target, t));
}

void CTransformer::LookPosition(engine::Transform& currentTF, const engine::Vector3& targetPos, float rotateSpeed) {
    LookDirection(currentTF, targetPos - currentTF.position(), rotateSpeed);
}

std::vector<engine::Transform*> CTransformer::CalculateAroundObjects(const engine::Transform& currentTF,
                                                                     const std::vector<std::string>& tags,
                                                                     float distance, float angle) {
    std::vector<engine::Transform*> out;
    engine::Vector3 at = currentTF.position();
    engine::Vector3 forward = currentTF.forward();
    for (const std::string& tag : tags) {
        for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag(tag)) {
            engine::Vector3 to = go->transform().position() - at;
            // The angle is the full width of the cone, so 90 accepts up to 45 degrees either side
            // of forward.
            if (glm::length(to) < distance && PositionHelper::Angle(forward, to) <= angle * 0.5f)
                out.push_back(&go->transform());
        }
    }
    return out;
}

} // namespace KV
