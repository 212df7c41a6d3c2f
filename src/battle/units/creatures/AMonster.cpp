/*
 * Carries a monster from death to hand-back: the base death runs at once, and the hand-back
 * follows next frame, to the fight's unit manager or, with no fight, straight to the factory.
 */
#include "battle/units/creatures/AMonster.h"

#include "battle/combat/CombatBattle.h"
#include "battle/units/base/UnitFactory.h"

namespace KV {

void AMonster::Dead() {
    ACreature::Dead();
    qo_Timer::NextFrameExecute(qo_Timer::Callback(
                                   [this] {
                                       if (IBattleBody* fight = Fight())
                                           fight->Units().DestroyCreature(this);
                                       else
                                           UnitFactory::Recycle(this);
                                   },
                                   "AMonster.Recycle"),
                               &deadHandle);
}

void AMonster::OnDormancy() {
    // Called off first, so a creature already dormant is not handed back again.
    deadHandle.Cancel();
    ACreature::OnDormancy();
}

} // namespace KV
