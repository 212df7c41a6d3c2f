/*
 * Declares the map-view role that IBattleBody::MapView() hands out and IBattleManager inherits
 * beside the other roles. Terrain pieces, the units on them and the effects attached to units are
 * held in registries of raw pointers, which own none of what they point to. A method name added
 * here must differ from those of the other roles, or calls through IBattleManager become
 * ambiguous.
 */
#pragma once
#include "contracts/BattleRoleTypes.h"

namespace KV {

// What the battle's map shows: the camera looks, footprints, the battle's visibility,
// the deploy area's looks, time flick and screen flash, terrain pieces and the
// effects attached to units. Main thread only.
class IBattleMapView : public BattleRoleTypes {
public:
    virtual ~IBattleMapView() = default;

    virtual void SetCameraBlurAndBloom(std::int32_t theme) = 0;
    virtual void SetFoodSteps(FootStepsShapeType shapeType, const glm::vec3& position, const glm::quat& rotation,
                              float size, float life) = 0;
    virtual void SetDisappearFoodSteps(FootStepsShapeType shapeType, std::int32_t stage, const glm::vec3& position,
                                       const glm::quat& rotation, const glm::vec3& scale, float time) = 0;
    virtual void ClearAllFootPrints() = 0;
    virtual void ReleaseAllFootPrints() = 0;
    virtual void HideBattle() = 0;
    virtual void ShowBattle() = 0;
    virtual void GrayDeployArea() = 0;
    virtual void FlashDeployArea() = 0;
    virtual void SetTimeFlix(float timeScaleTarget, const Delegate<>& endFlixAction) = 0;
    // Takes a delegate of the same type as SetTimeFlix, so a caller has to keep the one it passed
    // there.
    virtual void ReleaseTimeFlixCallback(const Delegate<>& endFlixAction) = 0;
    virtual void SetScreenFlush(float toValue) = 0;
    virtual void EndScreenFlush() = 0;
    virtual void RefreshUnitsAssignObject() = 0;
    // A mutable reference: edits through it change the registry itself, with no setter in between.
    virtual MassifMap& Massifs() = 0;
    virtual ShadowCasterMode CurUnitShadowCasterMode() const = 0;
    virtual DoubleMap<EvaPairPtr, IUnit*>& EvaPlugUnits() = 0;
    virtual const std::vector<IUnit*>& WaterCorners() const = 0;
    // Keys compare by pointer, so a new pair with equal cell and type finds nothing; look up with
    // a pair from EvaList or GetCurEvaPair.
    virtual const std::map<EvaPairPtr, std::int32_t>& EvaPlusList() const = 0;
    // None when the field has no pieces list.
    virtual const std::vector<EvaPairPtr>* EvaList() const = 0;
    virtual void RefreshView() = 0;
    virtual void LinkMapData(std::function<void()> callback) = 0;
    virtual void ApplyMapData() = 0;
    virtual void ClearViewMap() = 0;
    virtual IUnit* BuildEvaPlusUnit(const EvaPairPtr& pair, std::int32_t unitId, bool addToRegistry) = 0;
    virtual void DestroyEvaPlusUnit(IUnit* unit) = 0;
    virtual IUnit* GetEvaPlusUnitByXY(std::int32_t x, std::int32_t y) const = 0;
    virtual EvaPairPtr GetCurEvaPair(std::int32_t x, std::int32_t y) const = 0;
    virtual const EffectMap& AttachedPosEffects() const = 0;
    // Takes the map by value: pass it with std::move to avoid copying every effect list.
    virtual void AttachedPosEffects(EffectMap effects) = 0;
    virtual void AttachUnitEffectPos(IUnit* unit, AEffect* effect) = 0;
    virtual void DetachUnitEffectPosByUnit(IUnit* unit) = 0;
    // The map is keyed by unit, so an effect alone gives no key and has to be sought in the units'
    // lists.
    virtual void DetachUnitEffectPosByEffect(AEffect* effect) = 0;
    virtual void ClearAllAttachedPosEffects() = 0;
    // A separate map from the position effects, with its own attach, detach and clear calls.
    virtual const EffectMap& AttachedRotateEffects() const = 0;
    virtual void AttachedRotateEffects(EffectMap effects) = 0;
    virtual void AttachUnitEffectRotate(IUnit* unit, AEffect* effect) = 0;
    virtual void DetachUnitEffectRotateByUnit(IUnit* unit) = 0;
    virtual void DetachUnitEffectRotateByEffect(AEffect* effect) = 0;
    virtual void ClearAllAttachedRotateEffects() = 0;
};

} // namespace KV
