#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/units/base/AUnit.h"
#include "battle/units/buildings/BuildingHud.h"
#include "battle/units/buildings/NavObstacleSwitch.h"
#include "battle/units/buildings/ObstacleBox.h"
#include "battle/units/buildings/TowerType.h"
#include "contracts/ShadowCasterMode.h"
#include "core/hub/qo_Timer.h"
#include "data/tables/combat/BulletVO.h"

namespace engine {
class Tween;
} // namespace engine

namespace KV {

// The base of every tower: a building on a 2 x 2 footprint that blocks its cells for
// path finding, aims its rotating body at a target and fires one shot per attack
// interval at it, carries components, shows an HP bar once damaged and writes and
// reads its own save text. The kinds add their per-frame state machines and their goal
// search. Main thread only.
//
// An attack is a chain of timed steps (turn, animation delay, shot) that runs on the
// tower's own timer handles while AttackLock is set; it keeps firing at the same target
// as long as that target lives, and ends once the target is gone or has been dead for
// AtkCount cycles.
class ATower : public AUnit {
public:
    KV_FRAMEWORK_PARENT(ATower, AUnit)

    static constexpr float TurnBackTime = 0.5f;
    static constexpr float DieDelay = 0.2f;

    ATower(TowerType type, std::string objType);
    ~ATower() override;

    KV::TowerType GetTowerType() const { return towerType_; }
    std::int32_t AllowedShadowCasterMode = static_cast<std::int32_t>(ShadowCasterMode::Projector) |
                                           static_cast<std::int32_t>(ShadowCasterMode::RealTime);

    // --- the attacker surface ---
    engine::Transform* FireTF(std::int32_t index) const override;
    virtual bool CDCheck() const { return CD() <= 0.f; }
    // Whether the target's current type matches an entry of the record's TargetSequence.
    virtual bool TargetCompare(ICombatUnit* target) const;
    const BulletVO& GetBulletVO() const { return bulletVO_; }
    void SetBulletVO(const BulletVO& vo) { bulletVO_ = vo; }
    const std::vector<std::int32_t>& AddSkill() const { return addSkill_; }

    // --- lifecycle ---
    void Init(UnitVO vo) override;
    void InitView() override;
    void SetState(UnitState state) override;
    void OnUpdate() override;
    void OnDormancy() override;
    void LevelUP() override;
    void Reset() override;

    // --- the attack cycle ---
    void Attack() override;
    virtual void ProceedAttackProcess();
    virtual void EndAttack() { AttackLock = false; }
    virtual void SetGoal(AUnit* unit);
    virtual AUnit* FindGoal() { return nullptr; }
    std::int32_t ShootIdx() const { return shootIdx_; }
    // Turns the body towards the target a little each frame.
    void TurnBodyTowards(const ICombatUnit& target);
    // Whether the target is alive and of a wanted type.
    bool TargetValid() const;
    float TurnTime() const { return turnTime_; }

    // --- hits, healing, death ---
    void Damage(std::int32_t damage, const UnitInterActiveObject* attach, const ASkill* skill) override;
    void RecoverHP(std::int32_t value) override;
    void Dead() override;

    // --- component hooks ---
    void AddictiveSkill(const ComponentObj& componentObj, bool isAdd) override;
    void ChangeBulletShape(const ComponentObj& componentObj, bool isAdd) override;

    // --- save text: "props", ",{id}" per mounted component, ",hp:{hp}" ---
    std::string ToSaveValue() const override;
    void FromSaveValue(const std::string& value) override;

    // The navigation-mesh obstacle of the template, switched on and off; the grid
    // graphs' obstacle is the box below.
    void SetObstacleEnable() override { navObstacle_.Switch(true); }
    void SetObstacleFalse() override { navObstacle_.Switch(false); }
    const NavObstacleSwitch& NavObstacle() const { return navObstacle_; }

    // The tower's path obstacle box (tests and the battle's checks).
    const ObstacleBox& PathObstacle() const { return obstacle_; }
    engine::Transform* BodyLR() const { return bodyLR_; }
    bool HudShown() const { return hpBar_.Shown(); }

protected:
    void OnHpChanged(std::int32_t hp) override;
    const engine::GameObject* ViewTemplate() const override;
    // The state machine of the kind, after the unit base's per-frame work.
    virtual void OnStateUpdate() {}
    // The goal search of the attack and cure towers: by SearchSequence entry, the
    // units of the registry in range, folded by the record's tactic.
    AUnit* SearchGoal(bool damagedOnly);
    // The relation bit of two sides: 2 equal, 1 Enemy against Player, 4 otherwise.
    static std::int32_t SideRelation(Combater self, Combater other);
    void SetAttackLock() { AttackLock = true; }
    void StartAttackCycle(float cooldown);

private:
    void TurnToTarget();
    void AttackMovement();
    void Fire();
    void ShootAt(ICombatUnit& target);
    void TurnBodyBack();
    void StopTimers();
    // Marks the footprint cells and puts the obstacle box under the tower where it stands.
    void PlaceOnField();
    void HpListener(std::int32_t hp) { OnHpChanged(hp); }

    KV::TowerType towerType_;
    engine::Transform* fireTF_[3] = {nullptr, nullptr, nullptr};
    engine::Transform* bodyLR_ = nullptr;
    std::vector<std::int32_t> addSkill_;
    BulletVO bulletVO_;
    BuildingHud::HpBar hpBar_;
    std::shared_ptr<engine::Tween> initTween_;
    qo_Timer::Handle dieHandle_;
    ObstacleBox obstacle_;
    NavObstacleSwitch navObstacle_;
    qo_Timer::Handle placeHandle_;
    bool inHit_ = false;
    std::int32_t shootIdx_ = 1;
    qo_Timer::Handle attackHandle_, turnHandle_, animationHandle_;
    float animationAttackPoint_ = 0.1f;
    float turnTime_ = 0.f;
    std::uint64_t aimID_ = 0;
    engine::Vector3 HUDTextOffset_{0.f, 1.1f, 0.f};
};

} // namespace KV
