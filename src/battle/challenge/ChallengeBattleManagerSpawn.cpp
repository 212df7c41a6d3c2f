// Spawning in a challenge battle: the rules of the map's presets (stones, enemy bases
// and player bases, read when deployment starts and built when the troops are deployed).
#include "battle/challenge/ChallengeBattleManager.h"

namespace KV {

void ChallengeBattleManager::ApplyPresetRules() {
    PresetUnits::Rules rules;
    rules.enemyHpTag = static_cast<std::int32_t>(BattleType::ChallengeBattle);
    // Only bases, born areas and stones are presets here; a map without units leaves
    // no plan of the map before it.
    rules.environmentPieces = false;
    rules.emptyTextClears = true;
    field_.presets.SetRules(rules);
}

} // namespace KV
