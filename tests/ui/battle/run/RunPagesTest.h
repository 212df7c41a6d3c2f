#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "contracts/IRunMapPage.h"
#include "contracts/Services.h"
#include "core/hub/FlowProcess.h"
#include "core/hub/SingletonHub.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "progression/run/NodeTree.h"
#include "support/battle/ManagerTest.h"
#include "support/PortraitUi.h"
#include "ui/battle/run/RunPageLinks.h"
#include "ui/battle/run/RunMapPage.h"
#include "ui/battle/run/RunPagesRegistration.h"
#include "ui/battle/run/UINodeTree.h"
#include "ui/battle/run/UINodeTreeSingleLineProceed.h"
#include "ui/framework/page/WQUIPage.h"
#include "ui/framework/trigger/UIBaseTrigger.h"

namespace run_pages_test {

// The run pages of the packaged content over a real normal battle (its model, manager
// and stage tree, a manual clock) on a portrait screen of 750 x 1334. The later pages
// the run pages open are fakes that record what was asked of them; Lobby counts the
// jumps to the lobby flow.
class RunPagesTest : public testing_support::ManagerTest {
protected:
    void SetUp() override {
        ManagerTest::SetUp();
        testing_support::OpenPortraitUi();
        KV::RegisterRunPages();
        KV::Services::Install<KV::IRunMapPage>(std::make_unique<KV::RunMapPage>());
        auto& jumps = KV::FlowProcess::JumpAction();
        savedJumps_ = jumps;
        jumps[KV::GameState::LobbyFlow] = [this] { ++lobbyJumps; };
    }
    void TearDown() override {
        KV::FlowProcess::JumpAction() = savedJumps_;
        ManagerTest::TearDown();
        testing_support::ClosePortraitUi();
    }

    // The later pages as fakes: what they were asked, in order.
    void FakeLaterPages() {
        KV::RunPageLinks& links = KV::Singleton<KV::RunPageLinks>::Dock();
        links.OnAssign = [this](std::int32_t mode) { opened.push_back("assign " + std::to_string(mode)); };
        links.OnFail = [this](std::int32_t cause) { opened.push_back("fail " + std::to_string(cause)); };
        links.ShowShop = [this] { opened.push_back("shop"); };
        links.ShowReward = [this](const KV::RunPageLinks::RewardOffer& offer) {
            opened.push_back(offer.rebuild ? "reward rebuilt" : "reward");
            lastOffer = offer;
        };
    }

    // A player's click on a page control.
    static void Click(KV::UIBaseTrigger* trigger) {
        ASSERT_NE(trigger, nullptr);
        engine::GameObject* go = &trigger->gameObject();
        trigger->onClick.Invoke(go);
        trigger->onSilenceClick.Invoke(go);
    }
    static void Click(engine::GameObject* go) { Click(KV::UIBaseTrigger::Get(go)); }

    template <typename T>
    static bool Shown() {
        return KV::WQUIPage::GetPageStatus<T>();
    }

    std::vector<std::string> opened;
    KV::RunPageLinks::RewardOffer lastOffer;
    int lobbyJumps = 0;

private:
    std::map<KV::GameState, KV::FlowProcess::Action> savedJumps_;
};

} // namespace run_pages_test
