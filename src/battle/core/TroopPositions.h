#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "battle/core/SaveAccess.h"
#include "contracts/BattleType.h"
#include "contracts/IBattleManager.h"

namespace KV {

class BattleGrid;
class DeployPermissions;
class IBattleController;
class IUnit;
class PlacementRules;
class Troop;

// Where the player's troops stand during deployment: per unit id the cells of its
// placed troops in placement order, each with the troop's save text and its own
// (not preset) component ids; saved as the two "PT" texts and placed again at the
// next deployment of the run. Also the walks that propose free cells of a deploy
// area on a two-cell lattice, and the placement of the default troops.
class TroopPositions {
public:
    using Cell = IBattleManager::Cell;
    template <typename T>
    using Queues = std::map<std::int32_t, std::deque<T>>;

    // What a battle's troop records do beside recording. The defaults are the normal
    // battle's: the line-up follows the field, a unit id being granted with its first
    // recorded troop and withdrawn (its cells forgotten) with its last.
    struct Rules {
        bool followsLineUp = true;
    };

    TroopPositions(SaveAccess save, const BattleGrid& grid, DeployPermissions& permissions, PlacementRules& rules);

    const Queues<Cell>& Positions() const { return positions_; }
    const Queues<std::string>& Properties() const { return properties_; }
    const Queues<std::vector<std::int32_t>>& Components() const { return components_; }

    // Records a placed troop (not deliver units); when the line-up follows the field, a
    // unit id not yet permitted is granted.
    void AddTroopSetPos(IUnit* unit, std::int32_t x, std::int32_t z);
    // Forgets the first troop of the id at the cell; when the line-up follows the field,
    // the id's last troop takes its permission back and its queue goes.
    void RemoveTroopSetPos(std::int32_t unitId, std::int32_t x, std::int32_t z);
    void ReSetTroopSetPos(IUnit* unit, std::int32_t x, std::int32_t z);
    // Appends cells to the unit id's queue, making the queue (also for no cells), each
    // cell with an empty save text and no components of its own.
    void RecordCells(std::int32_t unitId, const std::vector<Cell>& cells);
    bool QueryTroopSetPos(std::int32_t x, std::int32_t z, std::vector<std::int32_t>& unitIds) const;
    bool IsTroopsPositionsContain(std::int32_t x, std::int32_t z) const;
    void CodeAndSaveTroopsPositions();
    // Reads the "PT" texts and places the troops again through the controller; with
    // nothing saved places the default troops and writes the texts.
    void AnalyseTroopsPositions(IBattleController& controller, bool firstBattle);
    // The very first battle of the game: a normal battle without a hero in the first
    // world's first gate; it deploys the whole military line-up.
    static bool IsFirstBattle(BattleType battleType, const Troop& troop, std::int32_t maxMap, std::int32_t toPlayGate);
    // Places the hero (in the first battle: the whole military line-up) at proposed cells.
    void AutoDeploy(IBattleController& controller, bool firstBattle);
    void ClearTroopSetData();

    // Proposed cells of the area (the first deploy area when none); none without areas.
    std::deque<Cell> GetNewSetList(std::int32_t count, const DeployAreaItem* area) const;
    std::deque<Cell> GetAutoSetList(std::int32_t count, const DeployAreaItem* area) const;

    Rules rules;

private:
    void RefreshPermissionOf(std::int32_t unitId, std::int32_t count);
    // True when no recorded troop stands in the 3 x 3 block from the cell.
    bool BlockFree(std::int32_t x, std::int32_t z) const;
    // True when no building (a base, a stone, a placed tower or wall) stands where a
    // troop group dropped at the block's centre spreads: the block's rows, from two
    // columns left of it to one column right of it. The drop refuses a group that
    // reaches a building, so the proposal leaves such blocks out.
    bool ReachClear(std::int32_t x, std::int32_t z) const;
    std::deque<Cell> Walk(std::int32_t count, const DeployAreaItem* area, bool downward) const;
    void ReadProperties(const std::string& text);
    void ReadPositions(const std::string& text);

    SaveAccess save_;
    const BattleGrid& grid_;
    DeployPermissions& permissions_;
    PlacementRules& rules_;
    Queues<Cell> positions_;
    Queues<std::string> properties_;
    Queues<std::vector<std::int32_t>> components_;
};

} // namespace KV
