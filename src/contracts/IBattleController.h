#pragma once
#include <glm/vec3.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/BattleForward.h"
#include "contracts/ControllerMode.h"
#include "contracts/ControllerShowUnitFor.h"
#include "contracts/IUnit.h"
#include "core/collections/OrderedMap.h"
#include "core/collections/Pair.h"

namespace KV {

// The input controller of the running battle: camera positions and modes, the deploy
// bench, selection, placement, picking, dragging and dropping. Reached through the
// current battle model and never through a concrete class. Main thread only.
class IBattleController {
public:
    // A bench entry: key >= 1 a troop's unit id with its save text; key <= 0 a
    // component (component id = -key) with "0". None for an empty place.
    using CachedEntry = std::shared_ptr<Pair<std::int32_t, std::string>>;
    // Stage object -> entry, in the order of the bench save string.
    using CachedDataMap = OrderedMap<engine::GameObject*, CachedEntry>;
    using CachedUnitsMap = std::map<engine::GameObject*, std::shared_ptr<CacheUnit>>;
    // The call-unit offer: (unit id, cost).
    using CallUnitList = std::vector<std::shared_ptr<Pair<std::int32_t, std::int32_t>>>;

    virtual ~IBattleController() = default;

    // 1. Markers and bench data. The bench maps and the offer are none outside Deploy.
    virtual engine::GameObject* EvaObjDragSign() = 0;
    virtual engine::GameObject* UnitObjDragSign() = 0;
    virtual engine::GameObject* AssignTargetSign() = 0;
    virtual engine::GameObject* DeployPlatformFirstGO() const = 0;
    virtual CachedDataMap* DeployCachedDataDic() = 0;
    virtual CallUnitList* DeployCallUnitsCached() = 0;
    virtual CachedUnitsMap* DeployCachedUnitsDic() = 0;
    virtual ControllerMode GetControllerMode() const = 0;
    // True from an accepted start until the play view is reached.
    virtual bool PlayMovePending() const = 0;

    // 2. Camera positions and mode.
    virtual void SetInitialPos(const glm::vec3& position) = 0;
    virtual void ResetToInitialPos() = 0;
    virtual void ResetToAssignPos() = 0;
    virtual void ResetToDeployPos() = 0;
    virtual void ResetToPlayPos(std::int32_t mode) = 0;
    virtual void SetMode(ControllerMode mode) = 0;

    // 3. Deploy bench, call-unit offer and temporary battle stars.
    virtual bool HasUnitsCached() const = 0;
    // True when the battle stars plus the pending change cover `star`.
    virtual bool InFinishTempBattleStar(std::int32_t star) const = 0;
    virtual void ChangeTempBattleStar(std::int32_t changeValue) = 0;
    virtual std::int32_t CheckTempBattleStar() const = 0;
    virtual void ClearTempBattleStar() = 0;
    virtual void SaveCachedData() = 0;
    virtual void ConfirmModify() = 0;
    virtual bool PushNewCacheUnit(std::int32_t unitId, bool needSave) = 0;
    virtual bool PushNewCachedComponent(std::int32_t componentId) = 0;
    virtual void RefreshCachedView(bool needReSort) = 0;
    virtual void RefreshCallUnitCached() = 0;
    virtual void ReleaseCallUnitCached() = 0;
    // True when the bench can show one more troop: a bench stage holds nothing (or no
    // bench is laid out, when a troop joins the saved bench text).
    virtual bool RequestUnitCachePermission() const = 0;
    // The nearest grid corner.
    virtual glm::vec3 NormalizeDoubleGridSetPos(const glm::vec3& position) const = 0;

    // 4. Selection, placement, picking, dragging and dropping.
    virtual void SelectTroopIdToSet(std::int32_t set) = 0;
    virtual void ShowSelectToSet(const glm::vec3& pos, ControllerShowUnitFor showUnitFor,
                                 const std::optional<std::string>& UnitSaveValue) = 0;
    // The settable test for `aUnit`, or for the first preview unit when none.
    virtual bool IsSelectTroopSettablePos(const glm::vec3& pos, std::int32_t typeToSet, std::int32_t countToSet,
                                         IUnit* aUnit) = 0;
    // The units built, or none.
    // A new placement (a button, a call, the bench): refused when the deploy resource
    // does not cover its cost, which it pays once.
    virtual std::optional<std::vector<IUnit*>> SetSelectTroop(const glm::vec3& pos, bool needPermission,
                                                              const std::optional<std::string>& UnitSaveValue) = 0;
    // The same for a troop that already stood on the field (a saved troop placed
    // again at the start of a deployment, a moved one): nothing is paid.
    virtual std::optional<std::vector<IUnit*>> SetPlacedTroop(const glm::vec3& pos, bool needPermission,
                                                              const std::optional<std::string>& UnitSaveValue) = 0;
    virtual void CancelSelectTroop() = 0;
    virtual void HeroSkillDeliver() = 0;
    virtual void StartDeliverSkill(std::int32_t unitId, const glm::vec3& setpos) = 0;
    virtual void PickSelectedUnit() = 0;
    virtual void DragSelectUnit() = 0;
    virtual void DropSelectUnit() = 0;

    // 5. Preset enemy markers, field test, reset.
    virtual void CreateSetEnemyUnits(const glm::vec3& position, IUnit* unit) = 0;
    virtual void ReleaseSetUnitCache() = 0;
    // True when the pointer is outside the bench.
    virtual bool isInBattleField() const = 0;
    virtual void Clear() = 0;
};

} // namespace KV
