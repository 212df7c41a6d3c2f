/*
 * Expands locations in order of cost so far plus estimated distance to the goal, filling both maps
 * as it goes; a path is read by following cameFrom back from the goal.
 */
#include "battle/map/AStarSearch.h"

#include <cstdlib>

#include "core/collections/PriorityQueue.h"

namespace KV {

// The path found is sure to be cheapest only while no step costs less than the grid distance it
// covers.
double AStarSearch::Heuristic(const Location& a, const Location& b) {
    return static_cast<double>(std::abs(a.x - b.x)) + static_cast<double>(std::abs(a.y - b.y));
}

AStarSearch::AStarSearch(const WeightedGraph<Location>& graph, const Location& start, const Location& goal) {
    PriorityQueue<Location> frontier;
    frontier.Enqueue(start, 0);
    cameFrom[start] = start;
    costSoFar[start] = 0;

    while (frontier.Count() > 0) {
        const Location current = frontier.Dequeue();
        if (current == goal) break;
        const double here = costSoFar[current];
        for (const Location& next : graph.Neighbors(current)) {
            const double newCost = here + graph.Cost(current, next);
            auto known = costSoFar.find(next);
            if (known == costSoFar.end() || newCost < known->second) {
                costSoFar[next] = newCost;
                // An older entry for the same location stays queued; when it comes out, costSoFar
                // already holds the lower cost, so it improves nothing.
                frontier.Enqueue(next, newCost + Heuristic(next, goal));
                cameFrom[next] = current;
            }
        }
    }
}

} // namespace KV
