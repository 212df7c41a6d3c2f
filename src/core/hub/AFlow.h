/*
 * Gives a flow five empty hooks, to be overridden as needed, and a state that can't change after
 * construction.
 */
#pragma once
#include "core/hub/AObject.h"
#include "core/hub/GameState.h"

namespace KV {

// Base of a top-level flow.
class AFlow : public AObject {
public:
    explicit AFlow(GameState state) : State(state) {}
    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    virtual void OnPause() {}
    virtual void OnContinue() {}
    virtual void OnExit() {}

    const GameState State;
};

} // namespace KV
