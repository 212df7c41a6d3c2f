#include "app/flows/LobbyProcess.h"

#include "app/flows/FlowLinks.h"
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
    FlowLinks& links = Singleton<FlowLinks>::Dock();
    if (links.setVSyncCount) links.setVSyncCount(1);
    if (IBattleModel* battle = Model::Battle()) battle->RefreshMapState();
    LoadingPage::Close();
    if (IFlowPages* pages = FlowLinks::Pages("LobbyProcess")) {
        pages->CloseAllPages();
        pages->ShowLobbyPages();
    }
    Singleton<AudioSystem>::Dock().LoadMusicPlay(Define::Setting::DefaultHomeMusic);
}

void LobbyProcess::OnContinue() {
    IFlowPages* pages = FlowLinks::Pages("LobbyProcess");
    bool hidden = pages && pages->HideStaminaCountdown();
    Model::PhysTimeSubmit();
    if (hidden) pages->ShowStaminaCountdown();
    if (pages) pages->RefreshOnResume();
}

void LobbyProcess::OnExit() {
    engine::log::Info("LobbyProcess: leaving");
    if (IFlowPages* pages = FlowLinks::Pages("LobbyProcess")) pages->CloseHud();
    Singleton<AudioSystem>::Dock().StopMusic(1.f);
    FlowLinks& links = Singleton<FlowLinks>::Dock();
    FlowLinks::Run(links.saveGiftsAndLevels, "LobbyProcess: the gift and level saves");
    RecordCentre::Save();
    FlowLinks::Run(links.releaseUnitFactories, "LobbyProcess: the unit factories");
    GOPool::Release();
    Source::Lobby::Release();
}

} // namespace KV
