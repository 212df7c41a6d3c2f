#pragma once
#include <array>
#include <cstdint>
#include <unordered_set>

#include "battle/map/Location.h"
#include "battle/map/WeightedGraph.h"
#include "core/collections/TripleDictionary.h"

namespace KV {

// A rectangular grid of locations 0 <= x < width, 0 <= y < height with walls and
// per-location step weights (1 where none is set). Steps go to the four side
// neighbours only, in the order of DIRS.
class SquareGrid : public WeightedGraph<Location> {
public:
    static constexpr std::array<Location, 4> DIRS{Location{1, 0}, Location{0, -1}, Location{-1, 0}, Location{0, 1}};
    // The cost of a diagonal step past a wall corner.
    static constexpr double BlockedDiagonalCost = 1000000.0;

    SquareGrid(int width, int height);

    void AddWall(const Location& pos) { walls.insert(pos); }
    // Sets the step weight of the location (replacing an earlier one).
    void AddOrChangeLocationWeight(const Location& location, int weight);

    bool InBounds(const Location& id) const { return 0 <= id.x && id.x < width && 0 <= id.y && id.y < height; }
    bool Passable(const Location& id) const { return walls.count(id) == 0; }
    // The step weight of the location: 1 unless one was set.
    int Weight(const Location& id) const;

    // A side step costs the weight of its target; a diagonal one the mean of the two
    // ways round its corners, 0.7 a step (1.4 on plain ground), or
    // BlockedDiagonalCost when either corner is a wall.
    double Cost(const Location& a, const Location& b) const override;
    LazySequence<Location> Neighbors(const Location& id) const override;

    int width = 0;
    int height = 0;
    std::unordered_set<Location> walls;
    TripleDictionary<std::int32_t, std::int32_t, std::int32_t> locationXYWeights;
};

} // namespace KV
