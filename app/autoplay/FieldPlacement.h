#pragma once

namespace engine {
class GameObject;
}

namespace KV {

class IBattleController;
class IBattleManager;

// What a player's finger does on the battlefield during deployment, done through the
// input controller's own placement: a troop waiting on the deploy bench dropped on the
// next proposed cell.
namespace FieldPlacement {

// The troop on that bench place goes to the next proposed cell of the first deploy
// area: it leaves the bench, and its cell is recorded as a drop records it. Returns
// whether it was placed (it stays on the bench when not).
bool PlaceBenchTroop(IBattleController& controller, IBattleManager& manager, engine::GameObject* place);

} // namespace FieldPlacement
} // namespace KV
