/*
 * Answers the map code's questions by forwarding them to the global Model, its current battle and
 * that battle's manager. Nothing is cached: each call looks the battle up again, so the answers
 * follow a battle that starts or ends between calls. When a link in that chain is missing, setters
 * for the battle do nothing and queries return an empty or default value.
 */
#include "battle/core/BattleMapHost.h"

#include "battle/units/base/AUnit.h"
#include "contracts/IBattleManager.h"
#include "contracts/IBattleModel.h"
#include "data/model/Model.h"
#include "progression/run/NodeTree.h"

namespace KV {
namespace {

// Null both without a battle and with a battle that has no manager, so callers need a single test.
IBattleManager* Manager() {
    IBattleModel* battle = Model::Battle();
    return battle ? battle->Manager() : nullptr;
}

IntGrid ShapeOf(const ICombatUnit& unit) {
    const auto& shape = unit.UnitShape();
    const int columns = static_cast<int>(shape.size());
    // The grid is as deep as the first column. Shorter columns are padded with 0 and longer ones
    // are cut, so a ragged shape never writes outside the grid.
    const int rows = columns > 0 ? static_cast<int>(shape[0].size()) : 0;
    IntGrid grid(columns, rows, 0);
    for (int x = 0; x < columns; ++x)
        for (int z = 0; z < rows && z < static_cast<int>(shape[x].size()); ++z) grid(x, z) = shape[x][z];
    return grid;
}

} // namespace

SaveObject* BattleMapHost::CurSaveObject() { return &Model::SaveObject(); }

void BattleMapHost::SetTileList(const std::string& text) {
    if (IBattleModel* battle = Model::Battle()) battle->SetTileList(text);
}
void BattleMapHost::SetMapPreUnits(const std::string& text) {
    if (IBattleModel* battle = Model::Battle()) battle->SetMapPreUnits(text);
}
void BattleMapHost::SetPlayerDeployArea(const std::string& text) {
    if (IBattleModel* battle = Model::Battle()) battle->SetPlayerDeployArea(text);
}
void BattleMapHost::SetMapLinked(bool linked) { Model::IsMapLinked(linked); }

std::int32_t BattleMapHost::CurBattleType() {
    IBattleModel* battle = Model::Battle();
    // Without a battle the answer is NormalBattle, so callers cannot tell the two cases apart
    // here.
    return static_cast<std::int32_t>(battle ? battle->BattleType() : BattleType::NormalBattle);
}

std::optional<std::int32_t> BattleMapHost::CurNodeRewardGroup() {
    IBattleModel* battle = Model::Battle();
    NodeTree* tree = battle ? battle->Tree() : nullptr;
    const Node* node = tree ? tree->GetCurNode() : nullptr;
    if (!node) return std::nullopt;
    return node->reward;
}

bool BattleMapHost::HasBattleManager() { return Manager() != nullptr; }

std::vector<MapUnitPlacement> BattleMapHost::ActiveUnitPlacements() {
    std::vector<MapUnitPlacement> list;
    IBattleManager* manager = Manager();
    if (!manager) return list;
    for (const auto& [id, unit] : manager->ActiveUnits()) {
        // The cast drops null entries as well as units that are not an AUnit.
        auto* u = dynamic_cast<AUnit*>(unit);
        if (!u) continue;
        MapUnitPlacement placement;
        placement.UniqueID = id;
        // The cell is worked out from the unit's present position, while BuildingPlacements takes
        // the cell the manager has recorded.
        manager->LocationIndex(u->Position(), placement.Cell.x, placement.Cell.y);
        placement.Shape = ShapeOf(*u);
        placement.ObjType = u->ObjType();
        list.push_back(std::move(placement));
    }
    return list;
}

std::vector<MapUnitPlacement> BattleMapHost::BuildingPlacements() {
    std::vector<MapUnitPlacement> list;
    IBattleManager* manager = Manager();
    if (!manager) return list;
    for (const auto& [id, cell] : manager->BuildingPositions()) {
        // A recorded building whose unit is no longer active, or is not an AUnit, is left out of
        // the list.
        auto* u = dynamic_cast<AUnit*>(manager->GetActiveUnitByUniqueID(id));
        if (!u) continue;
        list.push_back({id, cell, ShapeOf(*u), u->ObjType()});
    }
    return list;
}

MapModifyLimits BattleMapHost::ModifyLimits() {
    MapModifyLimits limits;
    if (IBattleManager* manager = Manager()) {
        limits.bottomModifyForbiddenBorder = manager->bottomModifyForbiddenBorder();
        limits.upBorderCeiling = manager->upBorderCeiling();
        limits.upUnControlArea = manager->upUnControlArea();
    }
    return limits;
}

void BattleMapHost::LocationIndex(const glm::vec3& position, int& x, int& z) {
    // Set before the lookup so that the outputs are defined without a manager, with the same
    // sentinel BattleGrid uses for an unknown cell.
    x = z = -1000;
    if (IBattleManager* manager = Manager()) manager->LocationIndex(position, x, z);
}

glm::vec3 BattleMapHost::LocationPosition(int x, int z) {
    IBattleManager* manager = Manager();
    return manager ? manager->LocationPosition(x, z) : glm::vec3(0.f);
}

} // namespace KV
