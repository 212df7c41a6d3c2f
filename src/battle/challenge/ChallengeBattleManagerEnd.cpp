// The end of a challenge fight: its time-out, its win test, win, fail and surrender,
// and the node's rewards.
#include <memory>
#include <utility>

#include "battle/challenge/ChallengeBattleManager.h"
#include "battle/challenge/ChallengeBattle.h"
#include "battle/core/FightEnd.h"
#include "battle/core/NodeRewards.h"
#include "battle/map/MapWeightModifier.h"
#include "battle/map/UnitTileMapManager.h"
#include "battle/units/base/AUnit.h"
#include "battle/units/camps/Camp.h"
#include "contracts/IBattleController.h"
#include "contracts/IBattleModel.h"
#include "contracts/IBattleResultPage.h"
#include "contracts/IBattleRewardPage.h"
#include "contracts/IFightHud.h"
#include "contracts/Services.h"
#include "core/ecs/ObjectPool.h"
#include "core/hub/SingletonHub.h"
#include "data/model/Bag.h"
#include "data/model/Model.h"
#include "data/store/DataBase.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "data/tables/stage/StageBonusRewardVODictionary.h"
#include "data/tables/world/ChallengeWorldVODictionary.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "platform/CustomData.h"
#include "platform/SDK.h"
#include "progression/run/NodeTree.h"

namespace KV {
namespace {

constexpr std::int32_t BonusNode = 8;
constexpr std::int32_t ChallengeTag = static_cast<std::int32_t>(BattleType::ChallengeBattle);
// Fail causes written into the current node (the fail panel shows text 940900 + cause).
constexpr std::int32_t CapitulateCause = 1;
constexpr std::int32_t TimeOutCause = 3;
// Life lost over the fight is counted off the camp's record in this many seconds.
constexpr float RecordViewTime = 0.5f;

} // namespace

FieldUnits::Hooks ChallengeBattleManager::FieldHooks() {
    FieldUnits::Hooks hooks = SharedFieldHooks();
    // During a slow-motion flick the scale waits for the flick's end.
    hooks.setTimeScale = [this](float scale) {
        if (view_.flick.isSetTimeFix())
            view_.flick.ScaleAfterFlix(scale);
        else
            engine::Time::setTimeScale(scale);
    };
    return hooks;
}

void ChallengeBattleManager::DefineWinCondition() {
    if (field_.presets.BornEnemyBasePlans().empty()) {
        // No enemy base: the fight is won once no enemy creature stands.
        winCondition_ = [this] {
            if (!isStartFight_) return false;
            for (const auto& [id, unit] : field_.units.ActiveUnits())
                if (unit->Side() == Combater::Enemy && unit->UType() == UnitType::Creature) return false;
            return true;
        };
        return;
    }
    // Every enemy base destroyed: each one takes one off the enemy's life record.
    winCondition_ = [] { return RecordCentre::CheckRecord(RecordType::BattleEnemyHp, ChallengeTag) == 0; };
}

// Only a running fight can be won, and only once: a drag on the deploy field or a
// removal after the end tests nothing.
bool ChallengeBattleManager::WinTest() const { return isStartFight_ && !ended_ && winCondition_ && winCondition_(); }

void ChallengeBattleManager::OnTimeOver() {
    RecordCentre::ConsumeRecord(RecordType::BattleCampHP, field_.units.battleSelDamage(), Tag(), RecordViewTime);
    LoseOrBonusWin(TimeOutCause);
}

void ChallengeBattleManager::LoseOrBonusWin(std::int32_t cause) {
    Node* node = CurNode();
    if (node && node->type == BonusNode) {
        End(true);
        return;
    }
    if (node) node->isFinish = cause;
    End(false);
}

void ChallengeBattleManager::StopFight() {
    isStartFight_ = false;
    EndScreenFlush();
    field_.units.SetGameTimeSpeed(1.f);
    ClearUnitsSetTimesSignals();
    ResetUnitsSetTimesSignals();
    FlashDeployArea();
    SaveBrokenBuildings();
    field_.view.MapObstacleUnSet();
    ClearTemp();
    SetState(BattleManagerMode::Settlement);
}

void ChallengeBattleManager::End(bool isSucceed) {
    // The clock, the last creature's removal, the last enemy base and the camp's death
    // can all end the same fight in one frame: the first one decides it.
    if (ended_) {
        engine::log::Info("BattleManager: the fight has ended already; a second end ({}) is ignored",
                          isSucceed ? "won" : "lost");
        return;
    }
    ended_ = true;
    Model::SaveObject().MapGroup = 0;
    StopFight();
    Services::Get<IFightHud>().CloseFightPages();
    if (auto* cannon = dynamic_cast<KV::Camp*>(Camp())) cannon->HideLine();
    NextTick(isSucceed ? &ChallengeBattleManager::WinProcess : &ChallengeBattleManager::FailProcess, "BattleManager.Outcome");
}

std::string ChallengeBattleManager::StageKey() const {
    const SaveObject& save = Model::SaveObject();
    IBattleModel* battle = Model::Battle();
    const std::int32_t stage = Singleton<ChallengeWorldVODictionary>::Dock().GetWorldInfoById(save.MapID).DefaultStage;
    return std::to_string(stage + (battle ? battle->ToPlayGate() : 1));
}

void ChallengeBattleManager::BuildNodeRewards() {
    Node* node = CurNode();
    rewards_ =
        NodeRewards::Build(node, {[this] { return RebuiltBrokenBuildings(); }, [this] { ClearBrokenBuildings(); }});
    if (node)
        loot_.Submit(rewards_, node->icons);
    else
        loot_.Drop();
}

void ChallengeBattleManager::SaveOutcome() {
    // The fight's outcome and the end of its payment reach the store together: a start
    // after a kill finds either the fight paid and still to be fought, or its outcome
    // with the next fight of the node (a replay) to be paid anew.
    DataBase::SavePoint point("challenge fight end");
    DataBase::SetInt(ChallengeBattle::PaidKey, 0);
    SaveData();
}

void ChallengeBattleManager::WinProcess() {
    Singleton<SDK>::Dock().Custom(CustomData::Level::ChallengeMainKey, CustomData::Level::SuccessCount, StageKey());
    Model::BagObj().Init();
    RefreshView();
    BuildNodeRewards();
    SaveOutcome();
    Services::Get<IBattleResultPage>().OnWin(WhileAlive(&ChallengeBattleManager::WinUIEndCallback));
}

void ChallengeBattleManager::WinUIEndCallback() {
    view_.terrain.UnCombineObject();
    Services::Get<IBattleResultPage>().CloseResultPages();
    // A won challenge fight always opens the reward page, even with nothing on offer:
    // the page then completes the node.
    Node* node = CurNode();
    Services::Get<IBattleRewardPage>().ShowRewards(rewards_, node ? node->icons : std::vector<std::int32_t>{});
    // The run's lives are the map's player bases: the cannon's own hit points stay its
    // own, its shots left carry over to the next node.
    if (Camp()) RecordCentre::SetRecord(RecordType::BattleCampBullet, remainAmmo_, Tag());
}

void ChallengeBattleManager::FailProcess() {
    FightEnd::SetIdle(field_.units, field_.units.enemyWarriors());
    FightEnd::SetIdle(field_.units, field_.units.warriors());
    const std::string stage = StageKey();
    SDK& sdk = Singleton<SDK>::Dock();
    sdk.Custom(CustomData::FailDeploy::MainKey, stage, FightEnd::LineUpText("F", permissions_.PlayerTroop()));
    sdk.Custom(CustomData::Level::ChallengeMainKey, CustomData::Level::ChallengeFailureCount, stage);
    // A lost node keeps its offers (the repair offer among them) for the replay choices.
    BuildNodeRewards();
    SaveOutcome();
    Services::Get<IBattleResultPage>().OnFail(WhileAlive(&ChallengeBattleManager::FailFallBack));
}

void ChallengeBattleManager::FailFallBack() { view_.terrain.UnCombineObject(); }

void ChallengeBattleManager::Capitulate() {
    if (ended_) return;
    ended_ = true;
    if (Node* node = CurNode()) node->isFinish = CapitulateCause;
    StopFight();
    Services::Get<IFightHud>().CloseFightPages();
    FightEnd::SetIdle(field_.units, field_.units.enemyWarriors());
    FightEnd::SetIdle(field_.units, field_.units.warriors());
    view_.terrain.UnCombineObject();
}

} // namespace KV
