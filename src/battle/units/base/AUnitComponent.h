#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "contracts/IRewardComponent.h"
#include "contracts/IUnitComponent.h"
#include "core/ecs/FrameworkType.h"
#include "core/ecs/IPoolObject.h"
#include "core/hub/AObject.h"

namespace engine {
class Transform;
}

namespace KV {

struct ComponentVO;

// A pooled part mountable on a unit, made from its component record by
// UnitComponentFactory. Whoever builds one (run bag, offer, preset, bench, unit owner)
// hands it back through the factory; mounting never takes ownership.
class AUnitComponent : public AObject, public IPoolObject, public IUnitComponent, public IRewardComponent {
public:
    KV_FRAMEWORK_PARENT(AUnitComponent, AObject)

    bool Active() const override { return active_; }
    void SetActive(bool active) override { active_ = active; }

    KV::UnitComponentType UnitComponentType() const override { return unitComponentType_; }
    std::int32_t Quality() const override { return quality_; }
    std::int32_t ID() const override { return id_; }
    const ComponentVO* VO() const override { return vo_; }

    virtual void Init(const ComponentVO& vo);
    // The icon view follows its anchor while shown.
    virtual void OnUpdate();
    virtual void OnDormancy();

    // The unit an offer or the shop planned the component for (none below 1).
    void PlanToSetUnit(std::int32_t toUnit) override { ToSetUnit = toUnit; }
    std::int32_t PlannedUnit() const override { return ToSetUnit > 0 ? ToSetUnit : 0; }
    // Shows the component's icon over the transform; none does nothing.
    void ShowView(engine::Transform* tf);
    void DisShowView();
    engine::Transform* ViewHudTF() const { return ViewHudTF_; }

    std::int32_t Unique = 0;
    std::int32_t SellPrice = 0;
    std::string CompName;
    std::string CompMicroDis;
    std::vector<std::int32_t> Descriptions;
    std::int32_t Icon = 0;
    std::int32_t ToSetUnit = -1;

protected:
    explicit AUnitComponent(KV::UnitComponentType type, std::string objType)
        : AObject(std::move(objType)), unitComponentType_(type) {}

private:
    KV::UnitComponentType unitComponentType_;
    std::int32_t quality_ = 0;
    std::int32_t id_ = 0;
    bool active_ = false;
    const ComponentVO* vo_ = nullptr;
    engine::Transform* ViewHudTF_ = nullptr;
};

// A normal part.
class NormalProp : public AUnitComponent {
public:
    KV_FRAMEWORK_PARENT(NormalProp, AUnitComponent)
    NormalProp() : AUnitComponent(KV::UnitComponentType::Normal, "NormalProp") {}
};

// A plug part.
class PlugProp : public AUnitComponent {
public:
    KV_FRAMEWORK_PARENT(PlugProp, AUnitComponent)
    PlugProp() : AUnitComponent(KV::UnitComponentType::Plug, "PlugProp") {}
};

} // namespace KV
