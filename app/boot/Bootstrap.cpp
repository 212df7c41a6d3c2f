/*
 * Runs the start-up as a chain in which each stage starts the next. Awake sets up the environment,
 * the camera, the loading page and the framework services; the first Update then starts the public
 * load, whose callback sets a timer, whose callback opens the store, whose callback activates the
 * data services and starts InitProcess. stage_ records how far the chain has come. The callbacks
 * hold a weak reference to life_, so a component that is gone by then is not touched.
 */
#include "app/boot/Bootstrap.h"

#include <memory>

#include "app/boot/BattlefieldCamera.h"
#include "app/flows/FlowHost.h"
#include "app/flows/InitProcess.h"
#include "battle/combat/effects/EffectGOPrefDictionary.h"
#include "battle/core/BattleMapHost.h"
#include "battle/map/MapData.h"
#include "core/define/Define.h"
#include "core/ecs/EventSystem.h"
#include "core/ecs/ObjectPool.h"
#include "core/hub/Dispatcher.h"
#include "core/hub/FlowProcess.h"
#include "core/hub/LoadingPage.h"
#include "core/hub/Source.h"
#include "core/hub/YielderSystem.h"
#include "core/hub/qo_Timer.h"
#include "core/media/AudioSystem.h"
#include "core/media/InputSystem.h"
#include "core/media/SpriteDictionary.h"
#include "data/model/Model.h"
#include "data/store/DataBase.h"
#include "data/store/PrefCentre.h"
#include "data/store/RecordCentre.h"
#include "data/tables/combat/BuffTriggerVODictionary.h"
#include "data/tables/combat/BuffVODictionary.h"
#include "data/tables/combat/BulletVODictionary.h"
#include "data/tables/combat/HeroSkillVODictionary.h"
#include "data/tables/combat/SkillVODictionary.h"
#include "data/tables/drop/DropVODictionary.h"
#include "data/tables/effect/EffectVODictionary.h"
#include "data/tables/effect/SoundEffectVODictionary.h"
#include "data/tables/item/ComponentVODictionary.h"
#include "data/tables/item/ConditionVODictionary.h"
#include "data/tables/item/EquipVODictionary.h"
#include "data/tables/item/MagicVODictionary.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "data/tables/level/LevelUpVODictionary.h"
#include "data/tables/level/LevelVODictionary.h"
#include "data/tables/level/PlayerLevelVODictionary.h"
#include "data/tables/map/MapNodeVODictionary.h"
#include "data/tables/map/MapVODictionary.h"
#include "data/tables/modify/ModifyVODictionary.h"
#include "data/tables/monster/MonsterAttributeVODictionary.h"
#include "data/tables/monster/MonsterGroupVODictionary.h"
#include "data/tables/recharge/RechargeVODictionary.h"
#include "data/tables/stage/StageReachRewardVODictionary.h"
#include "data/tables/stage/StageRewardVODictionary.h"
#include "data/tables/stage/StageVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "data/tables/world/ChallengeWorldVODictionary.h"
#include "data/tables/world/WorldVODictionary.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "platform/SDK.h"
#include "tutorial/GuideSystem.h"

namespace KV {
namespace {

// Only describes the activation: the singleton is reached when the step runs, not when the list is
// built, so asking for a list has no effect on the services themselves.
template <typename T>
Bootstrap::Step Service() {
    return {TypeNameOf<T>(), [] { Singleton<T>::Dock().Active(); }};
}

// The map's data service, over the battle's map host.
Bootstrap::Step MapService() {
    return {"MapData", [] {
                MapData& map = Singleton<MapData>::Dock();
                // The host has to be in place before Active runs. One that was set earlier is
                // kept, so a caller can supply its own before this step.
                if (!map.Host()) map.SetHost(std::make_unique<BattleMapHost>());
                map.Active();
            }};
}

} // namespace

// Asks for Update calls, without which the chain would stop after Awake.
Bootstrap::Bootstrap() { WantUpdate(); }

std::vector<Bootstrap::Step> Bootstrap::FrameworkServices() {
    return {Service<InputSystem>(), Service<EventSystem>(),  Service<FlowProcess>(), Service<ObjectPool>(),
            Service<Dispatcher>(),  Service<YielderSystem>(), Service<SDK>()};
}

// The list order is the activation order, since Activate walks it from front to back. It runs only
// after the store has opened, so a service placed here can count on that, while one placed in
// FrameworkServices cannot.
std::vector<Bootstrap::Step> Bootstrap::DataServices() {
    return {
        MapService(),
        Service<BuffVODictionary>(),
        Service<BulletVODictionary>(),
        Service<ComponentVODictionary>(),
        Service<MonsterGroupVODictionary>(),
        Service<SkillVODictionary>(),
        Service<StageVODictionary>(),
        Service<UnitVODictionary>(),
        Service<HeroSkillVODictionary>(),
        Service<DropVODictionary>(),
        Service<LanguageVODictionary>(),
        Service<ModifyVODictionary>(),
        Service<MapVODictionary>(),
        Service<MapNodeVODictionary>(),
        Service<StageRewardVODictionary>(),
        Service<BuffTriggerVODictionary>(),
        Service<MonsterAttributeVODictionary>(),
        Service<WorldVODictionary>(),
        Service<LevelVODictionary>(),
        Service<LevelUpVODictionary>(),
        Service<ConditionVODictionary>(),
        Service<EffectGOPrefDictionary>(),
        Service<MagicVODictionary>(),
        Service<RechargeVODictionary>(),
        Service<StageReachRewardVODictionary>(),
        Service<EffectVODictionary>(),
        Service<PlayerLevelVODictionary>(),
        Service<AudioSystem>(),
        Service<PrefCentre>(),
        Service<SoundEffectVODictionary>(),
        Service<RecordCentre>(),
        Service<GuideSystem>(),
        Service<EquipVODictionary>(),
        Service<ChallengeWorldVODictionary>(),
    };
}

// Runs the steps in list order on the calling thread. A step with an empty function is skipped and
// named in a second log line: with three steps and one of them empty, the log says 2 of 3 and
// gives the name of the third.
void Bootstrap::Activate(const std::vector<Step>& steps, const char* group) {
    std::string missing;
    std::size_t active = 0;
    for (const Step& step : steps) {
        if (step.activate) {
            step.activate();
            ++active;
        } else {
            missing += (missing.empty() ? "" : ", ") + step.name;
        }
    }
    engine::log::Info("Bootstrap: {} active ({} of {})", group, active, steps.size());
    if (!missing.empty()) engine::log::Info("Bootstrap: not in this build yet: {}", missing);
}

void Bootstrap::Awake() {
    Model::ConfigGameEnvironment();
    // The placeholder view is fitted to the field and the deploy bench, not by the size
    // the start-up fits to an authored scene's view; the end of a battle puts the camera
    // back at the fitted place.
    if (engine::Camera* main = Model::MainCamera()) {
        // Fit has to come before the position is read, because the stored place is the one the
        // camera is put back to. Without a main camera both are skipped.
        BattlefieldCamera::Fit(*main);
        Model::CameraOPos() = main->transform().position();
    }
    // PrefCentre is used here ahead of its own step in DataServices, which runs only once the
    // store is open.
    Singleton<PrefCentre>::Dock().SetInt(Define::PrefName::GuideGateFinish, 1);
    // The loading page goes up before the services are activated, so it is already requested while
    // they start.
    LoadingPage::InitShow(LoadingText);
    Activate(FrameworkServices(), "framework services");
}

void Bootstrap::Update() {
    if (started_) return;
    // Set before Begin, so that later frames return at once and the chain starts a single time for
    // this component.
    started_ = true;
    Begin();
}

void Bootstrap::Begin() {
    // The stage is set before the load is requested: if the callback ran at once, setting it
    // afterwards would overwrite the later stage. The other stages keep the same order.
    stage_ = Stage::LoadingPublic;
    engine::log::Info("Bootstrap: loading the public resources");
    // life_ is owned by this component alone, as a copy makes its own, so the weak reference
    // expires with it. The lambda tests that before it uses `this`, which would otherwise dangle.
    std::weak_ptr<char> alive = life_;
    Source::Public::Load([this, alive] {
        if (!alive.expired()) OnPublicLoaded();
    });
}

void Bootstrap::OnPublicLoaded() {
    // The sprites stand in neither service list: they are activated here, once the public
    // resources have loaded and before the store is opened.
    Singleton<SpriteDictionary>::Dock().Active();
    stage_ = Stage::WaitingStore;
    std::weak_ptr<char> alive = life_;
    // Waits StoreDelay, half a second, before OpenStore; the text names the timer's callback.
    qo_Timer::In(StoreDelay, qo_Timer::Callback([this, alive] {
        if (!alive.expired()) OpenStore();
    }, "Bootstrap.OpenStore"));
}

void Bootstrap::OpenStore() {
    stage_ = Stage::OpeningStore;
    engine::log::Info("Bootstrap: opening the store ({:.2f} s of game time)", engine::Time::time());
    std::weak_ptr<char> alive = life_;
    DataBase::On([this, alive] {
        if (!alive.expired()) OnStoreOpen();
    });
}

void Bootstrap::OnStoreOpen() {
    engine::log::Info("Bootstrap: store open");
    // The tables and data services come first, so that the run options and the init flow start
    // with them active. InitProcess is last and takes over from here; this component does nothing
    // more.
    Activate(DataServices(), "tables and data services");
    FlowHost::Get().ApplyRunOptions();
    stage_ = Stage::Done;
    FlowProcess::On<InitProcess>();
}

} // namespace KV
