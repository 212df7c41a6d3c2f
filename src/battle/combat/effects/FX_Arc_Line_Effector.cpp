/*
 * Turns its object towards the target, stretches it along local z to cover the distance and then
 * starts the particles.
 */
#include "battle/combat/effects/FX_Arc_Line_Effector.h"

#include <glm/geometric.hpp>

#include "engine/scene/Math.h"

namespace KV {

void FX_Arc_Line_Effector::Load(const nlohmann::json& p) {
    distanceRatio = p.value("distanceRatio", distanceRatio);
    rootParticle.Load(p, "rootParticle");
}

void FX_Arc_Line_Effector::OnCloned(const engine::CloneMap& map) { rootParticle.Remap(map); }

void FX_Arc_Line_Effector::Play(const glm::vec3& destination) {
    engine::Transform& t = transform();
    const glm::vec3 from = t.position();
    const glm::vec3 dir = destination - from;
    // A target at the object's own position gives no direction, so the old rotation stays.
    if (glm::length(dir) > 1e-6f) t.SetRotation(engine::math::LookRotation(dir, engine::math::Up()));
    const glm::vec3 s = t.localScale();
    // With distanceRatio 0.5 and a target 6 units away, z becomes 3; x and y keep their scale.
    t.SetLocalScale({s.x, s.y, distanceRatio * glm::distance(from, destination)});
    if (auto* root = rootParticle.get()) root->Play(true);
}

void FX_Arc_Line_Effector::Stop() {
    if (auto* root = rootParticle.get()) root->Stop(true);
}

} // namespace KV
