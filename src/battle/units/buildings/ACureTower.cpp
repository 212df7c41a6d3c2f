/*
 * Steps the cure tower each frame and tells the shared search-and-attack routine which targets
 * still need healing.
 */
#include "battle/units/buildings/ACureTower.h"

#include "battle/units/buildings/TowerStates.h"

namespace KV {

ACureTower::ACureTower(std::string objType) : ATower(TowerType::CureTower, std::move(objType)) {
    AllowedShadowCasterMode = static_cast<std::int32_t>(ShadowCasterMode::Projector);
}

void ACureTower::EndAttack() {
    AttackLock = false;
    ReleaseTarget();
}

void ACureTower::OnStateUpdate() {
    TowerStates::CountDown(*this);
    if (!TowerStates::Playing(*this) || AttackLock) return;
    StateStep();
}

void ACureTower::StateStep() {
    TowerStates::SearchAndAttack(*this, [](ATower& tower, ICombatUnit& target) {
        // A target healed to full HP fails this test even though it is alive and of a wanted type.
        return target.CurAttr().CurHP() < target.CurAttr().HP() && tower.TargetValid();
    });
}

} // namespace KV
