#pragma once

namespace KV {

class IBattleController;
class IBattleManager;

// What a player's finger does on the battlefield during deployment, done through the
// input controller's own placement: the troops waiting on the deploy bench dropped on
// the next proposed cells, and the call-troop popup's paid call.
namespace FieldPlacement {

// Each troop left on the deploy bench is placed at the next proposed cell of the first
// deploy area. Returns how many troops were placed.
int PlaceBenchTroops(IBattleController& controller, IBattleManager& manager);
// As a player answers the start's refusal while a placement is left and the battle
// stars cover a call: the first offered troop whose deploy resource cost is there now
// is paid for and placed (or benched when no placement is left). Returns whether a
// troop was called.
bool CallTroop(IBattleController& controller, IBattleManager& manager);

} // namespace FieldPlacement
} // namespace KV
