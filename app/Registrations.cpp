#include "Registrations.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/boot/UIRootCamera.h"
#include "app/flows/FlowJumps.h"
#include "battle/combat/CombatSystems.h"
#include "battle/normal/NormalBattleManagerSystems.h"
#include "contracts/IBattlePresentation.h"
#include "contracts/IBattleResultPage.h"
#include "contracts/IBattleRewardPage.h"
#include "contracts/IChestPage.h"
#include "contracts/IDeployHeroSheet.h"
#include "contracts/IAssignPanel.h"
#include "contracts/ICallPage.h"
#include "contracts/IControllerHud.h"
#include "contracts/IFightHud.h"
#include "contracts/IFlowJumps.h"
#include "contracts/IHeroPages.h"
#include "contracts/IRunMapPage.h"
#include "contracts/IRunningCellEffectMap.h"
#include "contracts/ISettlementPage.h"
#include "contracts/IUnitSheets.h"
#include "contracts/IWealthBar.h"
#include "contracts/Services.h"
#include "battle/core/BattleMapHost.h"
#include "battle/core/BattleModel.h"
#include "battle/map/MapComponents.h"
#include "battle/combat/CombatSystems.h"
#include "battle/combat/effects/EffectGOPrefDictionary.h"
#include "battle/map/MapData.h"
#include "battle/challenge/ChallengeBattle.h"
#include "battle/challenge/ChallengeManagerSystems.h"
#include "battle/normal/BattleModels.h"
#include "battle/map/MapSystems.h"
#include "battle/map/RunningCellEffectMap.h"
#include "battle/units/base/UnitFactory.h"
#include "battle/units/base/UnitSystems.h"
#include "battle/units/buildings/BuildingKinds.h"
#include "battle/units/creatures/CreatureKinds.h"
#include "battle/units/camps/CampKinds.h"
#include "battle/normal/BattleModels.h"
#include "battle/units/base/UnitFactories.h"
#include "presentation/BattlePresentation.h"
#include "contracts/IBattleModels.h"
#include "contracts/IHeroUnlockAnnouncement.h"
#include "contracts/ILevelEntries.h"
#include "contracts/ILocalNotifications.h"
#include "contracts/IProgressionTables.h"
#include "contracts/IRunNodePages.h"
#include "contracts/IUiCamera.h"
#include "contracts/IUnitFactory.h"
#include "contracts/IUnitProgression.h"
#include "core/ecs/AController.h"
#include "core/ecs/CoreSystems.h"
#include "core/helpers/CollisionEvent.h"
#include "core/helpers/DiagnosticsComponents.h"
#include "core/hub/FlowProcess.h"
#include "core/hub/SingletonHub.h"
#include "core/media/AudioSystem.h"
#include "data/model/Model.h"
#include "data/store/DataBase.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/nav/NavComponents.h"
#include "engine/path/PathComponents.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"
#include "platform/DeviceNotifications.h"
#include "platform/SDK.h"
#include "progression/levels/LevelEntries.h"
#include "progression/levels/ProgressionBonuses.h"
#include "progression/levels/ProgressionTables.h"
#include "progression/run/TreeGenerator.h"
#include "tutorial/TutorialRegistration.h"
#include "ui/battle/result/ResultPagesRegistration.h"
#include "ui/battle/run/RunPagesRegistration.h"
#include "ui/battle/shop/ShopPagesRegistration.h"
#include "ui/battle/settlement/SettlementPagesRegistration.h"
#include "ui/battle/call/CallPage.h"
#include "ui/battle/call/CallPagesRegistration.h"
#include "ui/battle/deploy/DeployPagesRegistration.h"
#include "ui/battle/hud/ControllerHud.h"
#include "ui/battle/hud/FightHud.h"
#include "ui/battle/hud/HudHeroPages.h"
#include "ui/battle/result/AssignPanel.h"
#include "ui/battle/result/BattleResultPage.h"
#include "ui/battle/run/RunMapPage.h"
#include "ui/battle/settlement/SettlementPage.h"
#include "ui/rewards/BattleRewardPage.h"
#include "ui/battle/hud/HudPagesRegistration.h"
#include "ui/battle/result/ResultPagesRegistration.h"
#include "ui/battle/run/RunPagesRegistration.h"
#include "ui/battle/settlement/SettlementPagesRegistration.h"
#include "ui/battle/shop/ShopPagesRegistration.h"
#include "uikit/UiFrameworkRegistration.h"
#include "uikit/WidgetRegistration.h"
#include "ui/lobby/shell/LobbyShellRegistration.h"
#include "ui/lobby/top/TopPagesRegistration.h"
#include "ui/lobby/top/WealthBar.h"
#include "ui/rewards/RewardPagesRegistration.h"
#include "ui/rewards/daily/DailyGiftPagesRegistration.h"
#include "ui/rewards/reward/RunNodePages.h"
#include "ui/rewards/treasure/ChestPage.h"
#include "ui/rewards/treasure/TreasurePagesRegistration.h"
#include "ui/rewards/unlock/HeroUnlockAnnouncement.h"
#include "ui/rewards/unlock/UnlockPagesRegistration.h"
#include "ui/rewards/world/WorldRewardPagesRegistration.h"
#include "ui/units/UnitPagesRegistration.h"
#include "ui/units/UnitSheets.h"
#include "ui/units/barn/BarnPagesRegistration.h"
#include "ui/units/equip/EquipBagRegistration.h"
#include "ui/units/hero/DeployHeroSheet.h"
#include "ui/units/levelup/LevelUpPagesRegistration.h"
#include "ui/units/weapon/WeaponPagesRegistration.h"

namespace app {

void RegisterLibraries() {
    // These pages also fill the battle's links to them, which are services of the
    // start (a process that starts the game again has new ones).
    KV::RegisterRunPages();
    KV::RegisterResultPages();
    // The run map's shop nodes open the in-run shop.
    KV::RegisterShopPages();
    // The settlement page, and the battle's link to it.
    KV::RegisterSettlementPages();
    // The reward pages, and the won battle's link to them.
    KV::RegisterRewardPages();
    // The chest page and the daily gifts.
    KV::RegisterTreasurePages();
    KV::RegisterDailyGiftPages();
    // Component and page classes, systems and flow jumps are the process's own.
    static bool done = false;
    if (done) return;
    done = true;
    engine::RegisterPhysicsComponents();
    engine::RegisterPathComponents();
    engine::RegisterNavComponents();
    KV::RegisterRelayComponents();
    KV::RegisterMapComponents();
    engine::RegisterRenderComponents();
    engine::RegisterAudioComponents();
    engine::RegisterUiComponents();
    KV::RegisterDiagnosticsComponents();
    KV::RegisterUiFrameworkComponents();
    KV::RegisterUiWidgetComponents();
    KV::RegisterUiFrameworkPages();
    KV::RegisterLobbyShellPages();
    KV::RegisterTutorialComponents();
    KV::RegisterTutorialPages();
    KV::CoreSystems::Register();
    KV::MapSystems::Register();
    KV::CombatSystems::Register();
    KV::UnitSystems::Register();
    KV::AController::RegisterSystems();
    KV::NormalBattleManagerSystems::Register();
    KV::ChallengeManagerSystems::Register();
}

namespace {

// What the battle, its input controller, the hero and combat ask of the libraries above
// them.
void InstallScreenServices() {
    // The battle's HUD through the deployment and the fight, its result page, the run
    // map, the settlement and the reward page after it.
    KV::Services::Install<KV::IFightHud>(std::make_unique<KV::FightHud>());
    KV::Services::Install<KV::IBattleResultPage>(std::make_unique<KV::BattleResultPage>());
    KV::Services::Install<KV::IRunMapPage>(std::make_unique<KV::RunMapPage>());
    KV::Services::Install<KV::ISettlementPage>(std::make_unique<KV::SettlementPage>());
    KV::Services::Install<KV::IBattleRewardPage>(std::make_unique<KV::BattleRewardPage>());
    // The hero's guide actions on the tutorial overlay, its automatic skill on the HUD.
    KV::Services::Install<KV::IHeroPages>(std::make_unique<KV::HudHeroPages>());
    // Combat's skills reach the running fight's cell-effect map; none between fights.
    KV::Services::Install<KV::IRunningCellEffectMap>(std::make_unique<KV::RunningCellEffectMap>());
    // The input controller's HUD (deploy page, drag card, popups, tutorial overlay), the
    // battle page's assign panel and the call-troop page; its unit and component sheets
    // are the unit sheets' own.
    KV::Services::Install<KV::IControllerHud>(std::make_unique<KV::ControllerHud>());
    KV::Services::Install<KV::IAssignPanel>(std::make_unique<KV::AssignPanel>());
    KV::Services::Install<KV::ICallPage>(std::make_unique<KV::CallPage>());
    // What shows the battle: its units' bars, badges and numbers.
    KV::Services::Install<KV::IBattlePresentation>(std::make_unique<KV::BattlePresentation>());
    // The screens that end the lobby, a fight or a run jump to the next flow by its state.
    KV::Services::Install<KV::IFlowJumps>(std::make_unique<KV::FlowJumps>());
}

} // namespace

void InstallServices(std::uint64_t runSeed) {
    // The unit detail popup's sheets, opened by the battle, lobby and reward pages.
    KV::Services::Install<KV::IUnitSheets>(std::make_unique<KV::UnitSheets>());
    // The chest page, opened by the mall and the settlement, dimmed by the shortcut popup.
    KV::Services::Install<KV::IChestPage>(std::make_unique<KV::ChestPage>());
    // The wealth bar, the resource shortcut popup and the lobby's fly effect.
    KV::Services::Install<KV::IWealthBar>(std::make_unique<KV::WealthBar>());
    // The hero sheet beside the deploy page's carousel.
    KV::Services::Install<KV::IDeployHeroSheet>(std::make_unique<KV::DeployHeroSheet>());
    // The level system's answers to the run's offers and shop.
    KV::Services::Install<KV::ILevelEntries>(std::make_unique<KV::LevelEntries>());
    // The unit factories, through which the run's offers, the shop, the reward page and
    // the bag build their units and components.
    KV::Services::Install<KV::IUnitFactory>(std::make_unique<KV::UnitFactories>());
    // The battle models: the normal campaign's and the challenge mode's.
    auto models = std::make_unique<KV::BattleModels>(runSeed);
    models->Add(KV::BattleType::ChallengeBattle, [] { return std::make_unique<KV::ChallengeBattle>(); });
    KV::Services::Install<KV::IBattleModels>(std::move(models));
    // The UI root's camera for the display environment.
    KV::Services::Install<KV::IUiCamera>(std::make_unique<KV::UIRootCamera>());
    // The device's local notifications (the farm's reminder).
    KV::Services::Install<KV::ILocalNotifications>(std::make_unique<KV::DeviceNotifications>());
    // The pages the run map and its stops open for a node.
    KV::Services::Install<KV::IRunNodePages>(std::make_unique<KV::RunNodePages>());
    // The hero unlock announcement of the reward screens, shown by the hero panel.
    KV::Services::Install<KV::IHeroUnlockAnnouncement>(std::make_unique<KV::HeroUnlockAnnouncement>());
    // The level system starts once the level-up table has loaded and the gifts once the
    // recharge table has (the flow host saves them when the lobby flow ends); the tables
    // read the level system's entries.
    KV::Services::Install<KV::IProgressionTables>(std::make_unique<KV::ProgressionTables>());
    // The battle's units take their level and equipment rules and bonuses from it.
    KV::Services::Install<KV::IUnitProgression>(std::make_unique<KV::ProgressionBonuses>());
    InstallScreenServices();
}

bool CheckServices() {
    const std::vector<std::string> missing = KV::Services::Missing();
    for (const std::string& name : missing)
        engine::log::Error("Bastion cannot start: the service {} is not installed", name);
    return missing.empty();
}

void LinkUpperSubsystems() {
    // The two volumes live in the store's float key/value table.
    KV::AudioSystem::SetVolumeStore(
        {[](const std::string& key, float fallback) { return KV::DataBase::GetFloat(key, fallback); },
         [](const std::string& key, float value) { KV::DataBase::SetFloat(key, value); }});
    // The unit kinds the unit factory builds (its table goes with the services of a start).
    KV::BuildingKinds::Register();
    KV::CreatureKinds::Register();
    // The factories of the camp bases, the deliver units and the assistants.
    KV::CampKinds::Register();
    // The wealth bar and the resource shortcut popup.
    KV::RegisterTopPages();
    KV::RegisterDeployPages();
    // The battle HUD and the drag card.
    KV::RegisterHudPages();
    // The stage tree generator is a service without state, made at start-up.
    KV::Singleton<KV::TreeGenerator>::Dock();
    // The call-troop and deployed-troop popups.
    KV::RegisterCallPages();
    // The unit detail popup.
    KV::RegisterUnitPages();
    // The unit level-up popup.
    KV::RegisterUnitLevelUpPages();
    // The equipment bag, opened from the hero sheet's weapon slots and the lobby.
    KV::RegisterEquipBagPages();
    // The weapon info popup, opened from the hero sheet's filled weapon slots and the
    // bag; the farm barn, opened from the lobby.
    KV::RegisterWeaponPages();
    KV::RegisterBarnPages();
    // The unlock popups and the progress reward popup of the lobby.
    KV::RegisterUnlockPages();
    KV::RegisterWorldRewardPages();
}

} // namespace app
