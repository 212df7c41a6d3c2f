/*
 * Entering starts a two-step asynchronous load, the lobby source first and the scene second, and
 * the pages and music start only once both are done. Each callback checks a weak reference to
 * life_ before it touches the object, so a load that finishes after the flow's destruction does
 * nothing. Leaving saves before it releases.
 */
#include "app/flows/LobbyProcess.h"

#include "app/flows/FlowHost.h"
#include "contracts/IBattleModel.h"
#include "core/define/Define.h"
#include "core/hub/KVSceneLoader.h"
#include "core/hub/LoadingPage.h"
#include "core/hub/Source.h"
#include "core/media/AudioSystem.h"
#include "core/media/GOPool.h"
#include "data/store/RecordCentre.h"
#include "data/model/Model.h"
#include "engine/core/Log.h"

namespace KV {

void LobbyProcess::OnEnter() {
    engine::log::Info("LobbyProcess: entered");
    Model::PhysTimeSubmit();
    // A shared copy in the callbacks would keep the token alive and the check could never fail.
    std::weak_ptr<char> alive = life_;
    Source::Lobby::Load([this, alive] {
        if (alive.expired()) return;
        Singleton<KVSceneLoader>::Dock().LoadAsync(SceneName, [this, alive] {
            if (!alive.expired()) OnSceneLoaded();
        });
    });
}

void LobbyProcess::OnSceneLoaded() {
    engine::log::Info("LobbyProcess: scene \"{}\" loaded", SceneName);
    Model::SetVSyncCount(1);
    // Without a battle model there is no map state to refresh.
    if (IBattleModel* battle = Model::Battle()) battle->RefreshMapState();
    LoadingPage::Close();
    IFlowPages& pages = FlowHost::Get().Pages();
    pages.CloseAllPages();
    pages.ShowLobbyPages();
    Singleton<AudioSystem>::Dock().LoadMusicPlay(Define::Setting::DefaultHomeMusic);
}

void LobbyProcess::OnContinue() {
    IFlowPages& pages = FlowHost::Get().Pages();
    // The result decides whether the countdown comes back after the time submit.
    const bool hidden = pages.HideStaminaCountdown();
    Model::PhysTimeSubmit();
    if (hidden) pages.ShowStaminaCountdown();
    pages.RefreshOnResume();
}

void LobbyProcess::OnExit() {
    engine::log::Info("LobbyProcess: leaving");
    IFlowHost& host = FlowHost::Get();
    host.Pages().CloseHud();
    Singleton<AudioSystem>::Dock().StopMusic(1.f);
    host.SaveGiftsAndLevels();
    RecordCentre::Save();
    host.ReleaseUnitFactories();
    GOPool::Release();
    Source::Lobby::Release();
}

} // namespace KV
