// Field units of a challenge battle: the rules by which the shared field parts build,
// count and remove.
#include "battle/challenge/ChallengeBattleManager.h"

namespace KV {
namespace {

constexpr std::int32_t ChallengeTag = static_cast<std::int32_t>(BattleType::ChallengeBattle);

} // namespace

void ChallengeBattleManager::ApplyFieldRules() {
    FieldUnits::Hooks& hooks = field_.units.GetHooks();
    hooks.enemyHpTag = ChallengeTag;
    hooks.accelerateAfterWin = true;
    hooks.heroByLineUp = true;
    hooks.armDelivers = true;
    hooks.countEverySpawn = true;
    ApplyWaveRules();
    ApplyPresetRules();
}

} // namespace KV
