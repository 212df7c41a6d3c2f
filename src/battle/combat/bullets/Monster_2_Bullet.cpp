/*
 * Stretches a particle bullet between two points. Load reads the three references, OnCloned points
 * them at the clone's own objects and Awake resolves them, so Play can use them afterwards.
 */
#include "battle/combat/bullets/Monster_2_Bullet.h"

#include <glm/geometric.hpp>

namespace KV {

void Monster_2_Bullet::Load(const nlohmann::json& p) {
    root.Load(p, "root");
    from.Load(p, "from");
    to.Load(p, "to");
}

void Monster_2_Bullet::OnCloned(const engine::CloneMap& map) {
    root.Remap(map);
    from.Remap(map);
    to.Remap(map);
}

void Monster_2_Bullet::Awake() {
    root.Resolve(transform());
    from.Resolve(transform());
    to.Resolve(transform());
}

void Monster_2_Bullet::OnEnable() {
    if (auto* r = root.get()) r->Pause(true);
}

// Centres the object between the points and scales it by half their distance: points 4 apart give
// a z scale of 2 and a particle size of 0.56.
void Monster_2_Bullet::Play(const glm::vec3& startPos, const glm::vec3& enPos, float) {
    const float d = glm::distance(startPos, enPos);
    const glm::vec3 mid = (startPos + enPos) * 0.5f;
    engine::Transform& t = transform();
    t.SetPosition(mid);
    // Coinciding points give no direction to look in, so the old rotation stays.
    if (d > 1e-6f) t.LookAt(startPos);
    scale.z = d / 2.f;
    t.SetLocalScale({scale.x, scale.y, scale.z});
    for (int i = 0; i < t.childCount(); ++i) {
        engine::Transform* child = t.GetChild(i);
        // Moving the end markers to the middle would lose the two ends of the line.
        if (!child || child == from.get() || child == to.get()) continue;
        if (auto* ps = child->gameObject().GetComponent<engine::ParticleSystem>()) ps->startSizeYMultiplier = 0.28f * d / 2.f;
        child->SetPosition(mid);
    }
    if (auto* r = root.get()) r->Play(true);
}

} // namespace KV
