/*
 * Flies a bullet along a fixed direction and hits the units its collider touches. Init hooks the
 * trigger relay, Shoot fixes the launch point, direction and reach, and OnUpdate moves the bullet
 * until it runs out of range, time or view. Hits arrive separately through OnTrigger, between
 * updates. Both paths finish in End, whose arrival flag stops further movement and hits, and
 * OnDormancy unhooks the relay before the bullet is reused.
 */
#include "core/hub/SingletonHub.h"
#include "battle/combat/bullets/BulletKinds.h"

#include <glm/geometric.hpp>

#include <typeinfo>

#include "battle/combat/attributes/AttributeCurVO.h"
#include "battle/combat/bullets/BulletFlight.h"
#include "battle/combat/CombatBattle.h"
#include "core/ecs/MonoMap.h"
#include "core/helpers/VectorExtension.h"
#include "core/media/GameObjectExtension.h"
#include "data/model/Model.h"
#include "data/tables/unit/UnitVO.h"
#include "engine/render/Camera.h"

namespace KV {

void DirectionBullet::Init(const BulletVO& vo, std::unique_ptr<UnitInterActiveObject> attach) {
    ABullet::Init(vo, std::move(attach));
    isReflectable = vo.Rebound == 1;
    ShootVoRange = vo.RangeMax;
    type = static_cast<KV::BulletType>(vo.Type);
    TriggerEvent* relay = GameObjectExtension::OnTriggerIn(go.get());
    triggerEvent = relay;
    // The callback captures this bullet, so OnDormancy has to clear it before the relay or the
    // bullet serves another shot.
    if (relay) relay->OnTrigger = [this](engine::Collider& other) { OnTrigger(other); };
    ReCount = reflectCount;
}

void DirectionBullet::Shoot(std::int32_t subShoot) {
    ICombatUnit* shooter = Attacker();
    float range = ShootVoRange;
    // A record without a range of its own borrows the shooter's attack range.
    if (range < 0.0001f && shooter) range = shooter->CurAttr().RangeMax();
    tempPivotPos = PivotPosition(shooter);
    const glm::vec3 launch = LaunchPosition(shooter, LaunchPoint);
    // Every shooter, a camp included, starts the bullet from its launch point.
    tempFirePos = launch;
    if (engine::Transform* t = tf.get()) t->SetPosition(launch);
    startPos = launch;
    // The distance from the shooter's pivot, taken at height 1, to the launch point. It is
    // deducted below so that the range counts from the shooter rather than from the muzzle.
    const float fromPivot = glm::distance(glm::vec3(tempPivotPos.x, 1.f, tempPivotPos.z), startPos);
    ICombatUnit* aim = target_;
    if (aim && aim != shooter) {
        // With range 10, a target hit radius of 1 and a launch point 2 away from the pivot, the
        // bullet flies 9.
        shootDist = range + aim->VO().HitRadius - fromPivot;
        const glm::vec3 flat = PivotPosition(aim) - tempPivotPos;
        const glm::vec3 dir(flat.x, 0.f, flat.z);
        const float len = glm::length(dir);
        // A target standing on the shooter's pivot gives a zero vector, which is passed on as it
        // is because normalising it would divide by zero; LookAt below is skipped for it.
        TargetDir(len > 0.f ? dir / len : dir);
    } else if (aim) {
        shootDist = range;
    } else {
        shootDist = range - fromPivot;
    }
    judgeTime = 0.f;
    // Lengthens the permitted flight before it starts, as EndIfOutlived can otherwise end a long
    // shot early. An infinite range uses the field's reach instead of shootDist.
    ExtendFlight(IsInfiniteRange() ? BulletFlight::FieldReach : shootDist);
    start = true;
    // Only a moving shape has a transform to turn.
    if (engine::Transform* m = movetf.get(); m && glm::dot(targetDir, targetDir) > 0.f)
        m->LookAt(m->position() + targetDir);
    ABullet::Shoot(subShoot);
}

void DirectionBullet::End() {
    arrival = true;
    Destroy();
}

void DirectionBullet::OnUpdate() {
    const float dt = DeltaTime();
    lifeTime += dt;
    if (arrival || !start) return;
    if (EndIfOutlived()) return;
    if (shapeType == KV::BulletShapeType::FromToTarget) {
        // A line shape has no travelling body to touch a unit, so its skills go off once the
        // effect time has passed.
        if (lifeTime > effectTime) {
            GenerateSkills();
            End();
        }
    } else if (engine::Transform* m = movetf.get(); m && shapeType == KV::BulletShapeType::Ball) {
        toPos = m->position() + targetDir * dt * static_cast<float>(speed);
        if (isReflectable && ReCount >= 1) {
            const float left = Model::LeftBattleBorder();
            const float right = Model::RightBattleBorder();
            bool mirrored = false;
            // Folds the overshoot back inside the border: with left = -10, a step to -10.4 becomes
            // -9.6. The direction test leaves alone a bullet that is outside but already heading
            // back in, which would otherwise be turned outwards again and spend another bounce.
            if (toPos.x < left && targetDir.x < 0.f) {
                toPos.x = 2.f * left - toPos.x;
                mirrored = true;
            } else if (toPos.x > right && targetDir.x > 0.f) {
                toPos.x = 2.f * right - toPos.x;
                mirrored = true;
            }
            if (mirrored) {
                targetDir = glm::vec3(-targetDir.x, 0.f, targetDir.z);
                m->LookAt(m->position() + targetDir);
                --ReCount;
            }
        }
        m->SetPosition(toPos);
        if (!IsInfiniteRange()) {
            // Measured in a straight line from the launch point, so after a bounce it is not the
            // length of the path flown. A Ball with a finite range returns here and skips the view
            // check below.
            if (VectorExtension::InDistance(startPos, toPos, shootDist, -1.f) != -1) End();
            return;
        }
    }
    if (arrival) return;
    // Shapes that get this far are tested against the camera about twice a second rather than each
    // frame, so one may live up to half a second after leaving the view.
    judgeTime += dt;
    if (judgeTime > 0.5f) {
        judgeTime = 0.f;
        engine::Transform* t = tf.get();
        if (!t || !IsInView(t->position())) End();
    }
}

bool DirectionBullet::IsInView(const glm::vec3& worldPos) {
    // Without a main camera nothing can show the bullet: it counts as out of view.
    engine::Camera* camera = Model::MainCamera();
    if (!camera) return false;
    const glm::vec3 v = camera->WorldToViewportPoint(worldPos);
    if (v.x < 0.f || v.x > 1.f || v.y < 0.f || v.y > 1.f) return false;
    // A point behind the camera can still project into the 0 to 1 square, so it must also lie on
    // the side the camera faces.
    const glm::vec3 to = worldPos - camera->transform().position();
    const float len = glm::length(to);
    return len > 0.f && glm::dot(camera->transform().forward(), to / len) > 0.f;
}

void DirectionBullet::OnTrigger(engine::Collider& other) {
    // A bullet that has arrived only waits to go back to its pool: it hits nothing more.
    if (arrival) return;
    // An exact type match: other collider kinds, classes derived from BoxCollider included, are
    // ignored. It also makes the static_cast below valid.
    if (typeid(other) != typeid(engine::BoxCollider)) return;
    AObject* owner = Singleton<MonoMap>::Dock().LocateComponent<engine::BoxCollider>(static_cast<engine::BoxCollider*>(&other));
    ICombatUnit* unit = dynamic_cast<ICombatUnit*>(owner);
    if (!unit || !unit->IsAlive() || !CheckTargetEffectable(unit)) return;
    // The target and its position are set before the skills are generated, so that they describe
    // the unit just touched and not the one aimed at.
    SetTarget(unit);
    targetPos = PivotPosition(unit);
    GenerateSkills();
    // A piercing bullet flies on and may hit further units; others end at the first.
    if (!IsPierce()) End();
}

void DirectionBullet::OnDormancy() {
    ReCount = reflectCount;
    if (TriggerEvent* relay = triggerEvent.get()) relay->OnTrigger = nullptr;
    triggerEvent.reset();
    ABullet::OnDormancy();
}

} // namespace KV
