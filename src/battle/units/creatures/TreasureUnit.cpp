/*
 * Looks up a bonus record by the unit's attack value when it is initialised, and at death puts
 * that reward, raised by a permission percentage, into the fight's loot before the ordinary
 * warrior death runs.
 */
#include "battle/units/creatures/TreasureUnit.h"

#include <cmath>

#include "battle/combat/CombatBattle.h"
#include "contracts/IBattleModel.h"
#include "core/hub/SingletonHub.h"
#include "data/model/Model.h"
#include "data/store/RecordCentre.h"
#include "data/tables/stage/StageBonusRewardVODictionary.h"
#include "engine/core/Log.h"

namespace KV {

void TreasureUnit::Init(UnitVO vo) {
    AWarrior::Init(std::move(vo));
    // Cleared first, so a reused unit whose new attack value has no record does not keep its
    // former reward.
    stageBonusRewardVO.reset();
    if (const StageBonusRewardVO* reward = Singleton<StageBonusRewardVODictionary>::Dock().Get(CurAttr().Atk()))
        stageBonusRewardVO = *reward;
}

void TreasureUnit::Dead() {
    if (!stageBonusRewardVO) {
        engine::log::Warning("Treasure unit {} has no stage bonus reward {}: it grants nothing", VO().ID,
                             HasAttributes() ? CurAttr().Atk() : 0);
    } else if (IBattleBody* fight = Fight()) {
        IBattleModel* battle = fight->Run();
        const std::int32_t tag = battle ? static_cast<std::int32_t>(battle->BattleType()) : 0;
        const std::int32_t b = RecordCentre::CheckRecord(RecordType::BattleMilitaryPermission, tag);
        const auto& reward = stageBonusRewardVO->Value;
        // The bonus is a percentage total cut to a whole number: b = 10 with Value2 = 15 gives
        // 1.5, so 1 is added; b = 3 gives 0.45 and adds nothing.
        const auto extra = static_cast<std::int32_t>(std::trunc(static_cast<float>(b) * reward.Value2 / 100.f));
        fight->Loot().EnTreasureBoxTreasure(reward.Type, reward.Value + extra, PivotPosition());
    }
    AWarrior::Dead();
}

} // namespace KV
