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
#include "contracts/IRunNodePages.h"
#include "contracts/Services.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "progression/run/NodeTree.h"
#include "support/battle/ManagerTest.h"
#include "support/NullServices.h"
#include "support/PortraitUi.h"
#include "ui/battle/run/RunMapPage.h"
#include "ui/battle/run/RunPagesRegistration.h"
#include "ui/battle/run/UINodeTree.h"
#include "ui/battle/run/UINodeTreeSingleLineProceed.h"
#include "uikit/page/WQUIPage.h"
#include "uikit/trigger/UIBaseTrigger.h"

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
    }
    void TearDown() override {
        ManagerTest::TearDown();
        testing_support::ClosePortraitUi();
    }

    // The later pages as fakes, fresh: what they were asked, in order, and the last
    // reward offer.
    void FakeLaterPages() {
        KV::Services::Install<KV::IRunNodePages>(std::make_unique<testing_support::NullRunNodePages>());
    }
    static testing_support::NullRunNodePages& Pages() { return testing_support::TestRunNodePages(); }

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

    // The jumps to the lobby flow the pages asked for.
    static int LobbyJumps() { return testing_support::TestFlowJumps().JumpsTo(KV::GameState::LobbyFlow); }
};

} // namespace run_pages_test
