#pragma once
#include "contracts/IFlowJumps.h"

namespace KV {

// The jumps to the start, lobby and battle flows.
class FlowJumps final : public IFlowJumps {
public:
    void JumpTo(GameState state) override;
};

} // namespace KV
