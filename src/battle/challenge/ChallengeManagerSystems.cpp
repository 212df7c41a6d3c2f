/*
 * Marks the challenge manager's awake, update and app-pause systems for the framework, one call
 * for each system type.
 */
#include "battle/challenge/ChallengeManagerSystems.h"

#include "core/ecs/EvenSystemAttribute.h"

namespace KV {

void ChallengeManagerSystems::Register() {
    EvenSystemAttribute::Mark<ChallengeManagerAwakeSystem>();
    EvenSystemAttribute::Mark<ChallengeManagerUpdateSystem>();
    EvenSystemAttribute::Mark<ChallengeManagerAppPauseSystem>();
}

} // namespace KV
