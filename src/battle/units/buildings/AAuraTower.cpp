/*
 * Runs the aura tower as a loop on itself: Idle leads to Searching, which takes the tower as its
 * own goal, and Attack fires when the cooldown is over. The end of an attack releases the target,
 * so the next step finds none valid and goes back through Searching.
 */
#include "battle/units/buildings/AAuraTower.h"

#include "battle/units/buildings/TowerStates.h"

namespace KV {

namespace {
constexpr float AuraCooldown = 1.f;
constexpr std::int32_t CircleRange = 1;
} // namespace

AAuraTower::AAuraTower(std::string objType) : ATower(TowerType::AuraTower, std::move(objType)) {
    AllowedShadowCasterMode = static_cast<std::int32_t>(ShadowCasterMode::Projector);
}

void AAuraTower::Init(UnitVO vo) {
    ATower::Init(std::move(vo));
    if (GetBulletVO().ID == 0) return;
    // Has to follow the base Init, which loads the bullet afresh.
    BulletVO bullet = GetBulletVO();
    bullet.RangeType = CircleRange;
    bullet.RangeValue = CurAttr().RangeMax();
    SetBulletVO(bullet);
}

void AAuraTower::Attack() {
    ICombatUnit* target = Target();
    if (!target || !target->IsAlive()) return;
    StartAttackCycle(AuraCooldown);
}

void AAuraTower::EndAttack() {
    AttackLock = false;
    ReleaseTarget();
}

void AAuraTower::OnStateUpdate() {
    // Counted before the lock check, so the one second also runs while an attack is under way.
    TowerStates::CountDown(*this);
    if (AttackLock) return;
    StateStep();
}

void AAuraTower::StateStep() {
    switch (State()) {
        case UnitState::None:
        case UnitState::Die: break;
        case UnitState::Idle:
            if (!TowerStates::Playing(*this)) break;
            SetState(UnitState::Searching);
            // Goes straight on into Searching, so the goal is set in the same frame.
            StateStep();
            break;
        case UnitState::Searching:
            SetGoal(FindGoal());
            SetState(UnitState::Attack);
            break;
        case UnitState::Attack:
            if (TowerStates::IsDisarmed(*this)) {
                SetState(UnitState::Disarm);
                break;
            }
            if (TargetValid()) {
                if (CDCheck()) Attack();
            } else {
                ReleaseTarget();
                SetState(UnitState::Searching);
            }
            break;
        case UnitState::Disarm: TowerStates::Disarmed(*this, TargetValid()); break;
        case UnitState::Dead: TowerStates::Die(*this); break;
        default: TowerStates::Wrong(*this); break;
    }
}

} // namespace KV
