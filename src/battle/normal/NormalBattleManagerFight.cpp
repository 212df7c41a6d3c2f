// The normal battle's fight: the placement of the saved troops, the fight start on the
// tick after the tap, the time-out and the win test.
#include <memory>

#include "battle/normal/NormalBattleManager.h"
#include "contracts/IBattleResultPage.h"
#include "contracts/IFightHud.h"
#include "contracts/Services.h"
#include "battle/map/MapData.h"
#include "battle/map/MapWeightModifier.h"
#include "battle/map/UnitTileMapManager.h"
#include "battle/units/base/AUnit.h"
#include "contracts/IBattlePresentation.h"
#include "contracts/Services.h"
#include "contracts/IBattleController.h"
#include "contracts/IBattleModel.h"
#include "core/ecs/ObjectPool.h"
#include "core/hub/SingletonHub.h"
#include "core/hub/qo_Timer.h"
#include "data/model/Model.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "data/tables/monster/MonsterGroupDataVODictionary.h"
#include "data/tables/stage/StageBonusRewardVODictionary.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "platform/SDK.h"
#include "progression/run/NodeTree.h"

namespace KV {
namespace {

constexpr std::int32_t BonusNode = 8;

} // namespace

void NormalBattleManager::StartFight() {
    // Once per deployment: a second call would write the emptied troop record.
    if (isStartFight_ || fightStarting_) return;
    fightStarting_ = true;
    if (IBattleController* controller = Controller()) controller->ReleaseSetUnitCache();
    for (const auto& [id, unit] : field_.units.ActiveUnits()) {
        if (auto* u = dynamic_cast<AUnit*>(unit)) {
            u->HideStarUI();
            u->HidePlugSlotView();
        }
    }
    Services::Get<IBattlePresentation>().ReleaseUnitViews();
    GrayDeployArea();
    Services::Get<IBattleResultPage>().OnBattleUI();
    CodeAndSaveTroopsPositions();
    CodeTroopsDeployPermissionAndSave();
    Model::SaveObject().Save();
    markers_.ClearAllNewSetViews();
    positions_.ClearTroopSetData();
    RefreshTroopDeploySet();
    NextTick(&NormalBattleManager::FightStart, "BattleManagerNew.FightStart");
}

void NormalBattleManager::FightStart() {
    fightStarting_ = false;
    remainAmmo_ = RecordCentre::CheckRecord(RecordType::BattleCampBullet, Tag());
    IBattleModel* battle = Model::Battle();
    clock_.StartClock(battle ? battle->GameTime() : Define::Setting::DefaultGameTimeLimit);
    if (clock_.IsTimeOut()) return;
    isStartFight_ = true;
    field_.units.battleSelDamage(0);
    field_.units.ActiveAllDeliverUnits();
    ActivateBuffTriggers();
    // Nothing to come and nothing standing: the fight is won at once, not lost on time.
    if (!field_.waves.HasPendingSpawn()) field_.units.TryWin();
}

void NormalBattleManager::OnTimeOver() {
    RecordCentre::ConsumeRecord(RecordType::BattleCampHP, field_.units.battleSelDamage(), Tag());
    Node* node = CurNode();
    if (node && node->type == BonusNode) {
        End(true);
        return;
    }
    if (node) node->isFinish = 3;
    End(false);
}


void NormalBattleManager::DefineWinCondition() {
    if (!field_.presets.BornEnemyBasePlans().empty()) {
        winCondition_ = [] { return RecordCentre::CheckRecord(RecordType::BattleEnemyHp, 1) == 0; };
        return;
    }
    // No enemy bases: every enemy creature gone and none still waiting to spawn.
    winCondition_ = [this] {
        if (!isStartFight_ || field_.waves.HasPendingSpawn()) return false;
        for (const auto& [id, unit] : field_.units.ActiveUnits())
            if (unit->Side() == Combater::Enemy && unit->UType() == UnitType::Creature) return false;
        return true;
    };
}

bool NormalBattleManager::WinTest() const { return winCondition_ && winCondition_(); }

} // namespace KV
