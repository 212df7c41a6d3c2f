/*
 * Turns the start position code of an effect record into a point, a facing and a range, and into
 * the transforms an attached effect keeps following. Place begins with the bullet's target
 * position and facing and replaces them only when the named anchor exists, so a missing unit or
 * point still gives a usable call. FollowOf reads the same codes but answers null for a missing
 * anchor, which leaves the effect unattached. Both must treat a code alike, or an effect would
 * appear at one point and follow another.
 */
#include "battle/combat/bullets/BulletEffectPlacement.h"

#include "battle/combat/effects/EffectStartPosPoint.h"
#include "data/tables/unit/UnitVO.h"
#include "engine/scene/Transform.h"

namespace KV {

namespace {

// Gates the fire point of a target only; the shooter's is read without this check. For other unit
// types Place keeps its starting values and FollowOf gives null.
bool FiresFromPoint(const ICombatUnit& unit) {
    const UnitType t = unit.UType();
    return t == UnitType::Camp || t == UnitType::Tower || t == UnitType::Creature;
}

glm::vec3 Forward(const ICombatUnit& unit) {
    engine::Transform* t = unit.TF();
    return t ? t->forward() : glm::vec3(0.f, 0.f, 1.f);
}

} // namespace

BulletEffectPlacement::Call BulletEffectPlacement::Place(const EffectVO& vo, const glm::vec3& targetPos,
                                                         const engine::Transform* bulletTF, float rangeValue,
                                                         ICombatUnit* attacker, ICombatUnit* target) {
    Call call;
    call.effectVO = vo;
    glm::vec3 position = targetPos;
    glm::vec3 direction = bulletTF ? bulletTF->forward() : glm::vec3(0.f, 0.f, 1.f);
    // A null point changes neither value, so position and direction stay a matching pair. The
    // facing comes from the unit, not from the point; without `turn` the bullet's facing stays.
    auto at = [&](engine::Transform* point, const ICombatUnit& unit, bool turn) {
        if (!point) return;
        position = point->position();
        if (turn) direction = Forward(unit);
    };
    // There is no default case: an unlisted code keeps the target position and the bullet's
    // facing.
    switch (static_cast<EffectStartPosPoint>(vo.StartPos)) {
        case EffectStartPosPoint::AtBulletPos:
            if (bulletTF) {
                position = bulletTF->position();
                direction = bulletTF->forward();
            }
            break;
        case EffectStartPosPoint::AtHolderPivot:
            if (attacker) at(attacker->Pivot(), *attacker, true);
            break;
        case EffectStartPosPoint::AtHolderHitPoint:
            if (attacker) at(attacker->HitPoint(), *attacker, true);
            break;
        case EffectStartPosPoint::AtHolderFirePoint:
            if (attacker) at(attacker->FireTF(0), *attacker, true);
            break;
        case EffectStartPosPoint::AtTargetPivot:
            if (target) at(target->Pivot(), *target, true);
            break;
        case EffectStartPosPoint::AtTargetHitPoint:
            if (target) at(target->HitPoint(), *target, true);
            break;
        case EffectStartPosPoint::AtTargetFirePoint:
            if (target && FiresFromPoint(*target)) at(target->FireTF(0), *target, true);
            break;
        case EffectStartPosPoint::AtHolderHudPoint:
            if (attacker) at(attacker->HudPoint(), *attacker, false);
            break;
        case EffectStartPosPoint::AtTargetHudPoint:
            if (target) at(target->HudPoint(), *target, false);
            break;
    }
    float range = rangeValue;
    const std::int32_t id = vo.EffectID;
    // Only ids 3007 to 3009 keep the direction found above. With a target of HitRadius 1.5, id
    // 3011 gets world forward and range 1.5, while id 3008 keeps its anchor's facing and the
    // bullet's rangeValue.
    if (id < 3007 || id > 3009) {
        direction = glm::vec3(0.f, 0.f, 1.f);
        if (id >= 3010 && id <= 3012 && target) range = target->VO().HitRadius;
    }
    call.position = position;
    // The height part is dropped without normalising again: (0.6, 0.8, 0) becomes (0.6, 0, 0), so
    // the length can be below one.
    call.direction = glm::vec3(direction.x, 0.f, direction.z);
    call.range = range;
    call.attackerId = attacker ? attacker->UniqueID() : 0;
    // A dead target still served as anchor above, but its id is stored as 0. The call's fight is
    // not filled in here and stays null until the caller sets it.
    call.targetId = target && target->IsAlive() ? target->UniqueID() : 0;
    return call;
}

BulletEffectPlacement::Follow BulletEffectPlacement::FollowOf(std::int32_t startPos, engine::Transform* bulletTF,
                                                              ICombatUnit* attacker, ICombatUnit* target) {
    // The pair is position, then rotation. Pivots and hud points give only a position to follow;
    // the bullet, hit points and fire points also turn the effect.
    switch (static_cast<EffectStartPosPoint>(startPos)) {
        case EffectStartPosPoint::AtBulletPos: return {bulletTF, bulletTF};
        case EffectStartPosPoint::AtHolderPivot: return {attacker ? attacker->Pivot() : nullptr, nullptr};
        case EffectStartPosPoint::AtHolderHitPoint: {
            engine::Transform* t = attacker ? attacker->HitPoint() : nullptr;
            return {t, t};
        }
        case EffectStartPosPoint::AtHolderFirePoint: {
            engine::Transform* t = attacker ? attacker->FireTF(0) : nullptr;
            return {t, t};
        }
        case EffectStartPosPoint::AtTargetPivot: return {target ? target->Pivot() : nullptr, nullptr};
        case EffectStartPosPoint::AtTargetHitPoint: {
            engine::Transform* t = target ? target->HitPoint() : nullptr;
            return {t, t};
        }
        case EffectStartPosPoint::AtTargetFirePoint: {
            engine::Transform* t = target && FiresFromPoint(*target) ? target->FireTF(0) : nullptr;
            return {t, t};
        }
        case EffectStartPosPoint::AtHolderHudPoint: return {attacker ? attacker->HudPoint() : nullptr, nullptr};
        case EffectStartPosPoint::AtTargetHudPoint: return {target ? target->HudPoint() : nullptr, nullptr};
    }
    return {};
}

} // namespace KV
