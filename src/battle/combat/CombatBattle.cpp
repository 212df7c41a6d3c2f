#include "core/hub/SingletonHub.h"
#include "battle/combat/CombatBattle.h"

#include "contracts/IBattleModel.h"
#include "contracts/IRunningCellEffectMap.h"
#include "contracts/Services.h"
#include "data/model/Model.h"

namespace KV {

IBattleManager* CombatBattle::Manager() {
    IBattleModel* battle = Model::Battle();
    return battle ? battle->Manager() : nullptr;
}

ICellEffectMap* CombatBattle::EffectMap() {
    return Services::Get<IRunningCellEffectMap>().Current();
}

ICombatUnit* CombatBattle::AsCombatUnit(IUnit* unit) { return dynamic_cast<ICombatUnit*>(unit); }

ICombatUnit* CombatBattle::UnitByUniqueID(std::uint64_t uniqueId) {
    if (uniqueId == 0) return nullptr;
    IBattleManager* manager = Manager();
    return manager ? AsCombatUnit(manager->GetActiveUnitByUniqueID(uniqueId)) : nullptr;
}

bool CombatBattle::IsStartFight() {
    IBattleManager* manager = Manager();
    return manager && manager->IsStartFight();
}

} // namespace KV
