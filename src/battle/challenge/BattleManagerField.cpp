// Field units of a challenge battle: the rules by which the shared field parts build,
// count and remove, and the broken-building record.
#include "battle/challenge/BattleManager.h"
#include "battle/units/camps/ACampBase.h"
#include "data/model/Model.h"
#include "data/store/SaveObject.h"

namespace KV {
namespace {

constexpr std::int32_t ChallengeTag = static_cast<std::int32_t>(BattleType::ChallengeBattle);

} // namespace

void BattleManager::ApplyFieldRules() {
    FieldUnits::Hooks& hooks = field_.units.GetHooks();
    hooks.enemyHpTag = ChallengeTag;
    hooks.accelerateAfterWin = true;
    hooks.heroByLineUp = true;
    hooks.armDelivers = true;
    hooks.countEverySpawn = true;
    ApplyWaveRules();
    ApplyPresetRules();
}

void BattleManager::StartRecordBrokenBuildings() { broken_.Start(); }

void BattleManager::RestoreBrokenBuilding(IUnit* unit) {
    if (!unit) return;
    // A player base records the state it cached when deployment began.
    broken_.Add(*unit, *this, [](const IUnit& base) {
        const auto* camp = dynamic_cast<const ACampBase*>(&base);
        return camp && camp->CachedState() ? *camp->CachedState() : std::string();
    });
}

void BattleManager::SaveBrokenBuildings() { Model::SaveObject().BrokenBuildings = broken_.Close(); }

void BattleManager::ClearBrokenBuildings() { Model::SaveObject().BrokenBuildings.clear(); }

std::vector<IUnit*> BattleManager::RebuiltBrokenBuildings() {
    return BrokenBuildings::Rebuild(Model::SaveObject().BrokenBuildings, *this);
}

void BattleManager::RebuildBrokenBuildings() { RebuiltBrokenBuildings(); }

void BattleManager::RecoverBrokenTowers() {
    SaveObject& save = Model::SaveObject();
    if (BrokenBuildings::Recover(save.BrokenBuildings, *this)) save.BrokenBuildings.clear();
}

void BattleManager::RecoverBattle() { RecoverBrokenTowers(); }

} // namespace KV
