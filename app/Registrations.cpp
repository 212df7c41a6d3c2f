#include "Registrations.h"

#include <memory>
#include <string>

#include "app/boot/BattlefieldCamera.h"
#include "app/flows/BattleProcess.h"
#include "app/flows/FlowLinks.h"
#include "app/flows/FlowPages.h"
#include "app/flows/InitProcess.h"
#include "app/flows/LobbyProcess.h"
#include "battle/map/MapComponents.h"
#include "battle/combat/CombatSystems.h"
#include "battle/combat/EffectGOPrefDictionary.h"
#include "battle/map/MapData.h"
#include "battle/map/MapSystems.h"
#include "core/ecs/AController.h"
#include "core/ecs/CoreSystems.h"
#include "core/helpers/CollisionEvent.h"
#include "core/helpers/DiagnosticsComponents.h"
#include "core/hub/FlowProcess.h"
#include "core/hub/SingletonHub.h"
#include "core/media/AudioSystem.h"
#include "data/model/Model.h"
#include "data/model/ModelLinks.h"
#include "data/store/DataBase.h"
#include "engine/audio/AudioSource.h"
#include "engine/path/PathComponents.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"
#include "ui/framework/UiFrameworkRegistration.h"
#include "ui/framework/WidgetRegistration.h"
#include "ui/framework/root/WQUIRoot.h"

namespace app {

void RegisterLibraries() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::RegisterPhysicsComponents();
    engine::RegisterPathComponents();
    KV::RegisterRelayComponents();
    KV::RegisterMapComponents();
    engine::RegisterRenderComponents();
    engine::RegisterAudioComponents();
    engine::RegisterUiComponents();
    KV::RegisterDiagnosticsComponents();
    KV::RegisterUiFrameworkComponents();
    KV::RegisterUiWidgetComponents();
    KV::RegisterUiFrameworkPages();
    KV::CoreSystems::Register();
    KV::MapSystems::Register();
    KV::CombatSystems::Register();
    KV::AController::RegisterSystems();
    // Screens and battle code jump between the flows by state.
    KV::FlowProcess::RegisterJump(KV::GameState::InitFlow, [] { KV::FlowProcess::Jump<KV::InitProcess>(); });
    KV::FlowProcess::RegisterJump(KV::GameState::LobbyFlow, [] { KV::FlowProcess::Jump<KV::LobbyProcess>(); });
    KV::FlowProcess::RegisterJump(KV::GameState::BattleFlow, [] { KV::FlowProcess::Jump<KV::BattleProcess>(); });
}

void LinkUpperSubsystems() {
    // The two volumes live in the store's float key/value table.
    KV::AudioSystem::SetVolumeStore(
        {[](const std::string& key, float fallback) { return KV::DataBase::GetFloat(key, fallback); },
         [](const std::string& key, float value) { KV::DataBase::SetFloat(key, value); }});
    KV::FlowLinks& links = KV::Singleton<KV::FlowLinks>::Dock();
    if (!links.pages) links.pages = std::make_unique<KV::FlowPages>();
    // The player model's display environment.
    if (!links.configGameEnvironment)
        links.configGameEnvironment = [] {
            KV::Model::ConfigGameEnvironment();
            // The placeholder view looks straight down: the field, not the fitted
            // size of a slanted view, decides how much of the ground is seen.
            if (engine::Camera* main = KV::Model::MainCamera()) KV::BattlefieldCamera::Fit(*main);
        };
    if (!links.cameraReset) links.cameraReset = [] { KV::Model::CameraReset(); };
    if (!links.setVSyncCount) links.setVSyncCount = [](int level) { KV::Model::SetVSyncCount(level); };
    KV::ModelLinks& modelLinks = KV::Singleton<KV::ModelLinks>::Dock();
    if (!modelLinks.UICamera)
        modelLinks.UICamera = []() -> engine::Camera* {
            KV::WQUIRoot* root = KV::WQUIRoot::Instance();
            return root ? root->uiCamera.get() : nullptr;
        };
    // The start-up's services of the subsystems above the framework.
    links.services.try_emplace("MapData", [] { KV::Singleton<KV::MapData>::Dock().Active(); });
    links.services.try_emplace("EffectGOPrefDictionary",
                               [] { KV::Singleton<KV::EffectGOPrefDictionary>::Dock().Active(); });
    // Still to come from the subsystems above the framework, linked here once they
    // exist: the battle models (ModelLinks::MakeBattle), the lobby's own pages (FlowPages), the
    // equipment service, the gift and level saves, the unit factories, and the
    // start-up services GuideSystem and SDK.
}

} // namespace app
