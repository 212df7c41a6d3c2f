/*
 * Implements the controller's calls with empty bodies, so a test can hand code a controller and
 * override just the calls it wants to watch. No call keeps state, so order does not matter and a
 * value passed to a setter cannot be read back by a query.
 */
#pragma once
#include "battle/common/IBattleControler.h"

namespace KV::doubles {

// A battle controller that does nothing: every query answers empty, zero or none.
class NullBattleControler : public IBattleControler {
public:
    // In these bodies {} value-initialises the return type: a null pointer here, false for bool, 0
    // for std::int32_t. The pointer queries therefore reach callers as null, and code under test
    // has to check before it dereferences.
    engine::GameObject* EvaObjDragSign() override { return {}; }
    engine::GameObject* UnitObjDragSign() override { return {}; }
    engine::GameObject* AsignTargetSign() override { return {}; }
    engine::GameObject* DeployPlatformFirstGO() const override { return {}; }
    CachedDataMap* DeployCachedDataDic() override { return {}; }
    CallUnitList* DeployCallUnitsCanched() override { return {}; }
    CachedUnitsMap* DeployCachedUnitsDic() override { return {}; }
    ControlerMode ContolerMode() const override { return {}; }
    void SetInitialPos(const glm::vec3& /*position*/) override {}
    void ResetToInitilPos() override {}
    void ResetToAssignPos() override {}
    void ResetToDeployPos() override {}
    void ResetToPlayPos(std::int32_t /*mode*/) override {}
    void SetMode(ControlerMode /*mode*/) override {}
    bool HasUnitsCanched() const override { return {}; }
    bool InFinishTempBattleStar(std::int32_t /*star*/) const override { return {}; }
    void ChangeTempBattleStar(std::int32_t /*changeValue*/) override {}
    std::int32_t CheckTempBattleStar() const override { return {}; }
    void ClearTempBattleStar() override {}
    void SaveCanchedData() override {}
    void ComfirmModify() override {}
    // False comes back whatever the id, in step with HasUnitsCanched, which stays false after a
    // push.
    bool PushNewCancheUnit(std::int32_t /*unitId*/, bool /*needSave*/) override { return {}; }
    bool PushNewCanchedComponent(std::int32_t /*componentId*/) override { return {}; }
    void RefreshCanchedView(bool /*needReSort*/) override {}
    void RefreshCallUnitCanched() override {}
    void ReleaseCallUnitCanched() override {}
    bool RequstUnitCanchPermission() const override { return {}; }
    // The position is not passed through: (3, 0, 4) also comes back as the zero vector, so a
    // caller that places something with the result works at the world origin.
    glm::vec3 NomolizeDoubleGridSetPos(const glm::vec3& /*position*/) const override { return {}; }
    void SelectTroopIdToSet(std::int32_t /*set*/) override {}
    void ShowSelectToSet(const glm::vec3& /*pos*/, ControlerShowUnitFor /*showUnitFor*/,
                         const std::optional<std::string>& /*UnitSaveValue*/) override {}
    bool IsSelectTroopSetablePos(const glm::vec3& /*pos*/, std::int32_t /*tosetType*/, std::int32_t /*tosetCount*/,
                                 IUnit* /*aUnit*/) override {
        return {};
    }
    // The empty answer is std::nullopt, not an optional holding an empty vector, so has_value() is
    // false.
    std::optional<std::vector<IUnit*>> SetSelectTroop(const glm::vec3& /*pos*/, bool /*needPermmision*/,
                                                      const std::optional<std::string>& /*UnitSaveValue*/) override {
        return {};
    }
    void CancelSelectTroop() override {}
    void HeroSkillDeliver() override {}
    void StartDeliverSkill(std::int32_t /*unitd*/, const glm::vec3& /*setpos*/) override {}
    void PickSelectedUnit() override {}
    void DragSelectUnit() override {}
    void DropSelectUnit() override {}
    void CreateSetedEnemyUnits(const glm::vec3& /*position*/, IUnit* /*unit*/) override {}
    void ReleaseSetedUnitCache() override {}
    bool isInBattleFeild() const override { return {}; }
    void Clear() override {}
};

} // namespace KV::doubles
