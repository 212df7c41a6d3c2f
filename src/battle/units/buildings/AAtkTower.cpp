/*
 * Steps the attack tower each frame and supplies the test that decides whether it keeps its
 * current target.
 */
#include "battle/units/buildings/AAtkTower.h"

#include "battle/combat/bullets/ABullet.h"
#include "battle/units/buildings/TowerStates.h"
#include "core/helpers/VectorExtension.h"

namespace KV {

AAtkTower::AAtkTower(TowerType type, std::string objType) : ATower(type, std::move(objType)) {
    AllowedShadowCasterMode = static_cast<std::int32_t>(ShadowCasterMode::RealTime);
}

bool AAtkTower::IsTargetInRange() const {
    ICombatUnit* target = Target();
    if (!target) return false;
    // Only the outer bound grows by the hit radius: with RangeMax 5 and HitRadius 0.5 a target at
    // 5.5 still counts.
    AttributeCurVO& attr = const_cast<AAtkTower*>(this)->CurAttr();
    return VectorExtension::InDistance(ABullet::PivotPosition(target), PivotPosition(), attr.RangeMin(),
                                       attr.RangeMax() + target->VO().HitRadius) == 0;
}

void AAtkTower::OnStateUpdate() {
    // The return comes before the countdown, so the cooldown stands still until the running attack
    // chain has ended.
    if (!TowerStates::Playing(*this) || AttackLock) return;
    TowerStates::CountDown(*this);
    StateStep();
}

void AAtkTower::StateStep() {
    TowerStates::SearchAndAttack(*this, [](ATower& tower, ICombatUnit& target) {
        return target.IsAlive() && static_cast<AAtkTower&>(tower).IsTargetInRange() && tower.TargetCompare(&target);
    });
}

} // namespace KV
