/*
 * Passes a component change to the base class only in a normal battle or outside a battle; an edit
 * that edits_.Grant turns down also skips the refresh.
 */
#include "battle/units/creatures/ACreature.h"
#include "contracts/IBattleModel.h"

namespace KV {

void ACreature::AddOrRemoveComponent(AUnitComponent* component, bool isAdd, bool refreshEdit, bool AddOrRemoveEdit) {
    IBattleModel* battle = FightRun();
    const bool normal = !battle || battle->BattleType() == BattleType::NormalBattle;
    if (normal && component) {
        AUnit::AddOrRemoveComponent(component, isAdd, false, true);
        if (AddOrRemoveEdit && !edits_.Grant(*component, isAdd)) return;
    }
    if (refreshEdit) ActiveEditEffect();
}

} // namespace KV
