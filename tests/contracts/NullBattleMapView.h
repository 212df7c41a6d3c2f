#pragma once
#include <type_traits>

#include "contracts/IBattleMapView.h"

namespace KV::doubles {

// The map view role of a battle that does nothing, for the map's looks: nothing shown,
// no terrain pieces, no attached effects. It answers over any base that carries the
// role (the role itself, or a whole manager); a fake of the role derives from
// NullBattleMapView and overrides what its test looks at.
template <typename Base>
class NullMapViewOver : public Base {
    static_assert(std::is_base_of_v<IBattleMapView, Base>);

public:
    using EvaPairPtr = BattleRoleTypes::EvaPairPtr;
    using EffectMap = BattleRoleTypes::EffectMap;
    using MassifMap = BattleRoleTypes::MassifMap;

    void SetCameraBlurAndBloom(std::int32_t /*theme*/) override {}
    void SetFoodSteps(FootStepsShapeType /*shapeType*/, const glm::vec3& /*position*/, const glm::quat& /*rotation*/,
                      float /*size*/, float /*life*/) override {}
    void SetDisappearFoodSteps(FootStepsShapeType /*shapeType*/, std::int32_t /*stage*/, const glm::vec3& /*position*/,
                               const glm::quat& /*rotation*/, const glm::vec3& /*scale*/, float /*time*/) override {}
    void ClearAllFootPrints() override {}
    void ReleaseAllFootPrints() override {}
    void HideBattle() override {}
    void ShowBattle() override {}
    void GrayDeployArea() override {}
    void FlashDeployArea() override {}
    void SetTimeFlix(float /*timeScaleTarget*/, const Delegate<>& /*endFlixAction*/) override {}
    void ReleaseTimeFlixCallback(const Delegate<>& /*endFlixAction*/) override {}
    void SetScreenFlush(float /*toValue*/) override {}
    void EndScreenFlush() override {}
    void RefreshUnitsAssignObject() override {}
    MassifMap& Massifs() override { return Massifs_; }
    ShadowCasterMode CurUnitShadowCasterMode() const override { return {}; }
    DoubleMap<EvaPairPtr, IUnit*>& EvaPlugUnits() override { return EvaPlugUnits_; }
    const std::vector<IUnit*>& WaterCorners() const override { return WaterCorners_; }
    const std::map<EvaPairPtr, std::int32_t>& EvaPlusList() const override { return EvaPlusList_; }
    const std::vector<EvaPairPtr>* EvaList() const override { return {}; }
    void RefreshView() override {}
    void LinkMapData(std::function<void()> /*callback*/) override {}
    void ApplyMapData() override {}
    void ClearViewMap() override {}
    IUnit* BuildEvaPlusUnit(const EvaPairPtr& /*pair*/, std::int32_t /*unitId*/, bool /*addToRegistry*/) override {
        return {};
    }
    void DestroyEvaPlusUnit(IUnit* /*unit*/) override {}
    IUnit* GetEvaPlusUnitByXY(std::int32_t /*x*/, std::int32_t /*y*/) const override { return {}; }
    EvaPairPtr GetCurEvaPair(std::int32_t /*x*/, std::int32_t /*y*/) const override { return {}; }
    const EffectMap& AttachedPosEffects() const override { return AttachedPosEffects_; }
    void AttachedPosEffects(EffectMap /*effects*/) override {}
    void AttachUnitEffectPos(IUnit* /*unit*/, AEffect* /*effect*/) override {}
    void DetachUnitEffectPosByUnit(IUnit* /*unit*/) override {}
    void DetachUnitEffectPosByEffect(AEffect* /*effect*/) override {}
    void ClearAllAttachedPosEffects() override {}
    const EffectMap& AttachedRotateEffects() const override { return AttachedRotateEffects_; }
    void AttachedRotateEffects(EffectMap /*effects*/) override {}
    void AttachUnitEffectRotate(IUnit* /*unit*/, AEffect* /*effect*/) override {}
    void DetachUnitEffectRotateByUnit(IUnit* /*unit*/) override {}
    void DetachUnitEffectRotateByEffect(AEffect* /*effect*/) override {}
    void ClearAllAttachedRotateEffects() override {}

protected:
    MassifMap Massifs_;
    DoubleMap<EvaPairPtr, IUnit*> EvaPlugUnits_;
    std::vector<IUnit*> WaterCorners_;
    std::map<EvaPairPtr, std::int32_t> EvaPlusList_;
    EffectMap AttachedPosEffects_;
    EffectMap AttachedRotateEffects_;
};

using NullBattleMapView = NullMapViewOver<IBattleMapView>;

} // namespace KV::doubles
