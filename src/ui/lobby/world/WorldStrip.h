#pragma once

#include "engine/scene/Math.h"

namespace KV {

// Where a drag of a strip of world cards that snaps to one card ends (the cards' places
// are UILobby::StripPositions, the centre card UILobby::NearestIndex).
struct WorldStrip {
    // A drag faster than this along x moves one card even when the centre card did
    // not change.
    static constexpr float FlingSpeed = 150.f;

    // The card a drag that began on card `startIndex` ends on: the card `nearest` the
    // centre, or, when that is still the start card and the drag `vector` ran mostly
    // along x faster than FlingSpeed, the next card (leftwards) or the previous one
    // (rightwards) while there is one. `count` is the number of cards.
    static int DragEnd(int nearest, int startIndex, int count, engine::Vector2 vector);
};

} // namespace KV
