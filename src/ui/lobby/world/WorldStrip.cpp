/*
 * Picks the card a finished drag settles on, at most one step from the nearest.
 */
#include "ui/lobby/world/WorldStrip.h"

#include <cmath>

namespace KV {

int WorldStrip::DragEnd(int nearest, int startIndex, int count, engine::Vector2 vector) {
    if (nearest < 0 || nearest != startIndex || std::fabs(vector.x) <= std::fabs(vector.y)) return nearest;
    // With three cards, (-200, 20) on card 1 gives 2; on card 2 it stays 2.
    if (vector.x < -FlingSpeed && nearest < count - 1) return nearest + 1;
    if (vector.x > FlingSpeed && nearest > 0) return nearest - 1;
    return nearest;
}

} // namespace KV
