/*
 * Turns the map's preset-unit text into lists of plans and later builds units from them through
 * the battle manager. Reading and building are separate steps: BuildPreUnitPlansFromSaveString
 * fills the plans and the born areas, and the Build methods walk them afterwards without emptying
 * them, so a second call builds the same units again. The rules set beforehand decide what an
 * empty text does and whether environment pieces are planned, so SetRules has to come before the
 * reading. Camps take a shorter way, built straight from their own text and written back from the
 * bases on the field.
 */
#include "battle/core/PresetUnits.h"

#include "battle/core/BornAreas.h"
#include "battle/map/EvaPair.h"
#include "battle/map/UnitTileMapManager.h"
#include "battle/map/MapSaveStrings.h"
#include "battle/units/base/AUnit.h"
#include "battle/units/base/UnitShape.h"
#include "contracts/IBattleManager.h"
#include "core/hub/SingletonHub.h"
#include "data/store/RecordCentre.h"
#include "data/tables/map/MapTileVO.h"
#include "data/tables/map/MapVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Log.h"

namespace KV {
namespace {

constexpr std::int32_t Player = static_cast<std::int32_t>(Combater::Player);
constexpr std::int32_t Enemy = static_cast<std::int32_t>(Combater::Enemy);
constexpr std::int32_t Third = static_cast<std::int32_t>(Combater::Third);

// The unit a tile type stands for when it stands for a unit of its own (Foundation
// below 0); none otherwise or without a tile record.
const MapTileVO* UnitTile(std::int32_t type) {
    const MapTileVO* tile = Singleton<MapVODictionary>::Dock().GetMapTileVOByTileType(type);
    return tile && tile->Foundation < 0 ? tile : nullptr;
}

// The terrain-piece unit a tile type names, or 0.
std::int32_t EvaPlusUnit(std::int32_t type) {
    const MapTileVO* tile = Singleton<MapVODictionary>::Dock().GetMapTileVOByTileType(type);
    if (!tile) return 0;
    // A record with ID 0 counts as no unit, which lets callers use 0 as "nothing to plan".
    const UnitVO vo = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(tile->Unit);
    return vo.ID != 0 && vo.FunctionType == UnitVO::FunctionTerrainPiece ? vo.ID : 0;
}

// Marks the plan's footprint on the grid; a footprint that leaves the grid is left out.
void Cover(std::vector<std::vector<bool>>& grid, std::int32_t unitId, glm::ivec2 anchor) {
    const UnitShape::Mask shape = UnitShape::GetShape(Singleton<UnitVODictionary>::Dock().GetUnitVOByID(unitId));
    const auto columns = static_cast<std::int32_t>(grid.size());
    const auto rows = columns > 0 ? static_cast<std::int32_t>(grid[0].size()) : 0;
    const auto width = static_cast<std::int32_t>(shape.size());
    const auto depth = width > 0 ? static_cast<std::int32_t>(shape[0].size()) : 0;
    // The limits are compared by subtraction, so a huge anchor from the text cannot overflow a
    // sum. With 10 columns and a footprint 2 wide, the last column accepted as anchor is 8,
    // covering columns 8 and 9.
    if (anchor.x < 0 || anchor.y < 0 || anchor.x > columns - width || anchor.y > rows - depth) return;
    for (std::int32_t i = 0; i < width; ++i)
        for (std::int32_t j = 0; j < static_cast<std::int32_t>(shape[static_cast<std::size_t>(i)].size()); ++j)
            grid[static_cast<std::size_t>(anchor.x + i)][static_cast<std::size_t>(anchor.y + j)] =
                shape[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] == 1;
}

} // namespace

PresetUnits::PresetUnits(IBattleManager& manager, BornAreas& born) : manager_(manager), born_(born) {}

bool PresetUnits::BuildPreUnitPlansFromSaveString(const std::string& text) {
    if (text.empty()) {
        engine::log::Info("No PreBuildUnit’sConfig");
        // With emptyTextClears off, plans and born areas of an earlier text stay and can still be
        // built, although the result is false.
        if (rules_.emptyTextClears) ClearPlans();
        return false;
    }
    // Clearing comes first because the loop below appends to the plans; without it a second text
    // would add its units to those of the first.
    ClearPlans();
    for (const MapUnitItem& item : MapSaveStrings::ReadPreUnits(text)) {
        const Cell anchor{item.X, item.Y};
        switch (item.Tile) {
        case PlayerBaseTile:
            if (const MapTileVO* tile = UnitTile(item.Tile)) {
                const std::int32_t hp = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(tile->Unit).HP;
                // The life comes from the unit's record, so a preset camp starts with full HP. HP
                // and cell are packed into the save text here, because BuildSelfBases hands on
                // that text and no position.
                BornSelfBasePlans_.push_back({tile->Unit, anchor, MapSaveStrings::TileSaveValue(hp, item.X, item.Y)});
            }
            break;
        case EnemyBaseTile:
            if (const MapTileVO* tile = UnitTile(item.Tile)) BornEnemyBasePlans_.push_back({tile->Unit, anchor, item.Tile});
            break;
        case BornAreaTile:
            born_.SetArea(item.Point, anchor);
            break;
        case StoneTile:
        case StoneTile2:
            // A stone needs a tile record only; the Foundation test that the bases go through is
            // not applied to it.
            if (const MapTileVO* tile = Singleton<MapVODictionary>::Dock().GetMapTileVOByTileType(item.Tile))
                BornStonePlans_.push_back({tile->Unit, anchor, item.Tile});
            else
                engine::log::Warning("Preset stone at {},{}: no tile record of type {}", item.X, item.Y, item.Tile);
            break;
        default:
            if (!rules_.environmentPieces) break;
            // A result of 0 makes the condition false, so a tile that names no terrain piece is
            // dropped without a log line.
            if (const std::int32_t piece = EvaPlusUnit(item.Tile)) BornEvaPlusPlans_.push_back({piece, anchor, item.Tile});
            break;
        }
    }
    return true;
}

void PresetUnits::ClearPlans() {
    // The born areas belong to the BornAreas object given to the constructor, but they are filled
    // from the same text and so are emptied together with the plans.
    born_.ClearAreas();
    BornEnemyBasePlans_.clear();
    BornStonePlans_.clear();
    BornEvaPlusPlans_.clear();
    BornSelfBasePlans_.clear();
}

void PresetUnits::BuildStones() {
    for (const UnitPlan& plan : BornStonePlans_)
        manager_.BuildThirdStones(plan.unitId, manager_.LocationPosition(plan.anchor.x, plan.anchor.y), Third, "");
}

void PresetUnits::BuildEvaPluses() {
    for (const UnitPlan& plan : BornEvaPlusPlans_) {
        // The same pair goes into the build and into MarkEvaPlus, so the piece and its cell effect
        // refer to one cell.
        const EvaPairPtr cell = MakeEvaPair(plan.anchor.x, plan.anchor.y, plan.tile);
        IUnit* piece = manager_.BuildEvaPlusUnit(cell, plan.unitId, true);
        if (!piece) {
            engine::log::Warning("Environment piece {} at {},{} could not be built", plan.unitId, plan.anchor.x,
                                 plan.anchor.y);
            continue;
        }
        // The cell-effect map may not exist yet; the piece is then built all the same and just not
        // marked here.
        if (UnitTileMapManager* cells = manager_.UnitEffectMapManager()) cells->MarkEvaPlus(*cell, piece);
    }
}

void PresetUnits::BuildEnemyBases() {
    // The record is set even when no enemy base is planned, so a count from an earlier battle does
    // not stay.
    RecordCentre::SetRecord(RecordType::BattleEnemyHp, 0, rules_.enemyHpTag);
    for (const UnitPlan& plan : BornEnemyBasePlans_)
        manager_.BuildEnemyBase(plan.unitId, manager_.LocationPosition(plan.anchor.x, plan.anchor.y), Enemy, "");
}

void PresetUnits::BuildSelfBases() {
    // The zero vector is not the camp's place: its cell travels in plan.save.
    for (const SelfBasePlan& plan : BornSelfBasePlans_) manager_.BuildSelfBase(plan.unitId, glm::vec3(0.f), Player, plan.save);
}

std::vector<std::vector<bool>> PresetUnits::GetPreSetUnitDelayArea(std::int32_t columns, std::int32_t rows) const {
    // A negative size counts as 0, since the cast to std::size_t would turn it into a huge length.
    std::vector<std::vector<bool>> grid(static_cast<std::size_t>(std::max(columns, 0)),
                                        std::vector<bool>(static_cast<std::size_t>(std::max(rows, 0)), false));
    // Camps, stones and enemy bases are marked; environment pieces are left out, so their cells
    // stay false unless another plan covers them.
    for (const SelfBasePlan& plan : BornSelfBasePlans_) Cover(grid, plan.unitId, plan.anchor);
    for (const UnitPlan& plan : BornStonePlans_) Cover(grid, plan.unitId, plan.anchor);
    for (const UnitPlan& plan : BornEnemyBasePlans_) Cover(grid, plan.unitId, plan.anchor);
    return grid;
}

bool PresetUnits::BuildCampsFromSaveString(const std::string& text) {
    if (text.empty()) {
        engine::log::Info("No Tower’sConfig");
        return false;
    }
    // The result is true for a text that is not empty, even when no camp could be read from it.
    for (const MapSaveStrings::TileUnit& camp : MapSaveStrings::ReadTiles(text))
        manager_.BuildSelfBase(camp.unitId, glm::vec3(0.f), Player, camp.saveValue);
    return true;
}

std::string PresetUnits::CampsToSaveString() const {
    std::vector<MapSaveStrings::TileUnit> camps;
    for (std::uint64_t id : manager_.bases()) {
        IUnit* unit = manager_.GetActiveUnitByUniqueID(id);
        const auto* camp = dynamic_cast<const AUnit*>(unit);
        // dynamic_cast gives null for a null unit as well, so this one test covers an id without
        // an active unit and a unit of another class.
        if (!camp || camp->IsHide()) continue;
        camps.push_back({camp->VO().ID, camp->ToSaveValue()});
    }
    // Written in the map's own camps format, so that the text reads back.
    const std::string text = MapSaveStrings::WriteTiles(manager_.bases().size(), camps);
    engine::log::Info("Save Tower {}", text);
    return text;
}

} // namespace KV
