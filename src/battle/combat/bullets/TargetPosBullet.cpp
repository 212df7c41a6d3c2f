/*
 * Lobs a bullet at a fixed spot on the ground. Shoot turns the arc into a list of points, and
 * OnUpdate walks them in order, generating the skills at the last one whether or not a unit is
 * there.
 */
#include "battle/combat/bullets/BulletKinds.h"

#include <glm/geometric.hpp>

#include "core/helpers/ParabolaPath.h"
#include "engine/core/Log.h"

namespace KV {

void TargetPosBullet::Init(const BulletVO& vo, std::unique_ptr<UnitInterActiveObject> attach) {
    ABullet::Init(vo, std::move(attach));
    start = false;
}

void TargetPosBullet::Shoot(std::int32_t subShoot) {
    targetPos.y = 0.2f;
    const glm::vec3 from = LaunchPosition(Attacker(), LaunchPoint);
    Path = ParabolaPath(from, targetPos, 10.f, -9.8f).GetPathPoint(10);
    pathIdx = 0;
    float arc = 0.f;
    // Adds up the legs, the one from the launch point to the first path point included, so that
    // the flight time allowed fits the curve and not the shorter straight line.
    for (std::size_t i = 0; i < Path.size(); ++i) arc += glm::distance(i == 0 ? from : Path[i - 1], Path[i]);
    ExtendFlight(arc);
    if (engine::Transform* t = tf.get()) t->SetPosition(from);
    start = true;
    ABullet::Shoot(subShoot);
}

void TargetPosBullet::OnUpdate() {
    const float dt = DeltaTime();
    lifeTime += dt;
    if (arrival || !start) return;
    if (EndIfOutlived()) return;
    const std::int32_t count = static_cast<std::int32_t>(Path.size());
    // Also catches an empty path, which would otherwise be indexed below.
    if (pathIdx >= count) {
        engine::log::Error("pathidx = {} path.count = {}", pathIdx, count);
        arrival = true;
        Destroy();
        return;
    }
    // Shapes that do not move skip the travel and advance one point per update, so a path of 10
    // points hits on the tenth.
    const bool moves = shapeType == KV::BulletShapeType::FromToTarget || shapeType == KV::BulletShapeType::Ball;
    if (engine::Transform* m = movetf.get(); moves && m) {
        const glm::vec3& point = Path[static_cast<std::size_t>(pathIdx)];
        m->SetPosition(MoveTowards(m->position(), point, static_cast<float>(speed) * dt));
        // At most one point is passed per update; movement left over on reaching it is not carried
        // into the next leg.
        if (!Reached(m->position(), point)) return;
    }
    if (pathIdx == count - 1) {
        GenerateSkills();
        arrival = true;
        Destroy();
    } else {
        ++pathIdx;
    }
}

} // namespace KV
