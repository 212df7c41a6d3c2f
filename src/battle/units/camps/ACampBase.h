#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/units/base/AUnit.h"
#include "battle/units/buildings/NavObstacleSwitch.h"
#include "battle/units/buildings/ObstacleBox.h"
#include "battle/units/camps/CampType.h"
#include "core/hub/qo_Timer.h"
#include "battle/units/camps/UnitGun.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace KV {

class ASkill;
struct UnitInterActiveObject;

// A base that a battle map places: the player's bases stand for the lives of the run,
// the enemy's must be destroyed. A base takes damage, shows a health bar and floating
// numbers, blocks the path graph and the cells under it, and writes and reads its
// save string "props,{ids},hp:{0},ix:{0},iz:{0}". It never attacks: its search for a
// goal always comes back empty. Built by CampFactory; main thread only.
class ACampBase : public AUnit {
public:
    KV_FRAMEWORK_PARENT(ACampBase, AUnit)

    // From Die to Dead.
    static constexpr float DieDelay = 0.2f;

    ACampBase(CampType campType, std::string objType);

    CampType Kind() const { return campType_; }

    // --- lifecycle ---
    void Init(UnitVO vo) override;
    void InitView() override;
    // Marks the cells under the base as obstacles and blocks the path graph there.
    void OnInited() override;
    void OnUpdate() override;
    // Clears the base's cell marks and path obstacle and releases everything it holds.
    void OnDormancy() override;
    void SetState(UnitState unitState) override;
    void SetObstacleEnable() override;
    void SetObstacleFalse() override;

    // --- hit points ---
    void Damage(std::int32_t damage, const UnitInterActiveObject* attach, const ASkill* skill) override;
    void RecoverHP(std::int32_t value) override;
    void Dead() override;
    void LevelUP() override;
    void Reset() override;

    // --- save string ---
    std::string ToSaveValue() const override;
    // Mounts the saved components and moves the base to the saved cell; the saved hit
    // points are not read, so a rebuilt base starts with full hit points.
    void FromSaveValue(const std::string& value) override;
    void CacheState() { CachedState_ = ToSaveValue(); }
    const std::optional<std::string>& CachedState() const { return CachedState_; }

    // --- components ---
    void AddictiveSkill(const ComponentObj& componentObj, bool isAdd) override {
        gun_.AddictiveSkill(componentObj, isAdd);
    }
    void ChangeBulletShape(const ComponentObj& componentObj, bool isAdd) override {
        gun_.ChangeBulletShape(componentObj, isAdd);
    }
    const std::vector<std::int32_t>& AddSkill() const { return gun_.AddSkill; }

    // --- attack (a base finds no goal, so it never starts one) ---
    const KV::BulletVO& BulletVO() const { return gun_.bulletVO; }
    engine::Transform* FireTF(std::int32_t index) const override;
    virtual ICombatUnit* FindGoal() { return nullptr; }
    virtual void SetGoal(ICombatUnit* unit);
    virtual bool CDCheck() const { return CD() <= 0.f; }
    virtual bool TargetCompare() { return UnitGun::TargetCompare(vo_, Target()); }
    void Attack() override;
    void SetAttackLock() { AttackLock = true; }
    void ReleaseAttackLock() { AttackLock = false; }
    std::int32_t ShootIdx() const { return shootIdx_; }

    // The health bar is shown.
    bool HudShown() const { return HudShow_; }
    // The path-graph obstacle object, while the base blocks the graph.
    engine::GameObject* ObstacleObject() const { return obstacle_.Object(); }
    const NavObstacleSwitch& NavObstacle() const { return navObstacle_; }

protected:
    void OnHpChanged(std::int32_t hp) override;
    const engine::GameObject* ViewTemplate() const override;
    // Sets the cell effect Obstacle on the cells under the base's footprint.
    void MarkCells(float time, std::int32_t value, std::int32_t identity, std::int32_t targetCamp) const;
    virtual void ProceedAttackProcess();
    virtual void Fire();
    virtual void EndAttack();

private:
    // The state step of an update; an Idle base whose fight runs searches at once.
    void UpdateState();
    void TurnToTarget(const qo_Timer::Callback& then);
    void AttackMovement();
    void PlaceObstacle();
    void RemoveObstacle();
    void ShowHealthBar();
    void HandBackHealthBar();
    void TurnBodyHome();

    CampType campType_;
    engine::Transform* fireTF_[3] = {nullptr, nullptr, nullptr};
    UnitGun gun_;
    NavObstacleSwitch navObstacle_;
    std::optional<std::string> CachedState_;
    engine::Transform* BodyLR_ = nullptr;
    bool HudShow_ = false;
    qo_Timer::Handle dieHandle_;
    ObstacleBox obstacle_;
    std::int32_t shootIdx_ = 1;
    qo_Timer::Handle attackHandle_, turnHandle_, animationHandle_;
    float animationAttackPoint_ = 0.1f;
    std::int32_t attackCount_ = 0;
    float turnTime_ = 0.f;
    std::uint64_t aimID_ = 0;
    glm::vec3 HUDTextOffset_{0.f, 1.1f, 0.f};
};

// The plain base.
class MainBase : public ACampBase {
public:
    KV_FRAMEWORK_PARENT(MainBase, ACampBase)
    MainBase() : ACampBase(CampType::MainCamp, "MainBase") {}
};

} // namespace KV
