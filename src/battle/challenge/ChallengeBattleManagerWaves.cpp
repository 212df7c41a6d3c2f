// Waves of a challenge battle: the rules by which the shared wave schedule queues and
// starts the monster plan's sub-schedules.
#include "battle/challenge/ChallengeBattleManager.h"

namespace KV {

void ChallengeBattleManager::ApplyWaveRules() {
    WaveSchedule::Rules rules;
    // The deployment starts the first sub-schedule only; the later ones stay queued
    // and their spawns stay counted at their birth points.
    rules.startEverySubSchedule = false;
    rules.groupsInSequence = true;
    rules.flashPreviews = true;
    field_.waves.SetRules(rules);
}

} // namespace KV
