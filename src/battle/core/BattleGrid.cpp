/*
 * Converts between world positions and grid cells and decides where a footprint may be built.
 * Position queries go through LocationIndex, and the four public build tests share Available,
 * which combines range, border rows, deploy areas and one of two weight maps. The rebuild methods
 * size those maps from the view map and place units and bases through the origin, so SetMap and
 * SetOrigin have to come first. A later change to the view map reaches the weight maps at the next
 * rebuild.
 */
#include "battle/core/BattleGrid.h"

#include <algorithm>
#include <cmath>

#include "battle/map/MapSaveStrings.h"
#include "engine/core/Log.h"

namespace KV {
namespace {

std::int32_t ShapeColumns(const BattleGrid::Shape& shape) { return static_cast<std::int32_t>(shape.size()); }
// Depth is read from the first column alone, so the range tests that use it expect a rectangular
// footprint.
std::int32_t ShapeRows(const BattleGrid::Shape& shape) {
    return shape.empty() ? 0 : static_cast<std::int32_t>(shape[0].size());
}
// A plain cast truncates towards zero and would put -0.3 in cell 0. Floor gives -1, which the
// range tests reject.
std::int32_t FloorToInt(float v) { return static_cast<std::int32_t>(std::floor(v)); }
// Nearest whole number, a half going up.
float RoundHalfUp(float d) {
    // Floor also keeps halves going up below zero: -2.5 has floor -3 and remainder 0.5, so it
    // gives -2, where std::round would give -3.
    const float k = std::floor(d);
    return d - k < 0.5f ? k : k + 1.f;
}

} // namespace

void BattleGrid::Release() {
    origin_.reset();
    map_.reset();
    static_.reset();
    dynamic_.reset();
    upUnControlArea = -1;
}

void BattleGrid::LocationIndex(const glm::vec3& p, std::int32_t& x, std::int32_t& z) const {
    if (!map_ || !origin_) {
        // The sentinel is negative so that callers' range tests fail without a separate check for
        // a missing map or origin.
        x = z = -1000;
        return;
    }
    x = FloorToInt(p.x - origin_->x);
    z = FloorToInt((p.z - origin_->z) / 1.5f);
}

glm::vec3 BattleGrid::LocationPosition(std::int32_t x, std::int32_t z) const {
    if (!origin_) {
        engine::log::Error("No grid cell at x {0} (columns {1}), z {2} (rows {3})", x, Rows, z, Columns);
        return glm::vec3(0.f);
    }
    // The 0.01 puts the point just inside the cell, so LocationIndex returns the same cell despite
    // float rounding. With the default origin, cell (3, 2) gives x -3.99 and z -14.99.
    return {origin_->x + static_cast<float>(x) + 0.01f, 0.f, origin_->z + 1.5f * static_cast<float>(z) + 0.01f};
}

glm::vec3 BattleGrid::LocationPositionGridCenter(std::int32_t x, std::int32_t z, std::int32_t type) const {
    switch (type) {
    // Half of a 1.0 by 1.5 cell. A 2 x 2 block needs one whole cell instead, the corner its four
    // cells share.
    case 1: return LocationPosition(x, z) + glm::vec3(0.5f, 0.f, 0.75f);
    case 2:
    case 3: return LocationPosition(x, z) + glm::vec3(1.f, 0.f, 1.5f);
    default: return glm::vec3(0.f);
    }
}

float BattleGrid::SnapMapX(float x) const {
    const glm::vec3 o = origin_.value_or(DefaultOrigin);
    // Snaps to the nearest column line, not to the containing cell: with the default origin, -4.4
    // is 2.6 columns in, rounds to 3 and gives -4.
    return RoundHalfUp(x - o.x) + o.x;
}

float BattleGrid::SnapMapZ(float z) const {
    const glm::vec3 o = origin_.value_or(DefaultOrigin);
    return RoundHalfUp((z - o.z) / 1.5f) * 1.5f + o.z;
}

glm::vec3 BattleGrid::SnapMapGrid(const glm::vec3& p) const {
    std::int32_t x = 0, z = 0;
    // Takes the cell that contains the point, and keeps the point's height. It needs a map and an
    // origin, because LocationIndex otherwise supplies -1000 for both indices.
    LocationIndex(p, x, z);
    const glm::vec3 o = origin_.value_or(DefaultOrigin);
    return {o.x + static_cast<float>(x) + 0.01f, p.y, o.z + 1.5f * static_cast<float>(z) + 0.01f};
}

bool BattleGrid::InInBattle(const glm::vec3& p) const {
    std::int32_t x = 0, z = 0;
    LocationIndex(p, x, z);
    return x >= 0 && x < Columns && z >= 0 && z < Rows;
}

bool BattleGrid::InDeployArea(std::int32_t x, std::int32_t z) const {
    if (!areas_ || areas_->empty()) return true;
    return std::any_of(areas_->begin(), areas_->end(), [&](const DeployAreaItem& a) {
        // Both ends are inclusive, hence the -1: X 2 with Width 3 covers columns 2, 3 and 4.
        return x >= a.X && x <= a.X + a.Width - 1 && z >= a.Y && z <= a.Y + a.Length - 1;
    });
}

bool BattleGrid::Available(const glm::vec3& position, const Shape& shape, Test test) const {
    const bool enemyBase = test == Test::EnemyBase || test == Test::EnemyBaseNoDelay;
    // Until the first dynamic rebuild the enemy-base tests pass here, ahead of the range, border
    // and area checks.
    if (enemyBase && !dynamic_) return true;
    std::int32_t x = 0, z = 0;
    // The nudge keeps a position lying on a cell line from falling into the previous cell through
    // float error.
    LocationIndex(position + glm::vec3(0.01f, 0.f, 0.01f), x, z);
    if (!map_) return false;
    // The last anchor leaves room for the whole footprint: on 14 columns a footprint 2 wide may
    // start at 12 at the latest.
    if (x < 0 || x > map_->Length(0) - ShapeColumns(shape)) return false;
    if (z < 0 || z > map_->Length(1) - ShapeRows(shape)) return false;

    const bool areaTest = test == Test::WithDeny || test == Test::EnemyBase;
    // Highest row still open, counted down from row index 23. With a ceiling of 2 and an
    // uncontrolled area of 3 it is 18, or 21 for WithNoDeny.
    const std::int32_t top =
        23 - upBorderCeiling - (test == Test::WithNoDeny ? 0 : upUnControlArea);
    const std::optional<IntGrid>& weights = enemyBase ? dynamic_ : static_;
    for (std::int32_t i = 0; i < ShapeColumns(shape); ++i) {
        for (std::int32_t j = 0; j < static_cast<std::int32_t>(shape[i].size()); ++j) {
            const std::int32_t cx = x + i, cz = z + j;
            // Tested cell by cell, so a footprint may straddle two adjoining deploy areas but may
            // not stick out of them.
            if (areaTest && !InDeployArea(cx, cz)) return false;
            if (cz < bottomModifyForbiddenBorder || cz > top) return false;
            if (shape[i][j] != 1) return false;
            if (!weights || weights->Get(cx, cz, BlockedCell) != FreeCell) return false;
        }
    }
    return true;
}

bool BattleGrid::IsBuildAvailableWithDeny(const glm::vec3& p, const Shape& s) const {
    return Available(p, s, Test::WithDeny);
}
bool BattleGrid::IsBuildAvailableWithNoDeny(const glm::vec3& p, const Shape& s) const {
    return Available(p, s, Test::WithNoDeny);
}
bool BattleGrid::IsBuildAvailableInEnemyBaseDelayAreaWeightMap(const glm::vec3& p, const Shape& s) const {
    return Available(p, s, Test::EnemyBase);
}
bool BattleGrid::IsBuildAvailableInEnemyBaseDelayAreaWeightMapWithNoDelay(const glm::vec3& p, const Shape& s) const {
    return Available(p, s, Test::EnemyBaseNoDelay);
}

void BattleGrid::SetUnitBuildAvailable(bool available, std::int32_t x, std::int32_t z, const Shape& shape) {
    if (!map_ || !static_) return;
    // A footprint that does not fit is skipped whole. This also catches the -1000 index of a unit
    // located without an origin.
    if (x < 0 || z < 0 || x > map_->Length(0) - ShapeColumns(shape) || z > map_->Length(1) - ShapeRows(shape)) return;
    for (std::int32_t i = 0; i < ShapeColumns(shape); ++i)
        for (std::int32_t j = 0; j < static_cast<std::int32_t>(shape[i].size()); ++j)
            if (shape[i][j] == 1 && static_->InBounds(x + i, z + j))
                (*static_)(x + i, z + j) = available ? FreeCell : BlockedCell;
}

void BattleGrid::ReBuildUnitBuildAvailableWeightMap(const std::map<IBattleManager::EvaPairPtr, std::int32_t>& evaPlus,
                                                    const std::vector<IntGrid>& pieceShapes,
                                                    const std::vector<PlacedUnit>& units) {
    if (!map_) return;
    const IntGrid& view = *map_;
    // Starts fully blocked, then opens the ground, then blocks pieces and units. The order
    // matters: opening the ground last would free the cells under them again.
    static_.emplace(view.Length(0), view.Length(1), BlockedCell);
    for (std::int32_t x = 0; x < view.Length(0); ++x)
        for (std::int32_t z = 0; z < view.Length(1); ++z)
            if (view(x, z) == 1 || view(x, z) == 9999) (*static_)(x, z) = FreeCell;

    for (const auto& [piece, unitId] : evaPlus) {
        if (!piece || piece->Value == 4) continue;
        // Piece values count from 1, so value 3 uses pieceShapes[2]. A value of 0 would wrap to a
        // huge index, and the next line skips it.
        const std::size_t index = static_cast<std::size_t>(piece->Value - 1);
        if (piece->Value < 1 || index >= pieceShapes.size()) continue;
        const IntGrid& shape = pieceShapes[index];
        for (std::int32_t i = 0; i < shape.Length(0); ++i)
            for (std::int32_t j = 0; j < shape.Length(1); ++j)
                if (shape(i, j) == 1 && static_->InBounds(piece->Key.x + i, piece->Key.y + j))
                    (*static_)(piece->Key.x + i, piece->Key.y + j) = BlockedCell;
    }
    for (const PlacedUnit& unit : units) {
        std::int32_t x = 0, z = 0;
        LocationIndex(unit.position, x, z);
        SetUnitBuildAvailable(false, x, z, unit.shape);
    }
}

std::vector<BattleGrid::DenyArea> BattleGrid::ReBuildDynamicBuildAvailableWeight(
    const std::vector<std::pair<std::uint64_t, glm::vec3>>& enemyBases, std::int32_t denyCells) {
    std::vector<DenyArea> areas;
    if (!map_) return areas;
    dynamic_.emplace(map_->Length(0), map_->Length(1), FreeCell);
    if (denyCells <= 0) return areas;
    const std::int32_t columns = map_->Length(0), rows = map_->Length(1);
    for (const auto& [id, position] : enemyBases) {
        std::int32_t x = 0, z = 0;
        LocationIndex(position, x, z);
        // The 2 is the base's own width, and the upper ends are exclusive. With denyCells 3 a base
        // at column 5 closes [2, 10), eight columns; at column 12 the clamp cuts [9, 17) to [9,
        // 14).
        DenyArea a{id, std::clamp(x - denyCells, 0, columns), std::clamp(z - denyCells, 0, rows),
                   std::clamp(x + denyCells + 2, 0, columns), std::clamp(z + denyCells + 2, 0, rows)};
        for (std::int32_t cx = a.x0; cx < a.x1; ++cx)
            for (std::int32_t cz = a.z0; cz < a.z1; ++cz) (*dynamic_)(cx, cz) = BlockedCell;
        areas.push_back(a);
    }
    return areas;
}

void BattleGrid::SetAllUnitBuildAvailableFalse() {
    if (!static_) return;
    for (std::int32_t x = 0; x < static_->Length(0); ++x)
        for (std::int32_t z = 0; z < static_->Length(1); ++z) (*static_)(x, z) = BlockedCell;
}

void BattleGrid::SetAllUnitBuildAvailableTrue(std::int32_t x, std::int32_t z, std::int32_t width, std::int32_t depth) {
    if (!static_) return;
    const std::int32_t lastColumn = static_->Length(0) - 1, lastRow = static_->Length(1) - 1;
    if (x < -width || z < -depth || x > lastColumn || z > lastRow) return;
    const std::int32_t x1 = std::min(x + width, lastColumn), z1 = std::min(z + depth, lastRow);
    for (std::int32_t cx = std::max(x, 0); cx <= x1; ++cx)
        for (std::int32_t cz = std::max(z, 0); cz <= z1 - 1; ++cz) (*static_)(cx, cz) = FreeCell;
}

void BattleGrid::AnalyzeDeployArea(const std::string& text) {
    if (text.empty()) {
        engine::log::Debug("No deployment area");
        areas_.reset();
        return;
    }
    areas_ = MapSaveStrings::ReadDeployAreas(text);
}

const DeployAreaItem* BattleGrid::FirstDeployArea() const {
    // Points into the stored list, so it must not be kept across AnalyzeDeployArea or
    // ClearDeployArea.
    return areas_ && !areas_->empty() ? &areas_->front() : nullptr;
}

} // namespace KV
