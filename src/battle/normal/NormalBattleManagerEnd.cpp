// The end of a normal fight: win, fail and surrender.
#include <algorithm>
#include <memory>

#include "battle/combat/attributes/AttributeCurVO.h"
#include "battle/core/FightEnd.h"
#include "battle/core/NodeRewards.h"
#include "battle/normal/NormalBattleManager.h"
#include "contracts/IBattleResultPage.h"
#include "contracts/IBattleRewardPage.h"
#include "contracts/IFightHud.h"
#include "contracts/ISettlementPage.h"
#include "contracts/Services.h"
#include "battle/map/MapWeightModifier.h"
#include "battle/map/UnitTileMapManager.h"
#include "battle/units/base/AUnit.h"
#include "contracts/IBattleController.h"
#include "contracts/IBattleModel.h"
#include "core/ecs/ObjectPool.h"
#include "core/hub/SingletonHub.h"
#include "core/hub/qo_Timer.h"
#include "data/model/Bag.h"
#include "data/model/MagicObject.h"
#include "data/model/Model.h"
#include "data/store/DataBase.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "data/tables/map/MapVODictionary.h"
#include "data/tables/stage/StageBonusRewardVODictionary.h"
#include "data/tables/stage/StageRewardVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "platform/SDK.h"
#include "progression/run/NodeTree.h"
#include "progression/run/NodeTreeJson.h"
#include "progression/run/Reward.h"

namespace KV {
// Both ways out of a fight, End and Capitulate, come through here. Dropping isStartFight_ first
// also makes the win test of a map without enemy bases answer false from this point on.
void NormalBattleManager::StopFight() {
    isStartFight_ = false;
    // The time scale is global to the engine, so one left changed by the fight would carry over
    // into the settlement.
    engine::Time::setTimeScale(1.f);
    rules_.ResetSignals(0);
    FlashDeployArea();
    // Stored before ClearTemp removes the fight's objects; the win's reward list asks for these
    // buildings one tick later.
    SaveBrokenBuildings();
    field_.view.MapObstacleUnSet();
    ClearTemp();
    SetState(BattleManagerMode::Settlement);
    Services::Get<IFightHud>().CloseFightPages();
}

// The caller's tick only tears the fight down. The outcome follows on the next tick, when the
// state is already Settlement.
void NormalBattleManager::End(bool isSucceed) {
    Model::SaveObject().MapGroup = 0;
    StopFight();
    NextTick(isSucceed ? &NormalBattleManager::WinProcess : &NormalBattleManager::FailProcess, "BattleManagerNew.Outcome");
}

// The rewards are built, handed to the loot and saved before the result page opens; showing them
// waits for WinUIEndCallback, which runs when that page reports back.
void NormalBattleManager::WinProcess() {
    SaveObject& save = Model::SaveObject();
    IBattleModel* battle = Model::Battle();
    Singleton<SDK>::Dock().Custom("SuccessBattle", std::to_string(save.MapID),
                                  std::to_string(battle ? battle->ToPlayGate() : 1));
    Model::BagObj().Init();
    RefreshView();

    Node* node = CurNode();
    RewardList list = NodeRewards::Build(node, {[this] { return RebuiltBrokenBuildings(); },
                                                [this] { ClearBrokenBuildings(); }});
    // Kept in the member because WinUIEndCallback shows the list long after this call has
    // returned.
    rewards_ = std::move(list);
    // Submitting needs the node's icons, so without a current node the loot is dropped instead.
    if (node) loot_.Submit(rewards_, node->icons);
    else loot_.Drop();
    SaveData();
    Services::Get<IBattleResultPage>().OnWin(WhileAlive(&NormalBattleManager::WinUIEndCallback));
}

// Chooses the page that follows a win: a normal battle shows the rewards kept by WinProcess, while
// another battle type goes straight to the settlement page.
void NormalBattleManager::WinUIEndCallback() {
    view_.terrain.UnCombineObject();
    Services::Get<IBattleResultPage>().CloseResultPages();
    if (static_cast<BattleType>(Tag()) == BattleType::NormalBattle) {
        Node* node = CurNode();
        // The node is looked up again here, and a missing one gives an empty icon list.
        Services::Get<IBattleRewardPage>().ShowRewards(rewards_, node ? node->icons : std::vector<std::int32_t>{});
    } else {
        Services::Get<ISettlementPage>().ShowSettlement(true);
    }
    // The run's lives are the map's player bases: the cannon's own hit points stay its own.
    if (Camp()) RecordCentre::SetRecord(RecordType::BattleCampBullet, remainAmmo_, Tag());
}

// Unlike a win, a loss sets both sides idle, and it builds no rewards.
void NormalBattleManager::FailProcess() {
    FightEnd::SetIdle(field_.units, field_.units.enemyWarriors());
    FightEnd::SetIdle(field_.units, field_.units.warriors());
    const SaveObject& save = Model::SaveObject();
    IBattleModel* battle = Model::Battle();
    SDK& sdk = Singleton<SDK>::Dock();
    sdk.Custom("FailDeploy", std::to_string(save.MapID), FightEnd::LineUpText("F", permissions_.PlayerTroop()));
    sdk.Custom("FailBattle", std::to_string(save.MapID), std::to_string(battle ? battle->ToPlayGate() : 1));
    // The loot of a lost fight is not paid out with a later win.
    loot_.Drop();
    // Closing the fail screen splits the merged terrain again.
    Services::Get<IBattleResultPage>().OnFail([this, alive = std::weak_ptr<char>(life_)] {
        // The lambda holds a plain this, so the weak copy of life_ is tested first: once it has
        // expired, view_ must not be touched.
        if (!alive.expired()) view_.terrain.UnCombineObject();
    });
    SaveData();
}

// A surrender runs wholly in the caller's tick: it queues no outcome and opens no result page. It
// marks the node 1, where a time-out loss writes 3.
void NormalBattleManager::Capitulate() {
    if (Node* node = CurNode()) node->isFinish = 1;
    StopFight();
    FightEnd::SetIdle(field_.units, field_.units.enemyWarriors());
    FightEnd::SetIdle(field_.units, field_.units.warriors());
    view_.terrain.UnCombineObject();
}

} // namespace KV
