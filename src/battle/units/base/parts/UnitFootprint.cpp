/*
 * Converts a unit's shape mask and world position into map grid cells. GetLocation and
 * GetLocationBodySquare work from the pivot and look up world points through CellOf.
 * GetLocationShapeSquare counts in whole cells from the cell of the unit's position, and
 * GetLocationCircle filters that result by distance. The list methods clear the caller's vector,
 * so an early return leaves it empty.
 */
#include "battle/units/base/parts/UnitFootprint.h"

#include <cmath>

#include "contracts/IBattleBody.h"
#include "contracts/IBattleGrid.h"
#include "battle/units/base/AUnit.h"

namespace KV {

namespace {

// The mask's columns and rows; 0 and 0 without a mask.
std::int32_t Columns(const AUnit::Shape& s) { return static_cast<std::int32_t>(s.size()); }
// Only the first column is measured, so the mask has to be rectangular.
std::int32_t Rows(const AUnit::Shape& s) { return s.empty() ? 0 : static_cast<std::int32_t>(s.front().size()); }

UnitFootprint::Cell CellOf(IBattleBody* fight, const glm::vec3& position) {
    UnitFootprint::Cell cell = AUnit::NoCell;
    if (fight) fight->Grid().LocationIndex(position, cell.x, cell.y);
    return cell;
}

} // namespace

UnitFootprint::Cell UnitFootprint::GetLocation() const {
    if (!unit_.TF()) return AUnit::NoCell;
    return CellOf(unit_.Fight(), unit_.PivotPosition());
}

void UnitFootprint::GetLocationBodySquare(std::vector<Cell>& locations) const {
    locations.clear();
    const AUnit::Shape& shape = unit_.UnitShape();
    const glm::vec3 pivot = unit_.PivotPosition();
    const std::int32_t w = Columns(shape), h = Rows(shape);
    if (!unit_.TF() || w == 0 || h == 0) return;
    IBattleBody* fight = unit_.Fight();
    // Takes one sample more than the mask is wide, since a body lying off the grid lines can touch
    // an extra column. The first is dropped when snapping moves it right and the last when
    // snapping moves it left. Without a battle nothing snaps, so a 2 by 2 mask yields 9 none
    // cells.
    for (std::int32_t i = 0; i <= w; ++i) {
        const float x = pivot.x - 0.5f * static_cast<float>(w) + 0.01f + static_cast<float>(i) + 0.01f;
        const float sx = fight ? fight->Grid().SnapMapX(x) : x;
        if ((i == 0 && sx > x) || (i == w && sx < x)) continue;
        for (std::int32_t j = 0; j <= h; ++j) {
            // A row is 1.5 deep where a column is 1 wide, and 0.75 is half of that. With h = 2 and
            // the pivot at z = 0 the samples are -1.48, 0.02 and 1.52.
            const float z =
                pivot.z - 0.75f * static_cast<float>(h) + 0.01f + 1.5f * static_cast<float>(j) + 0.01f;
            const float sz = fight ? fight->Grid().SnapMapZ(z) : z;
            if ((j == 0 && sz > z) || (j == h && sz < z)) continue;
            locations.push_back(CellOf(fight, {x, 0.f, z}));
        }
    }
}

void UnitFootprint::GetLocationShapeSquare(std::int32_t rx, std::int32_t rz, std::vector<Cell>& locations) const {
    locations.clear();
    const AUnit::Shape& shape = unit_.UnitShape();
    const std::int32_t w = Columns(shape), h = Rows(shape);
    if (!unit_.Pivot() || !unit_.TF() || w == 0 || h == 0) return;
    const Cell c = CellOf(unit_.Fight(), unit_.Position());
    // The upper bounds are exclusive: with c.x = 5, rx = 1 and w = 2, x runs from 4 to 7, which is
    // w + 2 * rx columns.
    for (std::int32_t x = c.x - rx; x < c.x + rx + w; ++x)
        for (std::int32_t z = c.y - rz; z < c.y + rz + h; ++z) locations.push_back({x, z});
}

void UnitFootprint::GetLocationCircle(float r, std::vector<Cell>& locations) const {
    std::vector<Cell> square;
    // Rounded up so the square encloses the whole circle: a radius of 2.5 reaches 3 cells out.
    const auto reach = static_cast<std::int32_t>(std::ceil(r));
    GetLocationShapeSquare(reach, reach, square);
    locations.clear();
    if (square.empty()) return;
    const AUnit::Shape& shape = unit_.UnitShape();
    const std::int32_t w = Columns(shape), h = Rows(shape);
    const Cell c = CellOf(unit_.Fight(), unit_.Position());
    // Integer division drops the half of an odd width, and the 0.5 puts it back. From c.x = 5, a
    // width of 3 centres on 6.5 and a width of 2 on 6.
    const float cx = static_cast<float>(c.x + w / 2) + (w % 2 == 1 ? 0.5f : 0.f);
    const float cz = static_cast<float>(c.y + h / 2) + (h % 2 == 1 ? 0.5f : 0.f);
    // Radii from 3 to 4.2 are tested 0.4 shorter, so 3.5 accepts centres nearer than 3.1.
    // Distances count in cells, without the 1.5 row depth.
    const float margin = (r >= 3.f && r <= 4.2f) ? 0.4f : 0.f;
    for (const Cell& cell : square) {
        const float dx = static_cast<float>(cell.x) + 0.5f - cx;
        const float dz = static_cast<float>(cell.y) + 0.5f - cz;
        if (std::sqrt(dx * dx + dz * dz) < r - margin) locations.push_back(cell);
    }
}

} // namespace KV
