/*
 * Lets code that needs a battle controller run in tests without a real one. Commands have empty
 * bodies and queries return a value-initialised result, so no call changes what a later one
 * answers, in whatever order they come. The class is not final, so a test can derive from it and
 * override just the calls it cares about.
 */
#pragma once
#include "contracts/IBattleController.h"

namespace KV::doubles {

// A battle controller that does nothing: every query answers empty, zero or none.
class NullBattleController : public IBattleController {
public:
    // The braces make a null pointer here, and likewise for the maps and lists below: a caller
    // gets no container at all, not an empty one, and must check before using it.
    engine::GameObject* EvaObjDragSign() override { return {}; }
    engine::GameObject* UnitObjDragSign() override { return {}; }
    engine::GameObject* AssignTargetSign() override { return {}; }
    engine::GameObject* DeployPlatformFirstGO() const override { return {}; }
    CachedDataMap* DeployCachedDataDic() override { return {}; }
    CallUnitList* DeployCallUnitsCached() override { return {}; }
    CachedUnitsMap* DeployCachedUnitsDic() override { return {}; }
    // Answers the enum's zero value, whatever mode was last passed to SetMode.
    ControllerMode GetControllerMode() const override { return {}; }
    bool PlayMovePending() const override { return {}; }
    void SetInitialPos(const glm::vec3& /*position*/) override {}
    void ResetToInitialPos() override {}
    void ResetToAssignPos() override {}
    void ResetToDeployPos() override {}
    void ResetToPlayPos(std::int32_t /*mode*/) override {}
    void SetMode(ControllerMode /*mode*/) override {}
    bool HasUnitsCached() const override { return {}; }
    bool InFinishTempBattleStar(std::int32_t /*star*/) const override { return {}; }
    // Changes are not added up: after a change of 3, CheckTempBattleStar still answers 0.
    void ChangeTempBattleStar(std::int32_t /*changeValue*/) override {}
    std::int32_t CheckTempBattleStar() const override { return {}; }
    void ClearTempBattleStar() override {}
    void SaveCachedData() override {}
    void ConfirmModify() override {}
    bool PushNewCacheUnit(std::int32_t /*unitId*/, bool /*needSave*/) override { return {}; }
    bool PushNewCachedComponent(std::int32_t /*componentId*/) override { return {}; }
    void RefreshCachedView(bool /*needReSort*/) override {}
    void RefreshCallUnitCached() override {}
    void ReleaseCallUnitCached() override {}
    bool RequestUnitCachePermission() const override { return {}; }
    // Answers the origin and not the position passed in, so (3, 0, 4) comes back as (0, 0, 0).
    glm::vec3 NormalizeDoubleGridSetPos(const glm::vec3& /*position*/) const override { return {}; }
    void SelectTroopIdToSet(std::int32_t /*set*/) override {}
    void ShowSelectToSet(const glm::vec3& /*pos*/, ControllerShowUnitFor /*showUnitFor*/,
                         const std::optional<std::string>& /*UnitSaveValue*/) override {}
    // No position is ever settable here, so code that asks first takes its refusal path.
    bool IsSelectTroopSettablePos(const glm::vec3& /*pos*/, std::int32_t /*typeToSet*/, std::int32_t /*countToSet*/,
                                 IUnit* /*aUnit*/) override {
        return {};
    }
    // The result is an optional without a value, which differs from one holding an empty list.
    // Callers have to test it before reading any units.
    std::optional<std::vector<IUnit*>> SetSelectTroop(const glm::vec3& /*pos*/, bool /*needPermission*/,
                                                      const std::optional<std::string>& /*UnitSaveValue*/) override {
        return {};
    }
    std::optional<std::vector<IUnit*>> SetPlacedTroop(const glm::vec3& /*pos*/, bool /*needPermission*/,
                                                      const std::optional<std::string>& /*UnitSaveValue*/) override {
        return {};
    }
    void CancelSelectTroop() override {}
    void HeroSkillDeliver() override {}
    void StartDeliverSkill(std::int32_t /*unitId*/, const glm::vec3& /*setpos*/) override {}
    void PickSelectedUnit() override {}
    void DragSelectUnit() override {}
    void DropSelectUnit() override {}
    void CreateSetEnemyUnits(const glm::vec3& /*position*/, IUnit* /*unit*/) override {}
    void ReleaseSetUnitCache() override {}
    bool isInBattleField() const override { return {}; }
    void Clear() override {}
};

} // namespace KV::doubles
