/*
 * Splits a warrior's end into death now and hand-back next frame, with deadHandle letting dormancy
 * call off the second step.
 */
#include "battle/units/creatures/AWarrior.h"

#include "battle/combat/CombatBattle.h"
#include "battle/units/base/UnitFactory.h"

namespace KV {

void AWarrior::Dead() {
    ACreature::Dead();
    qo_Timer::NextFrameExecute(qo_Timer::Callback([this] { Recycle(); }, "AWarrior.Recycle"), &deadHandle);
}

void AWarrior::Recycle() {
    if (IBattleBody* fight = Fight())
        fight->Units().DestroyCreature(this);
    else
        UnitFactory::Recycle(this);
}

void AWarrior::OnDormancy() {
    // The pending callback holds a raw pointer to this creature.
    deadHandle.Cancel();
    ACreature::OnDormancy();
}

} // namespace KV
