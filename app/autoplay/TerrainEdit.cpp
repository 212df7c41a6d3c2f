/*
 * Picks one terrain piece to move at a stop and carries the move out as a drag on the screen. Step
 * is called repeatedly and keeps its place in members: it waits for a still camera, has Choose
 * search the map once, sends the drag through the tapper, then waits for the gesture to end and
 * checks the map's edit for the result. Choose tries each affordable piece on each allowed cell
 * and ranks the results by RouteSteps. After one attempt, done or failed, Step does nothing more
 * until Reset.
 */
#include "app/autoplay/TerrainEdit.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "app/autoplay/ScreenTapper.h"
#include "battle/core/MapView.h"
#include "battle/core/PresetUnits.h"
#include "battle/map/FieldNavMesh.h"
#include "battle/map/MapData.h"
#include "contracts/IBattleModel.h"
#include "core/hub/SingletonHub.h"
#include "data/model/Model.h"
#include "battle/map/MapSaveStrings.h"
#include "data/store/RecordCentre.h"
#include "data/tables/stage/StageRewardVODictionary.h"
#include "engine/core/Log.h"
#include "progression/run/Node.h"
#include "progression/run/NodeTree.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace KV {
namespace {

constexpr std::int32_t CampTile = PresetUnits::PlayerBaseTile;
constexpr std::int32_t WaterType = MapView::WaterPiece;

bool IsSource(const MapUnitItem& unit) {
    return unit.Tile == PresetUnits::EnemyBaseTile || unit.Tile == PresetUnits::BornAreaTile;
}

// The edit's own path test passes: free cells join the near edge of the field to the far one.
bool CrossesField(const IntGrid& view) {
    // The first index is the column x and the second the row z, here and in all the grids below.
    const int columns = view.Length(0), rows = view.Length(1);
    // One more row below the field, open, as the test's border.
    IntGrid bordered(columns, rows + 1, 1);
    // Each view row z lands in row z + 1, leaving row 0 wholly open, so the search from (0, 0) can
    // enter the field at any column. With 4 rows in the view, its far edge is row 4 of the
    // bordered grid, the row tested below.
    for (int x = 0; x < columns; ++x)
        for (int z = 0; z < rows; ++z)
            bordered(x, z + 1) = (view(x, z) == MapData::FreeCell || view(x, z) == MapData::EraserCell) ? 1 : 0;
    const IntGrid steps = bordered.WalkCosts(0, 0);
    for (int x = 0; x < columns; ++x)
        if (steps(x, rows) >= 0) return true;
    return false;
}

// The camp and the enemy's places stand wider than their cell; a stone only on its own.
int Margin(const MapUnitItem& unit) { return unit.Tile == CampTile || IsSource(unit) ? 1 : 0; }

// A margin of 1 blocks the 3 by 3 block around the camp or a source, corners included; a margin of
// 0 blocks just the unit's own cell.
bool NearPreUnit(const std::vector<MapUnitItem>& preUnits, IBattleManager::Cell cell) {
    for (const MapUnitItem& unit : preUnits)
        if (std::abs(unit.X - cell.x) <= Margin(unit) && std::abs(unit.Y - cell.y) <= Margin(unit)) return true;
    return false;
}

} // namespace

// The search runs outward from the camp, so one grid of costs answers for all the sources. Two
// sources at costs 50 and 34 give 84. A single unreachable source voids the whole sum, since a
// partial total would look like a shorter way.
std::optional<int> TerrainEdit::RouteSteps(const IntGrid& view, const std::vector<MapUnitItem>& preUnits,
                                           const IntGrid* waterShape) {
    IntGrid open = FieldNavMesh::WalkableCells(view, WaterType, waterShape, {}, {});
    const MapUnitItem* camp = nullptr;
    for (const MapUnitItem& unit : preUnits) {
        // Only the first camp in the list is used as the start.
        if (unit.Tile == CampTile && !camp) camp = &unit;
        // Stones and the like stand in the way; the camp and the sources are ends.
        if (unit.Tile != CampTile && !IsSource(unit) && open.InBounds(unit.X, unit.Y))
            open(unit.X, unit.Y) = FieldNavMesh::NotWalkable;
    }
    if (!camp) return std::nullopt;
    const IntGrid steps = open.WalkCosts(camp->X, camp->Y);
    int total = 0;
    bool any = false;
    for (const MapUnitItem& unit : preUnits) {
        if (!IsSource(unit)) continue;
        if (!steps.InBounds(unit.X, unit.Y) || steps(unit.X, unit.Y) < 0) return std::nullopt;
        total += steps(unit.X, unit.Y);
        any = true;
    }
    // Without a source the total would be 0, which a caller could take for a real cost.
    if (!any) return std::nullopt;
    return total;
}

std::optional<TerrainEdit::Move> TerrainEdit::Choose(MapData& map, const std::vector<MapUnitItem>& preUnits,
                                                     const std::vector<DeployAreaItem>& deployAreas,
                                                     const std::function<bool(std::int32_t)>& affordable) {
    // The far edges are exclusive: an area at X 2 with Width 3 covers columns 2, 3 and 4.
    auto inDeployArea = [&deployAreas](int x, int z) {
        for (const DeployAreaItem& area : deployAreas)
            if (x >= area.X && x < area.X + area.Width && z >= area.Y && z < area.Y + area.Length) return true;
        return false;
    };
    if (!map.IsModifyOpen() || !map.Layout().CurViewMap || !map.Edit().OldEvaList) return std::nullopt;
    const IntGrid& view = *map.Layout().CurViewMap;
    const IntGrid* water = map.Shape(WaterType);
    const std::optional<int> before = RouteSteps(view, preUnits, water);
    std::vector<EvaPairPtr> pieces;
    // Pieces without a shape are left out, and so are those the caller's price test refuses; an
    // empty function lets all through.
    for (const EvaPairPtr& piece : *map.Edit().OldEvaList)
        if (piece && map.PieceShape(piece->Value) && (!affordable || affordable(piece->Value))) pieces.push_back(piece);
    // Water first: the monsters walk round it.
    std::stable_sort(pieces.begin(), pieces.end(), [](const EvaPairPtr& a, const EvaPairPtr& b) {
        // True sorts ahead of false, so water comes first, and the stable sort keeps the map's own
        // order among the rest. That order decides which move becomes first and which wins a tie.
        return (a->Value == WaterType) > (b->Value == WaterType);
    });
    std::optional<Move> best;
    std::optional<Move> first;
    for (const EvaPairPtr& piece : pieces) {
        // The view is written with the piece's appearance, which may differ from its tile type;
        // the type itself serves when the map gives no appearance.
        const std::int32_t look = map.Appearance(piece->Value).value_or(piece->Value);
        for (int z = 0; z < view.Length(1); ++z) {
            for (int x = 0; x < view.Length(0); ++x) {
                // These tests and the ones below need no path search, so they come before the grid
                // is copied and the costly searches run.
                if (view(x, z) != MapData::FreeCell || !map.isEvaInBattleModifyArea(x, z, piece->Value)) continue;
                if (inDeployArea(x, z) || NearPreUnit(preUnits, {x, z}) || map.isEvaConflictEquippedUnits(MakeEvaPair(x, z, piece->Value)))
                    continue;
                // The move is tried on a copy: the old cell is freed and the new one filled, while
                // the map's own view stays untouched.
                IntGrid moved = view;
                moved(piece->Key.x, piece->Key.y) = MapData::FreeCell;
                moved(x, z) = look;
                if (!CrossesField(moved)) continue;
                const std::optional<int> after = RouteSteps(moved, preUnits, water);
                // A move may not cut off ways that were open. If they were already cut before, the
                // move may still be kept as first, but never as best, as there is no cost to
                // compare.
                if (before && !after) continue;
                // A missing cost is recorded as 0, so a 0 in the log can mean that no way was
                // found.
                Move move{piece, {x, z}, before.value_or(0), after.value_or(0)};
                if (!first) first = move;
                // The strict comparison keeps the earliest of equals: from 84, candidates of 90,
                // 104 and 104 leave the first 104.
                if (before && after && *after > *before && (!best || *after > best->after)) best = move;
            }
        }
    }
    return best ? best : first;
}

bool TerrainEdit::Step(IBattleManager& manager, ScreenTapper& tapper) {
    MapData& map = Singleton<MapData>::Dock();
    // This comes before the done_ test because done_ is already set while a drag is pending; the
    // other order would never read the result.
    if (pending_ && pending_->sent) {
        if (tapper.Busy()) return true;
        const Move& move = pending_->move;
        // The result is looked up by target cell among the edit's modified pieces, as a sent
        // gesture alone doesn't prove that the piece moved.
        bool landed = false;
        for (const EvaPairPtr& piece : map.Edit().EvaModifyList)
            if (piece && piece->Key == move.to) landed = true;
        if (landed) ++moved;
        engine::log::Info("AutoPlayer: terrain piece of tile type {} {} from cell ({}, {}) to cell ({}, {}); the "
                          "monsters' ways cost {} before and {} after",
                          move.piece->Value, landed ? "moved" : "could not be moved", pending_->from.x,
                          pending_->from.y, move.to.x, move.to.y, move.before, move.after);
        // The reference move points into pending_, so the reset has to follow the log.
        pending_.reset();
        return true;
    }
    if (done_) return false;
    // A person waits for the camera to come to rest over the field before touching it.
    engine::Camera* camera = Model::MainCamera();
    // done_ is still unset here, so a later call tries again once a camera exists.
    if (!camera) return false;
    const glm::vec3 at = camera->transform().position();
    // The first call, or any change of position, restarts the count. With StillFrames at 5, the
    // call that notes the position and the next four return here or below, and the sixth goes on.
    if (!cameraAt_ || *cameraAt_ != at) {
        cameraAt_ = at;
        still_ = 0;
        return true;
    }
    if (++still_ < StillFrames) return true;
    // Set before the search, so that a failure below also ends the attempt and the search isn't
    // repeated on each call.
    done_ = true;
    IBattleModel* battle = Model::Battle();
    const std::vector<MapUnitItem> preUnits =
        battle ? MapSaveStrings::ReadPreUnits(battle->MapPreUnits()) : std::vector<MapUnitItem>{};
    const std::vector<DeployAreaItem> areas =
        battle ? MapSaveStrings::ReadDeployAreas(battle->PlayerDeployArea()) : std::vector<DeployAreaItem>{};
    // The stop prices each kind of piece in battle stars; a person moves one the stars pay for.
    const Node* node = battle && battle->Tree() ? battle->Tree()->GetCurNode() : nullptr;
    const std::int32_t tag = battle ? static_cast<std::int32_t>(battle->BattleType()) : 0;
    const std::int32_t stars = RecordCentre::CheckRecord(RecordType::BattleStar, tag);
    // A type with no row in the node's reward group, or a stop with no node, costs 0. A price
    // equal to the stars held is accepted: 3 stars pay for 3 but not for 4.
    auto affordable = [node, stars](std::int32_t type) {
        std::int32_t price = 0;
        if (node)
            if (auto rows = Singleton<StageRewardVODictionary>::Dock().GetStageVOsByGroup(node->reward))
                for (const StageRewardVO* row : *rows)
                    if (row && row->DropID == type) price = row->Price;
        return price <= stars;
    };
    const std::optional<Move> move = Choose(map, preUnits, areas, affordable);
    if (!move) {
        engine::log::Info("AutoPlayer: the terrain stop's map has no piece the battle stars pay to move ({} stars, "
                          "reward group {})",
                          stars, node ? node->reward : 0);
        return false;
    }
    // Copied before the drag, so the log can name the starting cell without relying on the shared
    // piece's Key afterwards.
    const IBattleManager::Cell from = move->piece->Key;
    // The piece is picked by its box over the cell's middle and dropped over the middle
    // of the cell aimed at.
    const glm::vec3 middle(0.5f, 0.f, 0.75f);
    engine::Vector2 press;
    engine::Vector2 release;
    // The order matters: both points must be found before DragBetween is called, so no press is
    // sent without a place to release.
    if (!ScreenTapper::WorldPoint(manager.LocationPosition(from.x, from.y) + middle + glm::vec3(0.f, 0.25f, 0.f), press) ||
        !ScreenTapper::WorldPoint(manager.LocationPosition(move->to.x, move->to.y) + middle, release) ||
        !tapper.DragBetween(press, release, "Field/TerrainPiece")) {
        engine::log::Info("AutoPlayer: the terrain piece at cell ({}, {}) is out of a finger's reach", from.x, from.y);
        return false;
    }
    // Returning true with the move pending makes the following calls wait for the gesture and then
    // check where the piece stands.
    pending_ = Pending{*move, from, true};
    return true;
}

} // namespace KV
