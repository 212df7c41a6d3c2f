#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "battle/core/controller/PlacedTroop.h"
#include "contracts/ControllerShowUnitFor.h"
#include "core/collections/OrderedMap.h"
#include "data/tables/unit/UnitVO.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

namespace KV {

class AUnit;
class IBattleBody;
class IUnit;
class WQUIPage;

// The troop selection of the battle input controller and its placement: the preview
// units at the pointer (for the placement and for the move), the settable tests of a
// placement's corner points, the placement itself with its payment, the tap handles of
// placed troops (the placed-troop history) and of enemy units. Owned by the
// controller. Main thread only.
class TroopPlacement {
public:
    using UnitList = PlacedTroop::UnitList;
    using Cell = glm::ivec2;
    // A base or an enemy unit under its tap handle, with the handle's position.
    struct EnemyHandle {
        glm::vec3 Position{0.f};
        AUnit* Unit = nullptr;
    };
    using EnemyHandles = OrderedMap<engine::GameObject*, EnemyHandle>;
    // What the battle's placement tests; the defaults are the normal battle's.
    struct Rules {
        // A building's ground is tested where the building stands (its footprint's
        // lower-left corner, as the settable test and the preview test it) when it is
        // built, not at the drop point.
        bool testsBuildingWhereItStands = false;
    };
    Rules rules;
    // The fight the placement builds into and tests against; none: nothing is placed.
    IBattleBody* Fight() const { return fight_; }
    void SetFight(IBattleBody* fight) { fight_ = fight; }

    // ---- Selection ----
    void SelectTroopIdToSet(std::int32_t set);
    // The selection ends: nothing selected.
    void EndSelection();
    // The preview goes and the selection ends.
    void CancelSelectTroop();
    std::int32_t SelectedId() const { return toSetUnitID; }
    // 0 troop, 1 building, 2 skill deliverer, -1 none.
    std::int32_t SelectedType() const { return toSetType; }
    std::int32_t SelectedCount() const { return toSetCount; }
    void ResetSelection();

    // ---- Preview ----
    void ShowSelectToSet(const glm::vec3& pos, ControllerShowUnitFor showUnitFor,
                         const std::optional<std::string>& UnitSaveValue);
    // The preview and placement positions of one placement, or none when nothing is selected.
    std::optional<std::vector<glm::vec3>> UpdateToSetPoses(const glm::vec3& pos, std::int32_t toSetCount);
    // Places and colours one preview unit; true when the position lies on the grid.
    bool ShowSelectUnitAtPos(AUnit* unit, const glm::vec3& pos, ControllerShowUnitFor showUnitFor);
    void ClearSelectUnitPreview();
    const UnitList& SetPreview() const { return toShowSetUnits; }
    const UnitList& MovePreview() const { return toShowMovedUnits; }
    // The drag card of a dragged component, closed with the preview.
    void SetDragCard(WQUIPage* card) { toSetUnitUIDrag = card; }
    void CloseDragCard();

    // ---- Settable tests ----
    bool IsSelectTroopSettablePos(const glm::vec3& pos, std::int32_t typeToSet, std::int32_t countToSet, IUnit* aUnit);
    bool IsSelectedTroopSettable(const glm::vec3& pos, bool CanBeDenied, const UnitVO* unitVOToSet,
                                 std::int32_t typeToSet, std::int32_t countToSet);

    // ---- Placement ----
    // `charge`: a new placement, which checks and pays the cost; a troop moved on the
    // field is placed again without paying.
    std::optional<std::vector<IUnit*>> PlaceSelection(const glm::vec3& pos, bool needPermission,
                                                      const std::optional<std::string>& UnitSaveValue, bool charge);
    AUnit* SetSelectUnitAtPos(const glm::vec3& pos, bool HasDenyPreState);
    void StartDeliverSkill(std::int32_t unitId, const glm::vec3& setpos);
    // Records one placement in the placed-troop history.
    void CacheSetTroops(std::int32_t type, std::int32_t uid, const UnitList& aUnits, const glm::vec3& pos);

    // ---- Tap handles ----
    const PlacedTroop::History& SetTroopsHistory() const { return setTroopsHistory; }
    PlacedTroop::History& SetTroopsHistory() { return setTroopsHistory; }
    const EnemyHandles& SetEnemyUnits() const { return setEnemyUnits; }
    void CreateSetEnemyUnits(const glm::vec3& position, IUnit* unit);
    void ReleaseSetUnitCache();
    // Destroys a placed troop's units and its handle.
    void RemoveCachedTroop(engine::GameObject* handle);
    // Troop handles whose cell lies in the 3 x 3 block around the cell, in registry order.
    std::deque<engine::GameObject*> LocationHandle(std::int32_t ix, std::int32_t iz) const;
    // True when the two cells are equal or touch (diagonals included).
    static bool isHandleConflict(std::int32_t ix, std::int32_t iz, std::int32_t ix1, std::int32_t iz1);
    AUnit* FirstUnitOf(engine::GameObject* handle) const;
    Cell CellOfHandle(engine::GameObject* handle) const;
    std::int32_t TroopIdOfHandle(engine::GameObject* handle) const;

private:
    IBattleBody* fight_ = nullptr;
    std::int32_t toSetCount = 1;
    std::int32_t toSetUnitID = -1;
    UnitList toShowSetUnits;
    UnitList toShowMovedUnits;
    engine::Ref<engine::GameObject> toShowMovedUnitsSign;
    std::optional<UnitVO> toSetUnitVO;
    WQUIPage* toSetUnitUIDrag = nullptr;
    std::int32_t toSetType = -1;
    PlacedTroop::History setTroopsHistory;
    EnemyHandles setEnemyUnits;
};

} // namespace KV
