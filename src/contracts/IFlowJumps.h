#pragma once
#include "core/hub/GameState.h"

namespace KV {

// What the screens ask of the game's flows: the page that ends the lobby, a fight or a
// run jumps to the flow that follows. The start-up's flows implement it.
class IFlowJumps {
public:
    virtual ~IFlowJumps() = default;
    // Leaves the current flow at once and enters the one of `state` on the next tick.
    virtual void JumpTo(GameState state) = 0;
};

} // namespace KV
