#pragma once
#include <cstdint>
#include <vector>

#include "battle/core/BattleGrid.h"
#include "battle/core/SaveAccess.h"
#include "battle/core/FieldUnits.h"
#include "battle/core/MapView.h"
#include "battle/core/PresetUnits.h"
#include "battle/core/WaveSchedule.h"

namespace KV {

class IBattleManager;

// The field parts of a battle manager, wired to each other: the units on the field,
// the wave schedule, the map's preset units and the map view. The manager owns one
// and delegates its contract's members to the parts.
class BattleField {
public:
    BattleField(IBattleManager& manager, BattleGrid& grid, SaveAccess save, FieldUnits::Hooks hooks = {});
    // The units go last: they no longer tell the map view, gone before them, of buildings.
    ~BattleField();
    BattleField(const BattleField&) = delete;
    BattleField& operator=(const BattleField&) = delete;

    // The grid's static availability map anew: the view map's ground, the map view's
    // terrain-plus pieces (with the map service's piece shapes) and every building on
    // the grid.
    void ReBuildUnitBuildAvailableWeightMap();
    // The dynamic availability map anew around the enemy bases standing, `denyCells`
    // cells around each; the areas closed, for their markers.
    std::vector<BattleGrid::DenyArea> ReBuildDynamicBuildAvailableWeight(std::int32_t denyCells);
    // Whether the monsters would keep a way across the field with one more footprint
    // anchored at the position: from some cell of a birth point's born area to the
    // player's end (a cell beside one of the player's bases, or the first row), over
    // walkable ground that no building covers, by side steps. A field that gives them no
    // way already, or has no view map or no birth point, is not held to it: true.
    bool LeavesMonstersAWay(const glm::vec3& position, const BattleGrid::Shape& shape) const;

    FieldUnits units;
    WaveSchedule waves;
    PresetUnits presets;
    MapView view;

private:
    BattleGrid& grid_;
};

} // namespace KV
