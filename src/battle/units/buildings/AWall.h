#pragma once
#include <cstdint>
#include <string>

#include "battle/units/base/AUnit.h"
#include "battle/units/buildings/BuildingHud.h"
#include "battle/units/buildings/NavObstacleSwitch.h"
#include "battle/units/buildings/ObstacleBox.h"
#include "contracts/ShadowCasterMode.h"
#include "core/hub/qo_Timer.h"

namespace KV {

enum class WallType : std::int32_t { None = 0, WallH = 1, WallV = 2, WallSquare = 3 };

// A wall: a building that blocks the monsters' way. It marks its footprint cells as
// obstacles and puts an obstacle box into the path graphs, carries components, shows
// an HP bar once damaged and disappears in a smoke burst when destroyed. It never
// searches or attacks. Main thread only.
class AWall : public AUnit {
public:
    KV_FRAMEWORK_PARENT(AWall, AUnit)

    static constexpr float DieDelay = 0.2f;

    AWall(KV::WallType type, std::int32_t width, std::int32_t height, std::string objType);

    KV::WallType GetWallType() const { return wallType_; }
    std::int32_t Width() const { return width_; }
    void Width(std::int32_t value) { width_ = value; }
    std::int32_t Height() const { return height_; }
    void Height(std::int32_t value) { height_ = value; }
    std::int32_t AllowedShadowCasterMode = static_cast<std::int32_t>(ShadowCasterMode::Projector) |
                                           static_cast<std::int32_t>(ShadowCasterMode::RealTime) |
                                           static_cast<std::int32_t>(ShadowCasterMode::Simple);

    void Init(UnitVO vo) override;
    void InitView() override;
    void OnInited() override;
    void OnUpdate() override;
    void OnDormancy() override;
    void Damage(std::int32_t damage, const UnitInterActiveObject* attach, const ASkill* skill) override;
    void RecoverHP(std::int32_t value) override;
    void Dead() override;
    std::string ToSaveValue() const override;
    void FromSaveValue(const std::string& value) override;
    // The navigation-mesh obstacle of the template, switched on and off; the grid
    // graphs' obstacle is the box.
    void SetObstacleEnable() override { navObstacle_.Switch(true); }
    void SetObstacleFalse() override { navObstacle_.Switch(false); }
    const NavObstacleSwitch& NavObstacle() const { return navObstacle_; }

    const ObstacleBox& PathObstacle() const { return obstacle_; }
    engine::Transform* Body() const { return body_; }
    bool HudShown() const { return hpBar_.Shown(); }

protected:
    void OnHpChanged(std::int32_t hp) override;
    const engine::GameObject* ViewTemplate() const override;

private:
    void HpListener(std::int32_t hp) { OnHpChanged(hp); }

    KV::WallType wallType_;
    std::int32_t width_;
    std::int32_t height_;
    engine::Transform* body_ = nullptr;
    BuildingHud::HpBar hpBar_;
    qo_Timer::Handle dieHandle_;
    ObstacleBox obstacle_;
    NavObstacleSwitch navObstacle_;
    bool inHit_ = false;
    engine::Vector3 HUDTextOffset_{0.f, 1.1f, 0.f};
};

class WallH : public AWall {
public:
    KV_FRAMEWORK_PARENT(WallH, AWall)
    WallH() : AWall(KV::WallType::WallH, 3, 1, "WallH") {}
};

class WallV : public AWall {
public:
    KV_FRAMEWORK_PARENT(WallV, AWall)
    WallV() : AWall(KV::WallType::WallV, 1, 3, "WallV") {}
};

// A square wall mirrors its "skin" in x and z where (x + y) / 2 of its cell is odd, so
// that neighbouring squares change their look every two steps.
class WallSquare : public AWall {
public:
    KV_FRAMEWORK_PARENT(WallSquare, AWall)
    WallSquare() : AWall(KV::WallType::WallSquare, 2, 2, "WallSquare") {}
    void OnInited() override;
    // Whether a square wall at the cell shows its skin mirrored.
    static bool Mirrored(std::int32_t x, std::int32_t y) { return ((x + y) / 2) % 2 != 0; }
};

} // namespace KV
