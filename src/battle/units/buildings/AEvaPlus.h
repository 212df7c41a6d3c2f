#pragma once
#include <cstdint>
#include <string>

#include "battle/units/base/AUnit.h"
#include "battle/units/buildings/ObstacleBox.h"
#include "contracts/EvaPlusType.h"
#include "contracts/IEvaPlusUnit.h"
#include "contracts/ShadowCasterMode.h"

namespace engine {
class BoxCollider;
}

namespace KV {

// An environment piece: a unit on one cell of the battlefield that shapes the ground
// (ice laid on water, grass, stones, decorative water corners). Pieces never search or
// attack; only ice can be destroyed. Main thread only.
class AEvaPlus : public AUnit, public IEvaPlusUnit {
public:
    KV_FRAMEWORK_PARENT(AEvaPlus, AUnit)
    AEvaPlus(KV::EvaPlusType type, std::int32_t shadowModes, bool mapWeightUnit, std::string objType);

    KV::EvaPlusType EvaPlusType() const override { return evaPlusType_; }
    bool isMapWeightUnit() const override { return isMapWeightUnit_; }
    std::optional<KV::EvaPlusType> EvaPlusKind() const override { return evaPlusType_; }
    std::int32_t Width() const { return width_; }
    void Width(std::int32_t value) { width_ = value; }
    std::int32_t Height() const { return height_; }
    void Height(std::int32_t value) { height_ = value; }
    const std::int32_t AllowedShadowCasterMode;

    void InitView() override;
    void OnUpdate() override;
    void OnDormancy() override;
    engine::Transform* Body() const { return body_; }

protected:
    const engine::GameObject* ViewTemplate() const override;
    // The piece's "skin" child, or none.
    engine::Transform* Skin() const;

private:
    KV::EvaPlusType evaPlusType_;
    bool isMapWeightUnit_;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    engine::Transform* body_ = nullptr;
};

// Ice on a water cell: while it lies there the water's path obstacle is off; it melts
// under hits (skill elements deal it 1 per hit) and gives the water back when it goes.
class Ice : public AEvaPlus {
public:
    KV_FRAMEWORK_PARENT(Ice, AEvaPlus)
    static constexpr const char* WaterObstacle = "AstarObstacleMask";
    static constexpr engine::Vector3 WaterUpdateSize{2.f, 1.f, 3.f};

    Ice();
    void Init(UnitVO vo) override;
    void OnInited() override;
    void Damage(std::int32_t damage, const UnitInterActiveObject* attach, const ASkill* skill) override;
    void Dead() override;
    void OnDormancy() override;
    bool HoldsWaterOpen() const { return setWaterObstrue_; }

private:
    // The water obstacle's box of the ground tile under the piece, or none.
    engine::BoxCollider* WaterBox() const;
    void SwitchWater(bool blocking);

    bool setWaterObstrue_ = false;
    bool inHit_ = false;
    engine::Vector3 HUDTextOffset_{0.f, 1.1f, 0.f};
};

class Grass : public AEvaPlus {
public:
    KV_FRAMEWORK_PARENT(Grass, AEvaPlus)
    Grass();
    void OnInited() override;
};

class Stone : public AEvaPlus {
public:
    KV_FRAMEWORK_PARENT(Stone, AEvaPlus)

    Stone();
    void OnInited() override;
    void OnDormancy() override;
    const ObstacleBox& PathObstacle() const { return obstacle_; }

private:
    ObstacleBox obstacle_;
};

class WaterCorner : public AEvaPlus {
public:
    KV_FRAMEWORK_PARENT(WaterCorner, AEvaPlus)
    WaterCorner();
};

} // namespace KV
