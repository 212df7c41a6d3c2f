#pragma once

namespace engine {
class GameObject;
}

namespace KV {

class IBattleController;
class IBattleManager;

// What a player's finger does on the battlefield during deployment, done through the
// input controller's own placement: a troop waiting on the deploy bench dropped on the
// next proposed cell, and the call-troop popup's paid call.
namespace FieldPlacement {

// The troop on that bench place goes to the next proposed cell of the first deploy
// area: it leaves the bench, and its cell is recorded as a drop records it. Returns
// whether it was placed (it stays on the bench when not).
bool PlaceBenchTroop(IBattleController& controller, IBattleManager& manager, engine::GameObject* place);
// As a player answers the start's refusal while a placement is left and the battle
// stars cover a call: the first offered troop whose deploy resource cost is there now
// is paid for and placed (or benched when no placement is left). Returns whether a
// troop was called.
bool CallTroop(IBattleController& controller, IBattleManager& manager);

} // namespace FieldPlacement
} // namespace KV
