/*
 * Loads the first scene, fills the loading bar and picks the next flow. OnEnter starts the load,
 * OnSceneLoaded starts the ramp, and the ramp's end calls Decide, which calls itself again each
 * frame until the store is open and the tables have settled. A failed table sets stopped_, which
 * ends that chain without a jump. Both timers share the handle progress_, so the first must end
 * before the second starts.
 */
#include "app/flows/InitProcess.h"

#include <algorithm>

#include "app/flows/BattleProcess.h"
#include "app/flows/FlowHost.h"
#include "app/flows/LobbyProcess.h"
#include "contracts/IBattleModel.h"
#include "core/define/Define.h"
#include "core/hub/FlowProcess.h"
#include "core/hub/KVSceneLoader.h"
#include "core/hub/LoadingPage.h"
#include "data/store/DataBase.h"
#include "data/model/Model.h"
#include "data/store/SaveObject.h"
#include "data/tables/ConfigSystem.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace KV {

void InitProcess::OnEnter() {
    engine::log::Info("InitProcess: loading scene \"{}\"", SceneName);
    std::weak_ptr<char> alive = life_;
    load_ = Singleton<KVSceneLoader>::Dock().LoadAsync(SceneName, [this, alive] {
        if (!alive.expired()) OnSceneLoaded();
    });
    // Every frame while the scene loads: the overlay follows the load. The progress
    // line is written once, not every frame.
    sceneLineWritten_ = false;
    sceneProgress_ = 0.f;
    // The timer lasts at most SceneProgressTime. A longer load still finishes through its own
    // callback, but the bar no longer follows it.
    qo_Timer::In(
        SceneProgressTime,
        qo_Timer::Callback([this, alive] {
            if (alive.expired()) return;
            if (!sceneLineWritten_) {
                sceneLineWritten_ = true;
                engine::log::Debug("InitProcess: the scene is loading");
            }
            if (load_) {
                sceneProgress_ = load_->progress();
                LoadingPage::SetProgress(sceneProgress_);
            }
        }, "InitProcess.SceneProgress"),
        qo_Timer::Callback{}, &progress_);
}

void InitProcess::OnSceneLoaded() {
    // Left running, the first timer would go on writing the load's progress over the ramp's.
    if (progress_.Active()) progress_.Cancel();
    engine::log::Info("InitProcess: scene \"{}\" loaded", SceneName);
    Model::CameraReset();
    rampStart_ = engine::Time::time();
    // The ramp goes on from where the scene load left the bar, so the bar only grows.
    rampFrom_ = std::clamp(sceneProgress_, 0.f, 1.f);
    std::weak_ptr<char> alive = life_;
    qo_Timer::In(
        RampTime,
        qo_Timer::Callback([this, alive] {
            if (alive.expired()) return;
            // If the load left the bar at 0.4, then 0.75 s into the 1.5 s ramp t is 0.5 and the
            // bar shows 0.4 + 0.6 * 0.5 = 0.7.
            const float t = std::clamp((engine::Time::time() - rampStart_) / RampTime, 0.f, 1.f);
            LoadingPage::SetProgress(rampFrom_ + (1.f - rampFrom_) * t);
        }, "InitProcess.Ramp"),
        qo_Timer::Callback([this, alive] {
            if (!alive.expired()) Decide();
        }, "InitProcess.Decide"),
        &progress_);
}

// False has two meanings: still waiting, or stopped by a failed table. The caller tells them apart
// by stopped_.
bool InitProcess::ReadyToDecide() {
    DataBase* db = SingletonHub::Instance().Find<DataBase>();
    bool storeOpen = db && db->IsConnected();
    ConfigSystem::TablesReport tables = ConfigSystem::Tables();
    if (storeOpen && tables.Settled()) {
        engine::log::Info("InitProcess: store open, {} tables loaded, {} failed", tables.loaded.size(),
                          tables.failed.size());
        // One failed table is enough to stop the start, and TablesChecked is then not told.
        if (!tables.failed.empty()) {
            StopForTables(tables.failed);
            return false;
        }
        FlowHost::Get().TablesChecked();
        return true;
    }
    // Decide asks every frame, so the wait is logged only the first time. With the store closed
    // and tables A and B loading, the line ends "waiting for the store and the tables A, B".
    if (!waitReported_) {
        waitReported_ = true;
        std::string waiting;
        for (const std::string& t : tables.loading) waiting += (waiting.empty() ? "" : ", ") + t;
        engine::log::Info("InitProcess: waiting for {}{}{}", storeOpen ? "" : "the store",
                          !storeOpen && !waiting.empty() ? " and " : "", waiting.empty() ? "" : "the tables " + waiting);
    }
    return false;
}

// With default ids 3 and 5, where 5 is a hero, the text is "3_5_5"; with no hero among them it is
// "3_5_-1".
std::string InitProcess::DefaultLineUp() {
    UnitVODictionary& units = Singleton<UnitVODictionary>::Dock();
    std::string text;
    std::int32_t hero = -1;
    for (std::int32_t id : Define::Setting::DefaultDeployMilitary) {
        text += std::to_string(id) + "_";
        UnitVO vo = units.GetUnitVOByID(id);
        if (vo.ID != 0 && vo.isHeroCreatureUnitVO()) hero = id;
    }
    return text + std::to_string(hero);
}

void InitProcess::StopForTables(const std::vector<std::string>& failed) {
    stopped_ = true;
    for (const std::string& failure : failed) engine::log::Error("InitProcess: table failed to load: {}", failure);
    const std::string reason = std::to_string(failed.size()) + " configuration table(s) failed to load";
    FlowHost::Get().StopStart(reason);
}

void InitProcess::Decide() {
    if (stopped_) return;
    if (!ReadyToDecide()) {
        if (stopped_) return;
        std::weak_ptr<char> alive = life_;
        // Retrying on the next frame rather than in a loop lets the frames run on while the tables
        // load.
        qo_Timer::NextFrameExecute(qo_Timer::Callback([this, alive] {
            if (!alive.expired()) Decide();
        }, "InitProcess.Decide"));
        return;
    }
    FlowHost::Get().ActivateEquipSystem();
    // A missing counter reads as 0 and so counts as a first entry. Nothing here sets it, so later
    // starts also take the battle path until it is set elsewhere.
    const std::int32_t firstEnter = DataBase::GetInt(FirstEnterKey, 0);
    IBattleModel* battle = Model::Battle();
    if (firstEnter != 0) {
        engine::log::Info("InitProcess: \"{}\" is {}: to the lobby", FirstEnterKey, firstEnter);
        if (battle) battle->AnalysePreDeployTroop();
        FlowProcess::Jump<LobbyProcess>();
        return;
    }
    SaveObject& save = Model::SaveObject();
    // Both must be empty for a new run. A saved line-up or node tree alone is enough to continue
    // the saved one.
    if (save.PreSetDeployTroops.empty() && save.NodeTree.empty()) {
        save.AppVersion = Model::AppVersionID();
        save.PreSetDeployTroops = DefaultLineUp();
        engine::log::Info("InitProcess: first run: default line-up \"{}\", new normal battle world",
                          save.PreSetDeployTroops);
        Model::StartNewBattleWorld(BattleType::NormalBattle);
    } else {
        engine::log::Info("InitProcess: \"{}\" is 0 with a saved run: continuing the normal battle world", FirstEnterKey);
        if (battle) battle->AnalysePreDeployTroop();
        Model::ContinuePlayBattleWorld(BattleType::NormalBattle);
    }
    // The world is started or continued before the jump, because BattleProcess::OnEnter reads the
    // save's MapID and the model's battle type.
    FlowProcess::Jump<BattleProcess>();
}

} // namespace KV
