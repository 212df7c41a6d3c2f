#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "battle/map/IntGrid.h"

namespace KV {

class SaveObject;

// A unit of the running battle as the map sees it: where it stands on the grid and
// which cells its body covers from there.
struct MapUnitPlacement {
    std::uint64_t UniqueID = 0;
    // The grid cell of the unit's position (IBattleManager.LocationIndex), or for a
    // building its anchor cell (IBattleManager.BuildingPositions).
    glm::ivec2 Cell{0, 0};
    // AUnit.Shape: 1 marks a covered cell, first index along x.
    IntGrid Shape;
    // AObject.ObjType of the unit.
    std::string ObjType;
};

// The battle manager's row limits of the terrain edit.
struct MapModifyLimits {
    int bottomModifyForbiddenBorder = 0;
    int upBorderCeiling = 0;
    int upUnControlArea = 0;
};

// What the map service needs of the player model and the running battle. The model
// (or the application, until the model exists) registers one with MapData::SetHost.
class IMapDataHost {
public:
    virtual ~IMapDataHost() = default;

    // Model.SaveObject: the save of the run in progress; none when there is none.
    virtual SaveObject* CurSaveObject() = 0;
    // Model.aBattle.TileList, MapPreUnits and PlayerDeployArea.
    virtual void SetTileList(const std::string& text) = 0;
    virtual void SetMapPreUnits(const std::string& text) = 0;
    virtual void SetPlayerDeployArea(const std::string& text) = 0;
    // Model.IsMapLinked.
    virtual void SetMapLinked(bool linked) = 0;
    // Model.aBattle.BattleType: the tag of the run's battle-star record.
    virtual std::int32_t CurBattleType() = 0;
    // NodeTree.GetCurNode().reward; none when no node is current.
    virtual std::optional<std::int32_t> CurNodeRewardGroup() = 0;

    // Model.Battle.Manager is there.
    virtual bool HasBattleManager() = 0;
    // IBattleManager.ActiveUnits in the map's order, each at its LocationIndex cell.
    virtual std::vector<MapUnitPlacement> ActiveUnitPlacements() = 0;
    // IBattleManager.BuildingPositions with the shape and type of each building.
    virtual std::vector<MapUnitPlacement> BuildingPlacements() = 0;
    virtual MapModifyLimits ModifyLimits() = 0;
    // IBattleManager.LocationIndex (gives back x, z) and LocationPosition.
    virtual void LocationIndex(const glm::vec3& position, int& x, int& z) = 0;
    virtual glm::vec3 LocationPosition(int x, int z) = 0;
};

} // namespace KV
