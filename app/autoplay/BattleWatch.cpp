/*
 * Turns service callbacks and per-frame polling into one result line per battle. Wrappers around
 * the HUD and the result page forward their calls and raise flags here; Step reads those flags
 * with the battle manager's state and moves from deployment to fight to end. Losses come from
 * comparing the player's units between successive steps. The node id stored at deployment is used
 * again at the end, so the cause and the save point are looked up for the battle that deployed.
 */
#include "app/autoplay/BattleWatch.h"

#include <fmt/format.h>

#include <utility>

#include "contracts/IBattleManager.h"
#include "contracts/IBattleModel.h"
#include "contracts/IBattleResultPage.h"
#include "contracts/IFightHud.h"
#include "contracts/Services.h"
#include "core/hub/SingletonHub.h"
#include "data/model/Model.h"
#include "data/store/SaveObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "progression/run/NodeTree.h"

namespace KV {
namespace {

const char* PhaseName(NodePhaseType phase) {
    switch (phase) {
    case NodePhaseType::Wait: return "waiting";
    case NodePhaseType::Forbid: return "closed";
    case NodePhaseType::Optional: return "open";
    case NodePhaseType::Prepare: return "in play";
    case NodePhaseType::Reward: return "rewards offered";
    case NodePhaseType::Finish: return "finished";
    }
    // Reached only by a value outside the cases above.
    return "?";
}

IBattleManager* Manager() {
    IBattleModel* battle = Model::Battle();
    return battle ? battle->Manager() : nullptr;
}

} // namespace

// The battle's HUD as the screens show it, the deployment also told to the watch.
class BattleWatch::WatchedHud final : public IFightHud {
public:
    WatchedHud(std::unique_ptr<IFightHud> inner, BattleWatch& watch) : inner_(std::move(inner)), watch_(watch) {}
    // Leaves the wrapper without its inner HUD, and the forwarding calls do not check for that, so
    // it must be replaced right after.
    std::unique_ptr<IFightHud> Release() { return std::move(inner_); }

    void OnDeploy() override {
        // The screen handles the deployment first; Begin then reads the model as that call left
        // it.
        inner_->OnDeploy();
        watch_.Begin();
    }
    void SetTimeCount(std::int32_t remain) override { inner_->SetTimeCount(remain); }
    void CloseFightPages() override { inner_->CloseFightPages(); }
    void ShowCampHp(std::int32_t life) override { inner_->ShowCampHp(life); }
    void ShowAccelerate() override { inner_->ShowAccelerate(); }
    void ShowTreasureLoot(std::int32_t type, std::int32_t count, const glm::vec3& position) override {
        inner_->ShowTreasureLoot(type, count, position);
    }
    void ShowTip(std::int32_t textId) override { inner_->ShowTip(textId); }

private:
    std::unique_ptr<IFightHud> inner_;
    BattleWatch& watch_;
};

// The result page as the screens show it, the win and fail panels also told to the watch.
class BattleWatch::WatchedResultPage final : public IBattleResultPage {
public:
    WatchedResultPage(std::unique_ptr<IBattleResultPage> inner, BattleWatch& watch)
        : inner_(std::move(inner)), watch_(watch) {}
    std::unique_ptr<IBattleResultPage> Release() { return std::move(inner_); }

    void OnBattleUI() override { inner_->OnBattleUI(); }
    void OnWin(Action callback) override {
        // Only flags are set here. The model is read later, from Step, so nothing is reported
        // inside the game's own callback.
        inner_->OnWin(std::move(callback));
        watch_.ended_ = true;
        watch_.won_ = true;
    }
    void OnFail(Action callback) override {
        inner_->OnFail(std::move(callback));
        watch_.ended_ = true;
        watch_.won_ = false;
    }
    void CloseResultPages() override { inner_->CloseResultPages(); }

private:
    std::unique_ptr<IBattleResultPage> inner_;
    BattleWatch& watch_;
};

BattleWatch::BattleWatch() {
    // The screens' services the fight reaches at its turns: the deployment, the win and
    // fail panels. The screens still do what they do.
    if (Services::Installed<IFightHud>()) {
        // The wrapper takes ownership of the installed service, and the raw pointer is kept to
        // reach the wrapper and recognise it again in the destructor.
        auto hud = std::make_unique<WatchedHud>(Services::Take<IFightHud>(), *this);
        hud_ = hud.get();
        Services::Install<IFightHud>(std::move(hud));
    }
    if (Services::Installed<IBattleResultPage>()) {
        auto page = std::make_unique<WatchedResultPage>(Services::Take<IBattleResultPage>(), *this);
        resultPage_ = page.get();
        Services::Install<IBattleResultPage>(std::move(page));
    }
}

BattleWatch::~BattleWatch() {
    // Only while the services object still holds the wrappers (a fresh hub has new ones).
    if (!SingletonHub::Instance().Find<Services>()) return;
    // The address check leaves a HUD installed later by someone else in place. The inner HUD is
    // moved out before Install runs, so replacing the wrapper does not take it along.
    if (hud_ && Services::Installed<IFightHud>() && &Services::Get<IFightHud>() == hud_)
        Services::Install<IFightHud>(hud_->Release());
    if (resultPage_ && Services::Installed<IBattleResultPage>() && &Services::Get<IBattleResultPage>() == resultPage_)
        Services::Install<IBattleResultPage>(resultPage_->Release());
}

void BattleWatch::Begin() {
    IBattleModel* battle = Model::Battle();
    // Without a model, tree or current node the id stays 0, and the battle is still followed.
    const Node* node = battle && battle->Tree() ? battle->Tree()->GetCurNode() : nullptr;
    deployed_ = true;
    fighting_ = false;
    ended_ = false;
    endSeen_ = false;
    won_ = false;
    unitsLost_ = 0;
    creaturesLeft_ = 0;
    heroLeft_ = false;
    // An empty roster makes the first count of the fight a baseline, with no losses in it.
    playerUnits_.clear();
    // World and gate are copied now, so Stage keeps naming this battle even if the model moves on.
    mapId_ = Model::SaveObject().MapID;
    gate_ = battle ? battle->ToPlayGate() : 0;
    nodeId_ = node ? node->nodeId : 0;
    engine::log::Info("AutoPlayer: battle {} (node {}) deploys", Stage(), nodeId_);
}

std::optional<BattleWatch::Result> BattleWatch::Step() {
    if (!deployed_) return std::nullopt;
    const float now = engine::Time::time();
    IBattleManager* manager = Manager();
    // Until the manager reports the fight as started, nothing is counted. An end flagged before
    // that skips this block and goes straight to the closing steps.
    if (!fighting_ && !ended_) {
        if (manager && manager->IsStartFight()) {
            fighting_ = true;
            fightStart_ = now;
            CountLosses();
        }
        return std::nullopt;
    }
    if (fighting_) {
        // Counting comes before the end check because the step that first sees the end must still
        // add the units that fell with it.
        CountLosses();
        if (!ended_) return std::nullopt;
    }
    if (!endSeen_) {
        // The fail path writes its save point right after its panel, so one step
        // later both paths have saved.
        endSeen_ = true;
        // A battle that ended with no fight seen gets equal start and end times, so its duration
        // reads 0.0 s.
        if (!fighting_) fightStart_ = now;
        // Clearing this stops further counting, so the losses added from the cause are added once.
        fighting_ = false;
        fightEnd_ = now;
        return std::nullopt;
    }
    return Finish();
}

void BattleWatch::CountLosses() {
    IBattleManager* manager = Manager();
    if (!manager) return;
    // The player's units found in this step, by id, with true for a creature.
    std::map<std::uint64_t, bool> now;
    const bool fighting = manager->IsStartFight();
    for (const auto& [id, unit] : manager->ActiveUnits())
        if (unit && unit->Side() == Combater::Player) now[id] = unit->UType() == UnitType::Creature;
    if (fighting) {
        // A unit known from the last step and absent now has fallen: with 1, 2 and 3 before and 1
        // and 3 now, one loss is added. New ids add nothing, and a unit that came and went between
        // two steps is not noticed.
        for (const auto& [id, creature] : playerUnits_)
            if (!now.contains(id)) ++unitsLost_;
        // Who still stands: the end clears the field in the frame it happens.
        creaturesLeft_ = 0;
        for (const auto& [id, creature] : now) creaturesLeft_ += creature ? 1 : 0;
        const std::uint64_t hero = manager->HeroInstanceID();
        // An id of 0 means there is no hero to look for.
        heroLeft_ = hero != 0 && now.contains(hero);
    } else if (ended_) {
        // The end clears the field in the frame it happens: what fell in that frame is
        // known from the cause. No player creature left: every creature seen fell; the
        // main camp destroyed: the camp fell.
        const IBattleModel* battle = Model::Battle();
        const Node* node = battle && battle->Tree() ? battle->Tree()->GetNode(nodeId_) : nullptr;
        const std::int32_t cause = node ? node->isFinish : 0;
        // The roster still holds the last step of the fight: with three creatures and two other
        // units in it, three losses are added.
        if (cause == 5)
            for (const auto& [id, creature] : playerUnits_)
                if (creature) ++unitsLost_;
        if (cause == 2) ++unitsLost_;
    }
    // Replaced only after the comparisons above, which need the previous roster.
    playerUnits_ = std::move(now);
}

std::string BattleWatch::LossCause() const {
    const IBattleModel* battle = Model::Battle();
    const NodeTree* tree = battle ? battle->Tree() : nullptr;
    const Node* node = tree ? tree->GetNode(nodeId_) : nullptr;
    const std::int32_t cause = node ? node->isFinish : 0;
    switch (cause) {
        case 1: return "given up";
        case 2: return "base";
        case 3:
            // The hero is counted among the creatures, so one left with the hero standing means
            // nobody else. One left without the hero reads "1 creature left", and none reads "0
            // creatures left".
            if (creaturesLeft_ == 1 && heroLeft_) return "time; the hero alone";
            return fmt::format("time; {} creature{} left", creaturesLeft_, creaturesLeft_ == 1 ? "" : "s");
        case 5: return "no creature";
        // A node that can no longer be found also ends here, as "cause 0".
        default: return fmt::format("cause {}", cause);
    }
}

// World 3 with gate 2 gives "3-2"; a world of 0 gives "-".
std::string BattleWatch::Stage() const { return mapId_ ? fmt::format("{}-{}", mapId_, gate_) : std::string("-"); }

std::string BattleWatch::SavePoint() const {
    const SaveObject& save = Model::SaveObject();
    const IBattleModel* battle = Model::Battle();
    const NodeTree* tree = battle ? battle->Tree() : nullptr;
    const Node* node = tree ? tree->GetNode(nodeId_) : nullptr;
    return fmt::format("world {} level {} node {} {}", save.MapID, save.Level, nodeId_,
                       node ? PhaseName(node->nodePhase) : "gone");
}

BattleWatch::Result BattleWatch::Finish() {
    const IBattleModel* battle = Model::Battle();
    const NodeTree* tree = battle ? battle->Tree() : nullptr;
    Result result;
    result.stage = Stage();
    result.won = won_;
    result.world = mapId_;
    // True only while the tree's current node is still the one this battle was fought on; if the
    // tree has moved on, this stays false.
    result.lastNode = tree && tree->GetCurNode() && tree->GetCurNode()->nodeId == nodeId_ && tree->IsInLastNode();
    // A win might read "battle 3-2: won in 41.5 s, 1 unit lost, save point: world 3 level 5 node 7
    // finished". A loss adds its cause in brackets after the time.
    result.line =
        fmt::format("battle {}: {} in {:.1f} s{}, {} unit{} lost, save point: {}", result.stage, won_ ? "won" : "lost",
                    fightEnd_ - fightStart_, won_ ? std::string() : " (" + LossCause() + ")", unitsLost_,
                    unitsLost_ == 1 ? "" : "s", SavePoint());
    engine::log::Info("AutoPlayer: {}", result.line);
    // Step returns nothing from here until the next deployment calls Begin. World and gate are
    // kept, so Stage still names this battle.
    deployed_ = false;
    ended_ = false;
    endSeen_ = false;
    return result;
}

std::optional<std::string> BattleWatch::Unfinished() const {
    if (!deployed_) return std::nullopt;
    return fmt::format("battle {}: unfinished ({}) when the run ended", Stage(),
                       fighting_ ? "during the fight" : "during deployment");
}

} // namespace KV
