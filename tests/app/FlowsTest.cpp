#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "BootFixture.h"
#include "app/boot/Bootstrap.h"
#include "app/flows/InitProcess.h"
#include "contracts/IFlowJumps.h"
#include "contracts/Services.h"
#include "core/hub/FlowProcess.h"
#include "core/hub/LoadingPage.h"
#include "core/hub/Source.h"
#include "core/media/AudioSystem.h"
#include "data/model/Model.h"
#include "data/store/DataBase.h"
#include "data/store/SaveObject.h"
#include "data/tables/framework/AConfigTable.h"
#include "data/tables/combat/BuffTriggerVO.h"
#include "engine/core/Time.h"

namespace {

using KV::FlowProcess;
using KV::GameState;
using testing_support::CallLog;

class FlowsTest : public testing_support::BootTest {
protected:
    bool Called(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
    // The calls from `first` on.
    CallLog From(const std::string& first) const {
        auto it = std::find(calls.begin(), calls.end(), first);
        return CallLog(it, calls.end());
    }
    void Jump(GameState state) { KV::Services::Get<KV::IFlowJumps>().JumpTo(state); }
};

TEST_F(FlowsTest, TheStoreOpensHalfASecondAfterThePublicSetAndEveryServiceIsUpBeforeTheInitFlow) {
    BootWithDoubles();
    engine::GameObject* boot = engine::GameObject::Find("Bootstrap");
    ASSERT_NE(boot, nullptr);
    auto* bootstrap = boot->GetComponent<KV::Bootstrap>();
    // Services the environment set-up already reached (the UI root's texts reach the
    // language table, the guide flag the preferences) keep their earlier place.
    std::vector<std::string> early;
    for (KV::ASingleton* s : KV::SingletonHub::Instance().Services()) early.push_back(s->Name());
    Frames(1);
    ASSERT_EQ(bootstrap->stage(), KV::Bootstrap::Stage::WaitingStore);
    const float publicLoaded = engine::Time::time();
    while (bootstrap->stage() == KV::Bootstrap::Stage::WaitingStore) {
        EXPECT_EQ(KV::SingletonHub::Instance().Find<KV::DataBase>(), nullptr);
        Frames(1);
    }
    EXPECT_GE(engine::Time::time() - publicLoaded, KV::Bootstrap::StoreDelay - 1e-4f);
    while (bootstrap->stage() != KV::Bootstrap::Stage::Done) Frames(1);

    // Every service of the order is registered and active, in the order's sequence;
    // the init flow comes in on a later frame.
    std::vector<std::string> order;
    for (KV::ASingleton* s : KV::SingletonHub::Instance().Services()) order.push_back(s->Name());
    std::size_t last = 0;
    for (const auto& step : KV::Bootstrap::DataServices()) {
        if (!step.activate) continue;
        KV::ASingleton* service = nullptr;
        for (KV::ASingleton* s : KV::SingletonHub::Instance().Services()) {
            if (s->Name() == step.name) service = s;
        }
        ASSERT_NE(service, nullptr) << step.name;
        EXPECT_TRUE(service->IsActive()) << step.name;
        auto at = static_cast<std::size_t>(std::find(order.begin(), order.end(), step.name) - order.begin());
        if (std::find(early.begin(), early.end(), step.name) == early.end()) {
            EXPECT_GT(at, last) << step.name;
            last = at;
        }
    }
    EXPECT_FALSE(KV::Singleton<FlowProcess>::Dock().IsOn());
    Frames(1);
    EXPECT_TRUE(FlowProcess::IsIn(GameState::InitFlow));
}

TEST_F(FlowsTest, AFirstBattleStartsTheBattleModelAndLeavingItReleasesTheSet) {
    BootWithDoubles();
    Frames(5 * 60);
    ASSERT_TRUE(FlowProcess::IsIn(GameState::BattleFlow));
    EXPECT_TRUE(Called("EquipSystem.Active"));
    EXPECT_EQ(KV::Model::SaveObject().PreSetDeployTroops, KV::InitProcess::DefaultLineUp());
    // World 1: map theme 1, music "Battle"; the set loaded for that theme; Init once
    // after scene "Battle" came in; the overlay is closed.
    EXPECT_EQ(From("SetMassifType 1"),
              (CallLog{"SetMassifType 1", "SetMusic Battle", "CloseAllPages", "Init"}));
    EXPECT_EQ(KV::Source::Battle::curMassifType, 1);
    EXPECT_FALSE(KV::Singleton<KV::LoadingPage>::Dock().IsShown());

    calls.clear();
    Jump(GameState::LobbyFlow);
    // The units left on the field go after the battle's end, before the scene objects.
    EXPECT_EQ(calls, (CallLog{"End", "releaseUnitFactories"}));
    EXPECT_EQ(KV::Source::Battle::curMassifType, -1);
    EXPECT_FALSE(KV::Source::Battle::UnitTowerPrefabs);
    EXPECT_FLOAT_EQ(KV::Singleton<KV::LoadingPage>::Dock().Fill(), 1.f);
    Frames(2 * 60);
    ASSERT_TRUE(FlowProcess::IsIn(GameState::LobbyFlow));
    EXPECT_EQ(calls, (CallLog{"End", "releaseUnitFactories", "RefreshMapState", "CloseAllPages", "ShowLobbyPages"}));
    EXPECT_TRUE(KV::Source::Lobby::UnitHeroPreviewPrefabs.has_value());
    EXPECT_EQ(KV::Singleton<KV::AudioSystem>::Dock().CurMusicName(), "Home");

    // A resume in the lobby hides the stamina countdown around the catch-up.
    calls.clear();
    engine::Application::Instance().SetPaused(true);
    engine::Application::Instance().SetPaused(false);
    EXPECT_EQ(calls, (CallLog{"HideStaminaCountdown", "ShowStaminaCountdown", "RefreshOnResume"}));

    calls.clear();
    Jump(GameState::BattleFlow);
    EXPECT_EQ(calls, (CallLog{"CloseHud", "saveGiftsAndLevels", "releaseUnitFactories"}));
    EXPECT_FALSE(KV::Source::Lobby::UnitHeroPreviewPrefabs.has_value());
    Frames(2 * 60);
    EXPECT_TRUE(FlowProcess::IsIn(GameState::BattleFlow));
    EXPECT_TRUE(Called("Init"));
}

TEST_F(FlowsTest, ASavedRunWithTheCounterAtZeroIsContinuedInTheBattleFlow) {
    BootWithDoubles();
    Frames(5 * 60);
    ASSERT_TRUE(FlowProcess::IsIn(GameState::BattleFlow));
    KV::SaveObject& save = KV::Model::SaveObject();
    save.PreSetDeployTroops = "1030_-1";
    save.NodeTree = "saved tree";
    save.Save();
    QuitAndRestart();
    calls.clear();

    BootWithDoubles();
    Frames(5 * 60);
    EXPECT_TRUE(FlowProcess::IsIn(GameState::BattleFlow));
    EXPECT_TRUE(Called("AnlysPreDeployTroop"));
    EXPECT_EQ(KV::Model::SaveObject().PreSetDeployTroops, "1030_-1");
    EXPECT_EQ(KV::Model::SaveObject().NodeTree, "saved tree");
}

TEST_F(FlowsTest, TheDefaultLineUpEndsWithTheLastHeroAmongTheDefaultUnits) {
    BootWithDoubles();
    Frames(5 * 60);
    // The packaged default units hold no hero.
    EXPECT_EQ(KV::InitProcess::DefaultLineUp(), "1010_1030_1100_-1");
}

// A table whose loading runs on for a number of rounds of its file.
class SlowTable : public KV::TConfigTable<SlowTable> {
public:
    static inline int rounds = 0;
    void OnInit() override { Next(); }

private:
    void Next() {
        LoadFile<KV::BuffTriggerVO>("/BuffTrigger.json", [this](const auto&) {
            if (++rounds < 200) Next();
        });
    }
};

TEST_F(FlowsTest, TheInitFlowDecidesOnlyOnceEveryTableHasLoaded) {
    engine::log::Capture log;
    SlowTable::rounds = 0;
    BootWithDoubles();
    KV::Singleton<SlowTable>::Dock();
    Frames(150);
    // The ramp is over, the table is not: the decision waits.
    EXPECT_TRUE(FlowProcess::IsIn(GameState::InitFlow));
    EXPECT_FALSE(Called("EquipSystem.Active"));
    Frames(150);
    EXPECT_GE(SlowTable::rounds, 200);
    EXPECT_TRUE(FlowProcess::IsIn(GameState::BattleFlow));
    EXPECT_EQ(log.Count("InitProcess: waiting for"), 1);
    EXPECT_EQ(log.Count("InitProcess: waiting for the tables SlowTable"), 1);
}

} // namespace
