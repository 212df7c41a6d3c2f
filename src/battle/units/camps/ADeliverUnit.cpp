/*
 * Runs a deliverer's attack cycle as a small state machine whose shots are chained through
 * next-frame timers. Deliver puts the unit into Attack, the next unlocked OnUpdate makes the unit
 * its own target, and Attack takes the lock and starts counting shots. Fire and
 * ProceedAttackProcess then alternate, one shot per frame, until EndAttack drops the lock. Timer
 * callbacks hold a plain this pointer, so OnDormancy has to cancel them before the unit is reused.
 */
#include "battle/units/camps/ADeliverUnit.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "battle/combat/bullets/ABullet.h"
#include "battle/combat/BattleSignals.h"
#include "battle/combat/bullets/BulletFactory.h"
#include "battle/combat/CombatBattle.h"
#include "battle/units/base/HudNumber.h"
#include "battle/units/base/UnitSaveText.h"
#include "contracts/UnitInterActiveObject.h"
#include "core/hub/SingletonHub.h"
#include "core/hub/Source.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace KV {

ADeliverUnit::ADeliverUnit(KV::DeliverUnitType type, std::string objType)
    : AUnit(UnitType::Deliver, std::move(objType)), deliverUnitType_(type) {}

void ADeliverUnit::Init(UnitVO vo) {
    AUnit::Init(std::move(vo));
    dieHandle_.Cancel();
    // One hit point is set outright, whatever the unit's record holds, which matches the cap of
    // one per hit in Damage.
    ChangeAttr().ViewHPValue.SetProperty(1);
    gun_.AddSkill.clear();
    animationHandle_ = {};
    deliverCount_ = 0;
    pendingDeliver_ = false;
    gun_.Load(*this, true, Side());
}

// Answers null while the prefab map is not loaded or when it has no entry for the unit's
// appearance.
const engine::GameObject* ADeliverUnit::ViewTemplate() const {
    if (!Source::Battle::UnitDeliverPrefabs) return nullptr;
    auto it = Source::Battle::UnitDeliverPrefabs->find(vo_.Appearance);
    return it == Source::Battle::UnitDeliverPrefabs->end() ? nullptr : it->second.get();
}

void ADeliverUnit::InitView() {
    AUnit::InitView();
    const char* names[3] = {"FirePos", "FirePos1", "FirePos2"};
    for (int i = 0; i < 3; ++i) {
        fireTF_[i] = TF() ? TF()->FindDeep(names[i]) : nullptr;
        // A view without this named point launches from its root, so a fire point is null only
        // when there is no view transform.
        if (!fireTF_[i]) fireTF_[i] = TF();
    }
    InitPathFindingPoints();
}

engine::Transform* ADeliverUnit::FireTF(std::int32_t index) const {
    return index >= 0 && index < 3 ? fireTF_[index] : nullptr;
}

// The signal goes out on every call, also on one that has to wait. The wait is a flag and not a
// counter: three calls during one cycle add one more cycle.
void ADeliverUnit::Deliver() {
    BattleSignals::Raise(&BattleSignals::Delivered, BattleSignals::Of(*this));
    // A deliverer fetched again while its cycle runs delivers once that cycle ends.
    if (AttackLock) pendingDeliver_ = true;
    SetState(UnitState::Attack);
}

void ADeliverUnit::SetState(UnitState unitState) {
    // Entering the current state again does nothing here, so code that must re-enter it calls
    // AUnit::SetState directly, as EndAttack does.
    if (unitState == state_) return;
    AUnit::SetState(unitState);
    if (unitState == UnitState::Die) ReleaseAttackLock();
}

void ADeliverUnit::ReleaseAttackLock() {
    AttackLock = false;
    SetState(UnitState::Searching);
}

void ADeliverUnit::OnUpdate() {
    AUnit::OnUpdate();
    // While locked, the timers drive the cycle; running the switch as well would start a second
    // cycle over the first.
    if (AttackLock) return;
    switch (state_) {
        case UnitState::Idle: SetState(UnitState::Searching); break;
        case UnitState::Attack:
            SetGoal(this);
            Attack();
            break;
        case UnitState::Die: SetState(UnitState::Dead); break;
        case UnitState::Dead: Dead(); break;
        default: break;
    }
}

void ADeliverUnit::SetGoal(ICombatUnit* unit) {
    if (unit && unit != Target()) {
        ReleaseTarget();
        SetTarget(unit);
    }
}

void ADeliverUnit::Attack() {
    // Leaving here takes no lock and keeps the state at Attack, so the next update tries again.
    if (!Target() || !Target()->IsAlive()) return;
    SetAttackLock();
    CD(CurAttr().AtkCD());
    shootIdx_ = 1;
    aimID_ = Target()->UniqueID();
    ProceedAttackProcess();
}

// Decides between another shot and the end of the cycle. With AtkCount 2, shots 1 and 2 fire, then
// shootIdx_ is 3 and the cycle ends; with AtkCount 0 it ends at once without a shot but still
// counts as a delivery. An index of -1 means no cycle is running.
void ADeliverUnit::ProceedAttackProcess() {
    if (!IsAlive() || shootIdx_ == -1) return;
    if (CurAttr().AtkCount() >= shootIdx_ && Target()) {
        AttackMovement();
        return;
    }
    EndAttack();
    shootIdx_ = -1;
}

void ADeliverUnit::AttackMovement() {
    if (!Target()) {
        EndAttack();
        shootIdx_ = -1;
        return;
    }
    if (Target()->UniqueID() != aimID_) {
        ProceedAttackProcess();
        return;
    }
    qo_Timer::NextFrameExecute(qo_Timer::Callback([this] { Fire(); }, "ADeliverUnit.Fire"), &animationHandle_);
}

void ADeliverUnit::Fire() {
    ICombatUnit* target = Target();
    if (target && target->IsAlive()) {
        const std::int32_t launch = gun_.bulletVO.LaunchPoint;
        // A launch point outside 0 to 2 gives no transform, and the origin then falls back to the
        // world origin.
        engine::Transform* from = launch >= 0 && launch < 3 ? fireTF_[launch] : nullptr;
        const glm::vec3 origin = from ? from->position() : glm::vec3(0.f);
        std::unique_ptr<UnitInterActiveObject> hit = MakeHitRecord(target);
        glm::vec3 dir = ABullet::HitPosition(target) - origin;
        // The direction is kept horizontal. Launch point and target may coincide on the ground,
        // and normalising a zero vector would give NaN, so that case stays zero.
        dir.y = 0.f;
        hit->ExecuteDir = glm::length(dir) > 0.f ? glm::normalize(dir) : glm::vec3(0.f);
        if (shootIdx_ == 1) hit->AddSkills = gun_.AddSkill;
        Launch(std::move(hit), shootIdx_);
    }
    // Every shot counts, so a cycle fires at most AtkCount shots, even at a target
    // that stays alive (the deliverer itself).
    ++shootIdx_;
    ProceedAttackProcess();
}

void ADeliverUnit::Launch(std::unique_ptr<UnitInterActiveObject> hit, std::int32_t shot) {
    if (ABullet* bullet = BulletFactory::BuildBullet(Fight(), gun_.bulletVO, std::move(hit))) bullet->Shoot(shot);
}

void ADeliverUnit::EndAttack() {
    ++deliverCount_;
    AttackLock = false;
    if (pendingDeliver_) {
        pendingDeliver_ = false;
        // The state is still Attack here, so the override would return early; the base call enters
        // it anew and the next update starts the queued cycle.
        AUnit::SetState(UnitState::Attack);
        return;
    }
    SetState(UnitState::Searching);
}

void ADeliverUnit::Damage(std::int32_t damage, const UnitInterActiveObject* attach, const ASkill* skill) {
    if (!HasAttributes()) return;
    // A hit costs at most one hit point; a corrected damage of 0 or less costs none.
    const std::int32_t cost = std::clamp(ScaleDamage(damage, attach), 0, 1);
    AUnit::Damage(cost, attach, skill);
    if (!HasAttributes()) return;
    ChangeAttr().ViewHPValue.SetProperty(CurHP() - cost);
    if (IsAlive() || state_ == UnitState::Die || state_ == UnitState::Dead) return;
    SetState(UnitState::Die);
    // SetState(Die) has already asked for Searching through ReleaseAttackLock, so this timer, and
    // not the Die case in OnUpdate, brings the unit to Dead.
    qo_Timer::NextFrameExecute(qo_Timer::Callback([this] { AUnit::SetState(UnitState::Dead); }, "ADeliverUnit.Dead"),
                               &dieHandle_);
}

void ADeliverUnit::RecoverHP(std::int32_t value) {
    if (!HasAttributes()) return;
    const std::int32_t before = CurHP();
    AUnit::RecoverHP(value);
    // Shows the difference the base step really made, not the requested value.
    HudNumber::Show(*this, CurHP() - before, HUDTextOffset_, engine::Ease::Linear, engine::Ease::Linear,
                    HudNumber::TowerRecovery);
}

void ADeliverUnit::Dead() {
    AUnit::Dead();
    // Leaving Dead first keeps OnUpdate from running this again, and it must come before the unit
    // is handed back.
    SetState(UnitState::None);
    // The fight unregisters and recycles the deliverer; nothing of it is touched after this.
    if (IBattleBody* fight = Fight()) fight->Units().DestroyDeliver(this);
}

void ADeliverUnit::LevelUP() {
    AUnit::LevelUP();
    ChangeAttr().ViewHPValue.SetProperty(CurAttr().HP());
}

void ADeliverUnit::Reset() { AUnit::Reset(); }

std::string ADeliverUnit::ToSaveValue() const {
    return UnitSaveText::WithHp(*this);
}

void ADeliverUnit::FromSaveValue(const std::string& value) {
    std::vector<std::int32_t> ids;
    std::vector<std::string_view> tail;
    if (UnitSaveText::Read(value, 1, "deliver unit", ids, tail)) MountSavedComponents(ids, false);
}

void ADeliverUnit::OnDormancy() {
    // A death timer left running would set Dead on an instance that has since been reused.
    dieHandle_.Cancel();
    AttackLock = false;
    pendingDeliver_ = false;
    shootIdx_ = -1;
    AUnit::SetState(UnitState::Searching);
    ReleaseTarget();
    animationHandle_.Cancel();
    for (engine::Transform*& fire : fireTF_) fire = nullptr;
    gun_.Clear();
    AUnit::OnDormancy();
}

void ParabolaTargetDeliverUnit::SetState(UnitState unitState) {
    ADeliverUnit::SetState(unitState);
    // This runs even when the base step returned early, so a Deliver during a running cycle places
    // the point too. It affects bullet records whose LaunchPoint is 0.
    if (unitState == UnitState::Attack && fireTF_[0]) fireTF_[0]->SetPosition(LaunchFrom);
}

} // namespace KV
