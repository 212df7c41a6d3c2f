/*
 * Turns the battle map into search grids, finds paths on them and reduces the paths to their
 * turning points. TestPathAvailable builds a weight map with border rows, then the type 2 grid,
 * and leaves both in place for later queries. A type 1 place covers one weight cell, a type 2
 * place a 2 by 2 block. The search reads a grid, while the shortening of its path reads the weight
 * map, so both need to describe the same state.
 */
#include "battle/map/PathGrids.h"

#include <algorithm>
#include <cstdlib>

#include "battle/map/AStarSearch.h"
#include "battle/map/IMapDataHost.h"
#include "battle/map/MapCells.h"
#include "battle/map/LocationExtension.h"
#include "engine/core/Log.h"

namespace KV {

// Start and end must already include the border in y, as they reach the search unchanged. Equal
// start and end give false, because that path has only one point.
bool PathGrids::TestPathAvailable(IntGrid& map, const EvaPlusMap& ePlusList, int /*type*/, const Location& start,
                               const Location& end) {
    ++pathTests_;
    const int width = map.Length(0);
    const int height = map.Length(1) + 2 * newWeightMapBorder;
    IntGrid weights(width, height, FreeWeight);
    for (int i = 0; i < width; ++i)
        for (int j = newWeightMapBorder; j < height - newWeightMapBorder; ++j) {
            // Map rows are shifted by the border: if it were 2, cell (5, 0) would land at (5, 2).
            // The border rows keep FreeWeight.
            const std::int32_t v = map(i, j - newWeightMapBorder);
            weights(i, j) = (v == MapCells::FreeCell || v == MapCells::EraserCell) ? FreeWeight : WallWeight;
        }
    for (const auto& [piece, unit] : ePlusList) {
        if (unit != PathBlockingPlusUnit || !piece) continue;
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j) {
                const int x = piece->Key.x + i, y = piece->Key.y + newWeightMapBorder + j;
                if (weights.InBounds(x, y)) weights(x, y) = WallWeight;
            }
    }
    // Stored first, because the grid build reads its weights from newWeightMap and takes only the
    // size from its argument.
    newWeightMap = std::move(weights);
    SetPathFindMapGridWeight(*newWeightMap, 2);
    const auto path = GetOriginalPath(2, start, end);
    return path && path->size() > 1;
}

void PathGrids::SetPathFindMapGridWeight(const IntGrid& _weightMap, int type) {
    if (type != 1 && type != 2) return;
    if (!newWeightMap) {
        engine::log::Error("MapData: no weight map to build the search grid of type {} from", type);
        return;
    }
    const int w = _weightMap.Length(0), h = _weightMap.Length(1);
    // A type 2 place needs a neighbour in x and y, so 10 by 8 weights give a grid of 9 by 7.
    const int gw = type == 2 ? w - 1 : w, gh = type == 2 ? h - 1 : h;
    auto grid = std::make_unique<SquareGrid>(std::max(gw, 0), std::max(gh, 0));
    for (int x = 0; x < gw; ++x)
        for (int y = 0; y < gh; ++y) {
            int weight = 0;
            Location location;
            if (!ToLocation(type, x, y, weight, location)) continue;
            if (weight == WallWeight) grid->AddWall(location);
            else if (weight >= 0) grid->AddOrChangeLocationWeight(location, weight);
            else grid->AddWall(location);  // off the weight map
        }
    (type == 2 ? battleGrid02 : battleGrid01) = std::move(grid);
}

// Changes the grid but not newWeightMap, so the search sees the new weight while SimplePath still
// compares the old one. The next grid build discards the change.
void PathGrids::SetPathFindMapWeight(int type, const Location& location, int weight) {
    SquareGrid* grid = type == 2 ? battleGrid02.get() : type == 1 ? battleGrid01.get() : nullptr;
    if (!grid) return;
    if (weight < 0) {
        engine::log::Error("MapData: a step weight must not be negative ({} at ({}, {}))", weight, location.x,
                           location.y);
        return;
    }
    grid->AddOrChangeLocationWeight(location, weight);
}

bool PathGrids::ToLocation(int type, int x, int y, int& weight, Location& location) const {
    weight = GetWeightByLocation(type, x, y);
    if (weight == FreeWeight) {
        location = Location::Null;
        return false;
    }
    location = Location(x, y);
    return true;
}

// For type 2 the highest weight in the block counts, so 0, 0, 3, 0 gives 3. A block partly off the
// map gives -1.
int PathGrids::GetWeightByLocation(int type, int x, int y) const {
    if (!newWeightMap) return -1;
    const IntGrid& weights = *newWeightMap;
    if (type == 1) return weights.Get(x, y, -1);
    if (type != 2) return -1;
    if (!weights.InBounds(x, y) || !weights.InBounds(x + 1, y + 1)) return -1;
    int weight = -1;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) weight = std::max(weight, weights(x + i, y + j));
    return weight;
}

// Follows cameFrom back from the goal, so the path runs from goal to start and includes both. No
// value means that there is no grid or the goal was not reached.
std::optional<std::vector<Location>> PathGrids::GetOriginalPath(int type, const Location& start, const Location& goal) {
    const SquareGrid* grid = type == 1 ? battleGrid01.get() : type == 2 ? battleGrid02.get() : nullptr;
    if (!grid) return std::nullopt;
    const AStarSearch search(*grid, start, goal);
    std::vector<Location> path;
    Location current = goal;
    while (!(current == start)) {
        auto from = search.cameFrom.find(current);
        if (from == search.cameFrom.end()) return std::nullopt;
        path.push_back(current);
        current = from->second;
    }
    path.push_back(start);
    return path;
}

std::vector<Location> PathGrids::GetPath(int type, const Location& start, const Location& goal) {
    const auto path = GetOriginalPath(type, start, goal);
    if (!path) return {};
    return SimplePath(type, *path);
}

std::vector<Location> PathGrids::GetPath(int type, const Location& start, const Location& goal,
                                       const std::string& isContainObjType, bool& isContain) {
    std::vector<Location> path = GetPath(type, start, goal);
    isContain = LocationExtension::isContain(path, type, isContainObjType, 0);
    return path;
}

std::vector<Location> PathGrids::SimplePath(int type, const std::vector<Location>& locations) const {
    if (locations.empty()) return {};
    // Reversed to run from start to goal. Index 0 is entered here because SimplifyLocationList
    // adds only later points.
    std::vector<Location> points(locations.rbegin(), locations.rend());
    std::vector<int> indexes{0};
    SimplifyLocationList(type, points, 0, indexes);
    std::vector<Location> kept;
    kept.reserve(indexes.size());
    for (int i : indexes) kept.push_back(points[static_cast<std::size_t>(i)]);
    return kept;
}

// Jumps from each kept point to the farthest later one that has the same weight and a straight way
// through that weight. Falling back to x + 1 guarantees progress and keeps the last point.
void PathGrids::SimplifyLocationList(int type, const std::vector<Location>& points, int x,
                                 std::vector<int>& SimplifiedPathIndex) const {
    const int last = static_cast<int>(points.size()) - 1;
    while (x < last) {
        const int w = GetWeightByLocation(type, points[static_cast<std::size_t>(x)]);
        int next = x + 1;
        for (int k = last; k >= x + 2; --k) {
            const Location& far = points[static_cast<std::size_t>(k)];
            if (GetWeightByLocation(type, far) == w && IsReachDirective(type, points[static_cast<std::size_t>(x)], far, w)) {
                next = k;
                break;
            }
        }
        x = next;
        SimplifiedPathIndex.push_back(x);
    }
}

// Tests the cells between a and b. The caller has already compared the weights of the two ends.
bool PathGrids::IsReachDirective(int type, Location a, Location b, int weight) const {
    auto has = [&](int x, int y) { return GetWeightByLocation(type, x, y) == weight; };
    if (b.x < a.x) std::swap(a, b);
    if (a.x == b.x) {
        for (int y = std::min(a.y, b.y) + 1; y < std::max(a.y, b.y); ++y)
            if (!has(a.x, y)) return false;
        return true;
    }
    if (a.y == b.y) {
        for (int x = a.x + 1; x < b.x; ++x)
            if (!has(x, a.y)) return false;
        return true;
    }
    const bool alongX = std::abs(b.x - a.x) >= std::abs(b.y - a.y);
    // Makes b the larger on the longer axis, so bu - au is positive in the slope below.
    if (!alongX && b.y < a.y) std::swap(a, b);
    // Longer axis u, shorter axis v, as seen from a.
    const int au = alongX ? a.x : a.y, av = alongX ? a.y : a.x;
    const int bu = alongX ? b.x : b.y, bv = alongX ? b.y : b.x;
    const float s = static_cast<float>(bv - av) / static_cast<float>(bu - au);
    const bool grows = bv > av;
    // The two lines through (pu, pv) with slope s.
    const int p1u = au, p1v = grows ? av + 1 : av;
    const int p2u = au + 1, p2v = grows ? av : av + 1;
    auto sample = [&](int pu, int pv, int u) { return static_cast<int>(s * static_cast<float>(u) + (static_cast<float>(pv) - s * static_cast<float>(pu))); };
    auto cellHas = [&](int u, int v) { return alongX ? has(u, v) : has(v, u); };
    // Two parallel lines are sampled, with the cells on both sides of each step tested. From (0,
    // 0) to (4, 2) the slope is 0.5: at u = 1 the first line gives v = 1 and tests (1, 1) and (0,
    // 1); at u = 2 the second gives v = 0 and tests (2, 0) and (1, 0).
    for (int u = au + 1; u <= bu - 1; ++u) {
        const int v = sample(p1u, p1v, u);
        if (!cellHas(u, v) || !cellHas(u - 1, v)) return false;
    }
    for (int u = au + 2; u <= bu; ++u) {
        const int v = sample(p2u, p2v, u);
        if (!cellHas(u, v) || !cellHas(u - 1, v)) return false;
    }
    return true;
}

// Cuts the result towards zero: on the line from (0, 0) to (4, 2), x = 3 gives 1.5 and so 1. A
// vertical line has no single y and gives -1.
int PathGrids::GetYFromX(int x_temp, int x1, int x2, int y1, int y2) {
    if (x1 == x2) return -1;
    const float s = static_cast<float>(y2 - y1) / static_cast<float>(x2 - x1);
    return static_cast<int>(s * static_cast<float>(x_temp) + (static_cast<float>(y1) - s * static_cast<float>(x1)));
}

int PathGrids::GetXFromY(int y_temp, int x1, int x2, int y1, int y2) {
    if (y1 == y2) return -1;
    const float s = static_cast<float>(x2 - x1) / static_cast<float>(y2 - y1);
    return static_cast<int>(s * static_cast<float>(y_temp) + (static_cast<float>(x1) - s * static_cast<float>(y1)));
}

void PathGrids::LocationIndexWithBorder(const glm::vec3& pos, int& x, int& z) {
    if (host_ && host_->HasBattleManager()) {
        host_->LocationIndex(pos, x, z);
    } else {
        x = -1000;
        z = -1000;
    }
    // Added in both cases, so without a battle z is -1000 plus the border, not -1000.
    z += newWeightMapBorder;
}

glm::vec3 PathGrids::LocationPositionWithBorder(int x, int z) {
    if (!host_ || !host_->HasBattleManager()) return glm::vec3(0.f);
    // The border is taken off first, because the host counts rows without it.
    return host_->LocationPosition(x, z - newWeightMapBorder);
}

} // namespace KV
