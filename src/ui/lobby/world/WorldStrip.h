#pragma once
#include <vector>

#include "engine/scene/Math.h"

namespace KV {

// The geometry of a horizontal strip of world cards that snaps to one card: where
// each card puts the strip, which card a strip position has at the centre, and where
// a drag ends.
struct WorldStrip {
    static constexpr int CardSpacing = 550;
    // A drag faster than this along x moves one card even when the centre card did
    // not change.
    static constexpr float FlingSpeed = 150.f;

    // The strip's anchored x for each of `count` cards, `spacing` apart and centred:
    // the first at (count div 2) x spacing + (count mod 2) x spacing / 2 - spacing / 2,
    // each next one `spacing` less (3 cards of 550: 550, 0, -550).
    static std::vector<int> Positions(int count, int spacing = CardSpacing);
    // The card whose position is nearest `x` (the first one on a tie); -1 without cards.
    static int Nearest(const std::vector<int>& positions, float x);
    // The card a drag that began on card `startIndex` ends on: the nearest card, or,
    // when that is still the start card and the drag `vector` ran mostly along x
    // faster than FlingSpeed, the next card (leftwards) or the previous one
    // (rightwards) while there is one.
    static int DragEnd(const std::vector<int>& positions, float x, int startIndex, engine::Vector2 vector);
};

} // namespace KV
