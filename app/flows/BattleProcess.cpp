/*
 * Takes one battle from the loading overlay to its teardown. OnEnter settles the theme and music
 * and a frame later starts the resource load; that load's callback, OnSetLoaded, starts the music
 * and the scene load, whose callback, OnSceneLoaded, initialises the battle. The battle model is
 * looked up afresh at each stage, and massifType_ and music_ stand in when there is none.
 */
#include "app/flows/BattleProcess.h"

#include "app/flows/FlowHost.h"
#include "battle/combat/CombatBattle.h"
#include "battle/map/UnitTileMapManager.h"
#include "contracts/IBattleManager.h"
#include "contracts/IBattleModel.h"
#include "core/hub/KVSceneLoader.h"
#include "core/hub/LoadingPage.h"
#include "core/hub/Source.h"
#include "core/hub/qo_Timer.h"
#include "core/media/AudioSystem.h"
#include "core/media/GOPool.h"
#include "data/model/Model.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "data/tables/map/MapVODictionary.h"
#include "data/tables/world/ChallengeWorldVODictionary.h"
#include "data/tables/world/WorldVODictionary.h"
#include "engine/core/Log.h"

namespace KV {

IBattleModel* BattleProcess::CurrentBattle() { return Model::Battle(); }

void BattleProcess::OnEnter() {
    engine::log::Info("BattleProcess: entered");
    LoadingPage::InitShow(Singleton<LanguageVODictionary>::Dock().GetLanguageByTextID(LoadingTextID));

    IBattleModel* battle = CurrentBattle();
    const std::int32_t mapId = Model::SaveObject().MapID;
    const MapVO* map = Singleton<MapVODictionary>::Dock().GetMapVOByWorldID(mapId);
    if (!map) engine::log::Error("BattleProcess: no map record for world {}; theme 0", mapId);
    const std::int32_t theme = map ? map->Theme : 0;
    // Without a battle model the run counts as a normal battle, so the music comes from the normal
    // world table.
    const bool challenge = battle && battle->BattleType() != BattleType::NormalBattle;
    music_ = challenge ? Singleton<ChallengeWorldVODictionary>::Dock().GetWorldInfoById(mapId).Music
                       : Singleton<WorldVODictionary>::Dock().GetWorldInfoById(mapId).Music;
    // Only this fallback is raised to 0: a theme of -1 is kept here as 0, while the battle model
    // is given -1.
    massifType_ = theme < 0 ? 0 : theme;
    if (battle) {
        battle->SetMassifType(theme);
        battle->SetMusic(music_);
    }

    // The callbacks capture a bare this. life_ dies with the flow, so an expired weak pointer
    // tells a late callback to return before it touches a member.
    std::weak_ptr<char> alive = life_;
    qo_Timer::NextFrameExecute(qo_Timer::Callback([this, alive] {
        if (alive.expired()) return;
        IBattleModel* b = CurrentBattle();
        Source::Battle::Load([this, alive] {
            if (!alive.expired()) OnSetLoaded();
        }, b ? b->MassifType() : massifType_, b ? b->BattleMusic() : music_);
    }, "BattleProcess.LoadSources"));
}

void BattleProcess::OnSetLoaded() {
    IBattleModel* battle = CurrentBattle();
    const std::string music = battle ? battle->BattleMusic() : music_;
    engine::log::Info("BattleProcess: battle resources loaded (massif type {}, music \"{}\")",
                      Source::Battle::curMassifType, music);
    if (!music.empty()) Singleton<AudioSystem>::Dock().LoadMusicPlay(music);
    std::weak_ptr<char> alive = life_;
    loadingOperate = Singleton<KVSceneLoader>::Dock().LoadAsync(SceneName, [this, alive] {
        if (!alive.expired()) OnSceneLoaded();
    });
}

void BattleProcess::OnUpdate() {
    // The bar runs a tenth ahead of the scene load, so 0.5 shows as 0.6. While no scene load is
    // held, the bar is left alone.
    if (loadingOperate) LoadingPage::SetProgress(loadingOperate->progress() + 0.1f);
}

void BattleProcess::OnSceneLoaded() {
    // Dropping the operation ends OnUpdate's writes to the bar and makes IsLoadingScene false.
    loadingOperate.reset();
    engine::log::Info("BattleProcess: scene \"{}\" loaded", SceneName);
    Model::SetVSyncCount(2);
    // The closing comes before Init, so a page that Init opens is not closed by it.
    FlowHost::Get().Pages().CloseAllPages();
    if (IBattleModel* battle = CurrentBattle()) {
        battle->Init();
    } else {
        engine::log::Warning("BattleProcess: no battle model is registered; staying in scene \"{}\"", SceneName);
    }
    // This callback uses no member, so it needs no life_ check.
    qo_Timer::NextFrameExecute(qo_Timer::Callback([] { LoadingPage::Close(); }, "BattleProcess.CloseLoading"));
}

void BattleProcess::OnExit() {
    engine::log::Info("BattleProcess: leaving");
    Singleton<AudioSystem>::Dock().StopMusic(1.f);
    loadingOperate.reset();
    IBattleModel* battle = CurrentBattle();
    if (battle) battle->End();
    // The units the battle left on the field (the winners, the last monsters) are
    // disposed while the scene objects they move still exist; the pool's release
    // below destroys those objects.
    FlowHost::Get().ReleaseUnitFactories();
    RecordCentre::Save();
    GOPool::Release();
    // The set is released by the model's theme, or by the one last loaded when there is no model.
    Source::Battle::Release(battle ? battle->MassifType() : Source::Battle::curMassifType);
    LoadingPage::SetProgress(1.f);
}

} // namespace KV
