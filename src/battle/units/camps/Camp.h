#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "battle/units/base/AUnit.h"
#include "core/hub/qo_Timer.h"
#include "battle/units/camps/UnitGun.h"

namespace engine {
class GameObject;
class Renderer;
class Transform;
} // namespace engine

namespace KV {

class ASkill;
struct UnitInterActiveObject;

// The player's base whose gun the player aims by hand. It stands behind the player's
// end of the field with its camp wall, whose record adds its hit points to the base's.
// While the fight runs the battle controller passes each pointer move to Aim, which
// turns the gun and draws a line of dots (an arc for a target-position bullet, a
// straight line that bounces once off a side border for a direction bullet), and a
// release to Attack, which fires a volley when the cooldown has run out and the battle
// holds ammunition. A clock over the base shows the cooldown; losing the base loses the
// battle. Save string: "{unit id}" then ",{id}" per mounted component. Main thread only.
class Camp : public AUnit {
public:
    KV_FRAMEWORK_PARENT(Camp, AUnit)

    static inline const glm::vec3 StandAt{0.f, 0.52f, -19.35f};
    static constexpr float WallZ = -19.28f;
    static constexpr float ClockCloseDelay = 1.f;
    static constexpr std::int32_t NoAmmoText = 910000;
    static constexpr std::int32_t TargetPositionBullet = 2;
    static constexpr std::int32_t DirectionBullet = 3;

    Camp();

    // --- lifecycle ---
    void Init(UnitVO vo) override;
    void InitView() override;
    // The wall's record (the prepared next level, else the saved wall id), the camp's
    // attributes over both and the wall object. Its hit points are its own: the run's
    // lives (BattleCampHP) belong to the map's player bases.
    void InitWall();
    void OnUpdate() override;
    void OnDormancy() override;
    void PrepareLevelUP() override;
    // The current hit points grow by what the maximum grew.
    void LevelUP() override;
    // The gun turns back over half a second.
    void Reset() override;

    // --- aiming and firing ---
    void Aim(const glm::vec3& point);
    void HideLine();
    bool CDCheck() const;
    // False when disarmed; without ammunition shows the tip and answers false.
    bool BulletCheck();
    void Attack() override;
    bool TargetCompare() { return UnitGun::TargetCompare(vo_, Target()); }
    void DrawStraightLine(const glm::vec3& start, const glm::vec3& direction, bool ready);
    void DrawCurveLine(const glm::vec3& start, const glm::vec3& end, bool ready);
    void ShowCollectRange(const glm::vec3& position, float radius);

    // --- hit points ---
    void Damage(std::int32_t damage, const UnitInterActiveObject* attach, const ASkill* skill) override;
    void Dead() override;

    // --- save string ---
    std::string ToSaveValue() const override;
    void FromSaveValue(const std::string& value) override;

    // --- components ---
    void AddictiveSkill(const ComponentObj& componentObj, bool isAdd) override {
        gun_.AddictiveSkill(componentObj, isAdd);
    }
    void ChangeBulletShape(const ComponentObj& componentObj, bool isAdd) override {
        gun_.ChangeBulletShape(componentObj, isAdd);
    }

    // --- views of the state ---
    const KV::BulletVO& BulletVO() const { return gun_.bulletVO; }
    const UnitVO& WallVO() const { return WallVO_; }
    std::vector<glm::vec3> WallAtkPos() const override { return WallAtkPos_; }
    const std::vector<engine::Transform*>& Dots() const { return dots_; }
    const std::vector<std::int32_t>& AddSkill() const { return gun_.AddSkill; }
    bool ClockShown() const { return hudClockBool_; }
    engine::GameObject* RangeCircle() const { return rangeCircle_; }
    const glm::vec3& CurrentGoal() const { return currentGoal_; }
    engine::Transform* Pivot() const override;
    void Pivot(engine::Transform* pivot) { atkT_ = pivot; }

protected:
    const engine::GameObject* ViewTemplate() const override;
    // Builds the shot's bullet from the gun's record and shoots it with the shot's number.
    virtual void Launch(std::unique_ptr<UnitInterActiveObject> hit, std::int32_t shot);

private:
    void FireShot(const UnitInterActiveObject& values, std::int32_t shot);
    void PlaceDot(std::size_t index, const glm::vec3& at, bool ready);
    void HideClock();

    engine::Transform* fireTF_[3] = {nullptr, nullptr, nullptr};
    UnitGun gun_;
    engine::Transform* atkT_ = nullptr;
    engine::Transform* BodyTF_ = nullptr;
    engine::GameObject* rangeCircle_ = nullptr;
    engine::GameObject* WallGO_ = nullptr;
    UnitVO WallVO_;
    std::vector<glm::vec3> WallAtkPos_;
    std::optional<UnitVO> nextLvWallVO_;
    glm::vec3 HUDClockOffset_{0.f, 0.8f, 0.f};
    glm::vec3 HUDTextOffset_{0.f, 1.1f, 0.f};
    engine::Transform* aimPlane_ = nullptr;
    glm::vec3 FireFromPoint_{0.f};
    glm::vec3 dir_{0.f};
    float Proportion_ = 0.f;
    glm::vec3 tempFirePos_{0.f}, tempPivotPos_{0.f}, tempFireFromPoint_{0.f}, tempDir_{0.f};
    glm::vec3 currentGoal_{0.f};
    bool hudClockBool_ = false;
    float hudClockDelayCloseTimeJudgeTime_ = 0.f;
    engine::GameObject* dotsParent_ = nullptr;
    std::vector<engine::Transform*> dots_;
    std::vector<engine::Renderer*> dotRenders_;
    std::vector<glm::vec3> Path_;
    // The pending shots of the volleys being fired.
    std::vector<std::unique_ptr<qo_Timer::Handle>> volleyHandles_;
};

} // namespace KV
