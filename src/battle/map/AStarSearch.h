#pragma once
#include <unordered_map>

#include "battle/map/Location.h"
#include "battle/map/WeightedGraph.h"

namespace KV {

// A* from start to goal over a weighted graph, run whole by the constructor. The
// frontier takes the lowest priority first and, among equal ones, the location
// queued first; a location is queued again whenever a cheaper way to it is found.
// When the goal cannot be reached `cameFrom` has no entry for it.
class AStarSearch {
public:
    AStarSearch(const WeightedGraph<Location>& graph, const Location& start, const Location& goal);

    // |a.x - b.x| + |a.y - b.y|.
    static double Heuristic(const Location& a, const Location& b);

    // The predecessor of every location reached; the start is its own.
    std::unordered_map<Location, Location> cameFrom;
    // The cheapest known cost from the start.
    std::unordered_map<Location, double> costSoFar;
};

} // namespace KV
