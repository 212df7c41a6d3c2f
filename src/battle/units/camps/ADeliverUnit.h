#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/units/base/AUnit.h"
#include "battle/units/camps/DeliverUnitType.h"
#include "core/hub/qo_Timer.h"
#include "battle/units/camps/UnitGun.h"

namespace KV {

class ASkill;
struct UnitInterActiveObject;

// Carries one of the player's skills onto the field: the battle parks one deliverer per
// skill of the line-up, moves it to the drop point and calls Deliver; it then shoots
// its bullet record at itself, so the bullet ends at the drop point and its skills
// strike around it. One attack cycle fires at most AtkCount shots and ends. A
// deliverer has one hit point and loses at most one per hit, so its first damage ends
// it. Built by DeliverUnitFactory; main thread only.
class ADeliverUnit : public AUnit {
public:
    KV_FRAMEWORK_PARENT(ADeliverUnit, AUnit)

    ADeliverUnit(KV::DeliverUnitType type, std::string objType);

    KV::DeliverUnitType DeliverUnitType() const { return deliverUnitType_; }

    // --- lifecycle ---
    void Init(UnitVO vo) override;
    void InitView() override;
    void OnUpdate() override;
    void OnDormancy() override;
    void SetState(UnitState unitState) override;
    // Starts delivering: the next update aims at the deliverer itself and attacks. A
    // call while a cycle runs delivers again once that cycle has ended.
    void Deliver();

    // --- hit points ---
    void Damage(std::int32_t damage, const UnitInterActiveObject* attach, const ASkill* skill) override;
    void RecoverHP(std::int32_t value) override;
    void Dead() override;
    void LevelUP() override;
    void Reset() override;

    // --- save string "props,{ids},hp:{0}" ---
    std::string ToSaveValue() const override;
    void FromSaveValue(const std::string& value) override;

    // --- components ---
    void AddictiveSkill(const ComponentObj& componentObj, bool isAdd) override {
        gun_.AddictiveSkill(componentObj, isAdd);
    }
    void ChangeBulletShape(const ComponentObj& componentObj, bool isAdd) override {
        gun_.ChangeBulletShape(componentObj, isAdd);
    }
    const std::vector<std::int32_t>& AddSkill() const { return gun_.AddSkill; }

    // --- attack cycle ---
    const KV::BulletVO& BulletVO() const { return gun_.bulletVO; }
    engine::Transform* FireTF(std::int32_t index) const override;
    virtual void SetGoal(ICombatUnit* unit);
    virtual ICombatUnit* FindGoal() { return nullptr; }
    virtual bool CDCheck() const { return CD() <= 0.f; }
    virtual bool TargetCompare() { return UnitGun::TargetCompare(vo_, Target()); }
    void Attack() override;
    void SetAttackLock() { AttackLock = true; }
    void ReleaseAttackLock();
    std::int32_t ShootIdx() const { return shootIdx_; }
    std::int32_t DeliverCount() const { return deliverCount_; }

protected:
    const engine::GameObject* ViewTemplate() const override;
    virtual void ProceedAttackProcess();
    virtual void Fire();
    virtual void EndAttack();
    // Builds the shot's bullet from the deliverer's record and shoots it with the shot's number.
    virtual void Launch(std::unique_ptr<UnitInterActiveObject> hit, std::int32_t shot);
    engine::Transform* fireTF_[3] = {nullptr, nullptr, nullptr};

private:
    void AttackMovement();

    KV::DeliverUnitType deliverUnitType_;
    UnitGun gun_;
    std::int32_t deliverCount_ = 0;
    qo_Timer::Handle dieHandle_;
    std::int32_t shootIdx_ = 1;
    qo_Timer::Handle animationHandle_;
    std::uint64_t aimID_ = 0;
    bool pendingDeliver_ = false;
    glm::vec3 HUDTextOffset_{0.f, 1.1f, 0.f};
};

// Launches from its own fire points.
class StaticTargetDeliverUnit : public ADeliverUnit {
public:
    KV_FRAMEWORK_PARENT(StaticTargetDeliverUnit, ADeliverUnit)
    StaticTargetDeliverUnit() : ADeliverUnit(KV::DeliverUnitType::StaticTargetDeliver, "StaticTargetDeliverUnit") {}
};

// Moves its first launch point behind the player's end of the field when it starts
// to deliver, so its bullet arrives from there.
class ParabolaTargetDeliverUnit : public ADeliverUnit {
public:
    KV_FRAMEWORK_PARENT(ParabolaTargetDeliverUnit, ADeliverUnit)
    static inline const glm::vec3 LaunchFrom{0.f, 0.f, -20.f};

    ParabolaTargetDeliverUnit()
        : ADeliverUnit(KV::DeliverUnitType::ParabolaTargetDeliver, "ParabolaTargetDeliverUnit") {}
    void SetState(UnitState unitState) override;
};

} // namespace KV
