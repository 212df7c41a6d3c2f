#include "app/autoplay/AutoPlayer.h"

#include <fmt/format.h>

#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "contracts/IBattleController.h"
#include "contracts/IBattleManager.h"
#include "contracts/IBattleModel.h"
#include "core/define/Define.h"
#include "core/hub/FlowProcess.h"
#include "core/hub/SingletonHub.h"
#include "data/model/Model.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "progression/run/NodeTree.h"
#include "ui/battle/run/UICraftsman.h"
#include "ui/battle/run/UINodeTreeSingleLineProceed.h"
#include "ui/framework/trigger/UIBaseTrigger.h"

namespace KV {
namespace {

// Node types the assign panel starts as a fight: battle, elite, boss, bonus stage.
bool IsFightNode(const Node& node) {
    return node.type == 1 || node.type == 2 || node.type == 7 || node.type == 8;
}

const char* PhaseName(NodePhaseType phase) {
    switch (phase) {
    case NodePhaseType::Wait: return "waiting";
    case NodePhaseType::Forbid: return "closed";
    case NodePhaseType::Optional: return "open";
    case NodePhaseType::Prepare: return "in play";
    case NodePhaseType::Reward: return "rewards offered";
    case NodePhaseType::Finish: return "finished";
    }
    return "?";
}

// A run never holds more nodes than this in a row that autoplay passes over.
constexpr int MaxSkippedNodes = 64;

// A player's tap on a page control: what its trigger runs for a click.
void Tap(UIBaseTrigger* trigger) {
    if (!trigger) return;
    engine::GameObject* go = &trigger->gameObject();
    trigger->onClick.Invoke(go);
    trigger->onSilenceClick.Invoke(go);
}

} // namespace

AutoPlayer::AutoPlayer(Report report) : report_(std::move(report)) {
    // The screens' links the fight reaches at its turns: the deploy page's stage, the
    // win and fail panels. Whatever the screens put there still runs.
    BattleScreens& screens = Singleton<BattleScreens>::Dock();
    previousOnDeploy_ = screens.OnDeploy;
    previousOnWin_ = screens.OnWin;
    previousOnFail_ = screens.OnFail;
    screens.OnDeploy = [this] {
        BattleScreens::Run(previousOnDeploy_);
        deployed_ = true;
    };
    screens.OnWin = [this](BattleScreens::Action callback) {
        if (previousOnWin_) previousOnWin_(callback);
        ended_ = true;
        won_ = true;
    };
    screens.OnFail = [this](BattleScreens::Action callback) {
        if (previousOnFail_) previousOnFail_(callback);
        ended_ = true;
        won_ = false;
    };
}

AutoPlayer::~AutoPlayer() {
    if (BattleScreens* screens = SingletonHub::Instance().Find<BattleScreens>()) {
        screens->OnDeploy = std::move(previousOnDeploy_);
        screens->OnWin = std::move(previousOnWin_);
        screens->OnFail = std::move(previousOnFail_);
    }
}

void AutoPlayer::Step() {
    if (phase_ == Phase::Done) return;
    IBattleModel* battle = Model::Battle();
    IBattleManager* manager = battle ? battle->Manager() : nullptr;
    const float now = engine::Time::time();
    switch (phase_) {
    case Phase::WaitBattle:
        // The battle flow has set the battle up and the manager stands by at the node map.
        if (!FlowProcess::IsIn(GameState::BattleFlow) || !manager || manager->State() != BattleManagerMode::Default)
            return;
        if (TapRunPages(*battle)) return;
        StartNode(*battle);
        return;
    case Phase::Deploying:
        if (!manager) return;
        if (deployed_) {
            // The bench is drawn when the controller enters its deploy mode, right after.
            phase_ = Phase::Deployed;
            phaseStart_ = now;
        }
        return;
    case Phase::Deployed:
        if (!manager) return;
        PressStart(*battle, *manager);
        phase_ = Phase::Starting;
        phaseStart_ = now;
        return;
    case Phase::Starting:
        if (!manager) return;
        if (manager->IsStartFight()) {
            phase_ = Phase::Fighting;
            fightStart_ = now;
            CountLosses(*manager);
            return;
        }
        if (ended_) {
            fightStart_ = fightEnd_ = now;
            phase_ = Phase::Ended;
            return;
        }
        if (now - lastPress_ >= PressInterval && now - phaseStart_ < StartWait) {
            // The start was refused (the bench still held a troop the deploy resource
            // could not pay for yet, or the stars still covered a call): the bench and
            // the call again, then the start again, once the controller has not taken it.
            IBattleController* controller = battle->Controller();
            if (controller && controller->GetControllerMode() != ControllerMode::Playing) PressStart(*battle, *manager);
            return;
        }
        if (!startForced_ && now - phaseStart_ >= StartWait && manager->State() == BattleManagerMode::Playing) {
            // The HUD's start did not reach the fight (nothing placed, or no controller in
            // this build): the fight starts as the controller's play view starts it.
            engine::log::Info("AutoPlayer: the start did not reach the fight; starting it as the play view does");
            manager->StartFight();
            startForced_ = true;
        }
        return;
    case Phase::Fighting:
        if (!ended_) {
            if (manager) CountLosses(*manager);
            return;
        }
        fightEnd_ = now;
        phase_ = Phase::Ended;
        if (manager) CountLosses(*manager);
        return;
    case Phase::Ended:
        // The fail path writes its save point right after its panel: one step later both
        // paths have saved.
        Finish();
        return;
    case Phase::Done: return;
    }
}

bool AutoPlayer::TapRunPages(IBattleModel& battle) {
    if (auto* craftsman = WQUIPage::GetPage<UICraftsman>(); craftsman && craftsman->isActivated) {
        // The craftsman's repair; the page completes the node and shows the run map again.
        if (!craftsman->chosen()) {
            engine::log::Info("AutoPlayer: the craftsman repairs the camp");
            Tap(craftsman->Trigger(E_UITrigger::Content_RecoveryHP_Content_UICraftsman));
        }
        return true;
    }
    auto* map = WQUIPage::GetPage<UINodeTreeSingleLineProceed>();
    if (!map || !map->isActivated || !map->BGImage) return false;
    if (map->isStartedNode) return true;
    // The run map has settled its current node: its start is a tap on the backdrop.
    const Node* node = battle.Tree() ? battle.Tree()->GetCurNode() : nullptr;
    if (node && node->nodePhase == NodePhaseType::Reward) {
        // Its rewards were offered: taken as the reward page's default clear takes them,
        // then back to the run map for the next node.
        engine::log::Info("AutoPlayer: node {} had its rewards offered; completed", node->nodeId);
        battle.SetCurNodeComplete();
        if (Model::Battle() == &battle && battle.Manager()) battle.StandBy();
        return true;
    }
    if (node && IsFightNode(*node)) {
        mapId_ = Model::SaveObject().MapID;
        gate_ = battle.ToPlayGate();
        nodeId_ = node->nodeId;
        engine::log::Info("AutoPlayer: node {} (type {}) of world {} level {}: the run map's start", node->nodeId,
                          node->type, mapId_, Model::SaveObject().Level);
        phase_ = Phase::Deploying;
        phaseStart_ = engine::Time::time();
    } else if (++nodesSkipped_ > MaxSkippedNodes) {
        return false;
    } else if (node) {
        engine::log::Info("AutoPlayer: node {} of type {} has no fight; started on the run map", node->nodeId,
                          node->type);
    }
    Tap(UIBaseTrigger::Get(&map->BGImage->gameObject()));
    return true;
}

void AutoPlayer::StartNode(IBattleModel& battle) {
    NodeTree* tree = battle.Tree();
    IBattleManager* manager = battle.Manager();
    if (!tree || !manager) return;
    SaveObject& save = Model::SaveObject();
    // The run map's choice: the first node of a fresh tree, the next one after a
    // finished node; a node whose rewards were offered is taken as the reward page's
    // default clear takes it.
    for (;;) {
        Node* node = tree->GetCurNode();
        if (!node) {
            tree->SelectFirstNode();
        } else if (node->nodePhase == NodePhaseType::Reward) {
            engine::log::Info("AutoPlayer: node {}'s offered rewards are passed over; the run goes on", node->nodeId);
            battle.SetCurNodeComplete();
            continue;
        } else if (node->nodePhase == NodePhaseType::Finish) {
            if (tree->IsInLastNode()) break;
            tree->SelectNextNode();
        }
        node = tree->GetCurNode();
        if (!node || IsFightNode(*node) || ++nodesSkipped_ > MaxSkippedNodes) break;
        // A stop without a fight (craftsman, shop, terrain, box): its page is left at once.
        engine::log::Info("AutoPlayer: node {} of type {} has no fight; passed over", node->nodeId, node->type);
        battle.SetCurNodeComplete();
    }
    Node* node = tree->GetCurNode();
    if (!node || !IsFightNode(*node)) {
        report_(fmt::format("battle world {}: no fight left to play in this run", save.MapID));
        phase_ = Phase::Done;
        return;
    }
    if (node->isFinish > 0) {
        // The saved fight was lost: the result page's replay of the same map.
        engine::log::Info("AutoPlayer: node {} was lost (cause {}); replayed", node->nodeId, node->isFinish);
        node->RecoverPlayResult();
        manager->isRePlay(true);
        manager->RecoverBattle();
    }
    // The run map's node start.
    if (manager->isRePlay()) save.MapGroup = -1;
    else if (save.MapGroup == 0 && node->nodePhase == NodePhaseType::Prepare) save.MapGroup = node->mapGroup;
    save.MapBirthArea = node->mapBirthArea;
    mapId_ = save.MapID;
    gate_ = battle.ToPlayGate();
    nodeId_ = node->nodeId;
    engine::log::Info("AutoPlayer: node {} (type {}) of world {} level {}: to deployment", node->nodeId, node->type,
                      save.MapID, save.Level);
    // The assign panel: opened, then its go action.
    battle.Set();
    battle.Deploy();
    battle.UnSet();
    phase_ = Phase::Deploying;
    phaseStart_ = engine::Time::time();
}

void AutoPlayer::PressStart(IBattleModel& battle, IBattleManager& manager) {
    if (IBattleController* controller = battle.Controller()) {
        const int placed = PlaceBenchTroops(*controller, manager);
        if (placed > 0) engine::log::Info("AutoPlayer: {} troop(s) placed from the bench", placed);
    }
    if (IBattleController* controller = battle.Controller()) {
        if (CallTroop(*controller, manager)) {
            const int placed = PlaceBenchTroops(*controller, manager);
            if (placed > 0) engine::log::Info("AutoPlayer: {} troop(s) placed from the bench", placed);
        }
    }
    // The HUD's start button.
    battle.Start();
    lastPress_ = engine::Time::time();
}

int AutoPlayer::PlaceBenchTroops(IBattleController& controller, IBattleManager& manager) {
    IBattleController::CachedDataMap* bench = controller.DeployCachedDataDic();
    if (!bench || bench->size() == 0) return 0;
    std::vector<std::pair<std::int32_t, std::string>> troops;
    for (const auto& entry : *bench)
        if (entry.second && entry.second->Key >= 1) troops.emplace_back(entry.second->Key, entry.second->Value);
    if (troops.empty()) return 0;
    std::deque<IBattleManager::Cell> cells = manager.GetNewSetList(static_cast<std::int32_t>(troops.size()), nullptr);
    int placed = 0;
    for (const auto& [unitId, saveText] : troops) {
        if (cells.empty()) break;
        const IBattleManager::Cell cell = cells.front();
        cells.pop_front();
        const glm::vec3 position = manager.LocationPosition(cell.x, cell.y);
        controller.SelectTroopIdToSet(unitId);
        controller.ShowSelectToSet(position, ControllerShowUnitFor::Set, saveText);
        if (controller.SetSelectTroop(position, true, saveText)) ++placed;
    }
    return placed;
}

bool AutoPlayer::CallTroop(IBattleController& controller, IBattleManager& manager) {
    const std::int32_t cost = Define::Setting::DefaultCallTroopCost;
    if (!manager.RequestUnitSetPermission(0) || !controller.InFinishTempBattleStar(cost)) return false;
    IBattleController::CallUnitList* offer = controller.DeployCallUnitsCached();
    if (!offer) return false;
    const IBattleModel* battle = Model::Battle();
    const std::int32_t tag = static_cast<std::int32_t>(battle ? battle->BattleType() : BattleType::NormalBattle);
    const std::int32_t qi = RecordCentre::CheckRecord(RecordType::BattleQi, tag);
    for (const auto& item : *offer) {
        // A free offer is an advertisement call; the paid ones cost battle stars.
        if (!item || item->Value < 0) continue;
        const std::int32_t unitId = item->Key;
        if (manager.QueryUnitSetCost(unitId) > qi) continue;
        controller.ChangeTempBattleStar(-cost);
        std::deque<IBattleManager::Cell> cells = manager.GetNewSetList(1, nullptr);
        bool placed = false;
        if (!cells.empty()) {
            const IBattleManager::Cell cell = cells.front();
            const glm::vec3 position = manager.LocationPosition(cell.x, cell.y);
            controller.SelectTroopIdToSet(unitId);
            controller.ShowSelectToSet(position, ControllerShowUnitFor::Set, std::string());
            if (auto units = controller.SetSelectTroop(position, true, std::string()); units && !units->empty()) {
                manager.AddTroopSetPos(units->front(), cell.x, cell.y);
                placed = true;
            }
        }
        if (!placed) controller.PushNewCacheUnit(unitId, true);
        controller.RefreshCallUnitCached();
        engine::log::Info("AutoPlayer: troop {} called for {} battle stars{}", unitId, cost,
                          placed ? "" : " onto the bench");
        return true;
    }
    return false;
}

void AutoPlayer::CountLosses(IBattleManager& manager) {
    std::map<std::uint64_t, bool> now;
    const bool fighting = manager.IsStartFight();
    for (const auto& [id, unit] : manager.ActiveUnits())
        if (unit && unit->Side() == Combater::Player) now[id] = unit->UType() == UnitType::Creature;
    if (fighting) {
        for (const auto& [id, creature] : playerUnits_)
            if (!now.contains(id)) ++unitsLost_;
    } else if (ended_) {
        // The end clears the field in the frame it happens: what fell in that frame is
        // known from the cause. No player creature left: every creature seen fell; the
        // main camp destroyed: the camp fell.
        const IBattleModel* battle = Model::Battle();
        const Node* node = battle && battle->Tree() ? battle->Tree()->GetNode(nodeId_) : nullptr;
        const std::int32_t cause = node ? node->isFinish : 0;
        if (cause == 5)
            for (const auto& [id, creature] : playerUnits_)
                if (creature) ++unitsLost_;
        if (cause == 2) ++unitsLost_;
    }
    playerUnits_ = std::move(now);
}

std::string AutoPlayer::Stage() const { return fmt::format("{}-{}", mapId_, gate_); }

std::string AutoPlayer::SavePoint() const {
    const SaveObject& save = Model::SaveObject();
    const IBattleModel* battle = Model::Battle();
    const NodeTree* tree = battle ? battle->Tree() : nullptr;
    const Node* node = tree ? tree->GetNode(nodeId_) : nullptr;
    return fmt::format("world {} level {} node {} {}", save.MapID, save.Level, nodeId_,
                       node ? PhaseName(node->nodePhase) : "gone");
}

void AutoPlayer::Finish() {
    const float seconds = fightEnd_ - fightStart_;
    const std::string line = fmt::format("battle {}: {} in {:.1f} s, {} unit{} lost, save point: {}", Stage(),
                                         won_ ? "won" : "lost", seconds, unitsLost_, unitsLost_ == 1 ? "" : "s",
                                         SavePoint());
    engine::log::Info("AutoPlayer: {}", line);
    report_(line);
    phase_ = Phase::Done;
}

void AutoPlayer::ReportUnfinished() {
    if (phase_ == Phase::Done) return;
    const char* where = phase_ == Phase::WaitBattle ? "before the battle"
                        : phase_ == Phase::Fighting ? "during the fight"
                                                    : "during deployment";
    report_(fmt::format("battle {}: unfinished ({}) when the run ended", mapId_ ? Stage() : std::string("-"), where));
}

} // namespace KV
