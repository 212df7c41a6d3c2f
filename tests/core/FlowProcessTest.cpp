/*
 * Checks when the flow machine calls the hooks of its flows. Two small flows append a word per
 * hook to a shared list, and the tests run frames and compare the list with the expected order. A
 * jump leaves the current flow at once but enters the next one on a later tick, so the entry is
 * looked for only after frames have run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/hub/FlowProcess.h"
#include "engine/core/Application.h"
#include "support/FrameworkTest.h"

using namespace KV;

namespace {
// Shared by all tests in this file; SetUp empties it so that no test sees the entries of another.
std::vector<std::string> events;

struct FirstFlow : AFlow {
    FirstFlow() : AFlow(GameState::InitFlow) {}
    void OnEnter() override { events.push_back("first.enter"); }
    void OnUpdate() override { events.push_back("first.update"); }
    void OnExit() override { events.push_back("first.exit"); }
};
// Has no exit hook of its own, so leaving this flow adds nothing to the list.
struct SecondFlow : AFlow {
    SecondFlow() : AFlow(GameState::LobbyFlow) {}
    void OnEnter() override { events.push_back("second.enter"); }
    void OnUpdate() override { events.push_back("second.update"); }
    void OnPause() override { events.push_back("second.pause"); }
    void OnContinue() override { events.push_back("second.continue"); }
};

class FlowProcessTest : public testing_support::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        events.clear();
        // Flows are updated only while the process is active; the last test switches it off again
        // to show this.
        Singleton<FlowProcess>::Dock().Active();
    }
};
} // namespace

TEST_F(FlowProcessTest, JumpExitsNowAndEntersOnALaterTick) {
    FlowProcess::On<FirstFlow>();
    Frames(3);
    ASSERT_TRUE(FlowProcess::IsIn(GameState::InitFlow));
    events.clear();

    bool actionRan = false;
    FlowProcess::Jump<SecondFlow>([&] { actionRan = true; });
    EXPECT_TRUE(actionRan);
    EXPECT_EQ(events, (std::vector<std::string>{"first.exit"}));
    EXPECT_TRUE(FlowProcess::IsIn(GameState::InitFlow));  // the old flow stays current until the enter

    Frames(3);
    EXPECT_TRUE(FlowProcess::IsIn(GameState::LobbyFlow));
    // The old flow kept its update until the new one entered.
    auto enter = std::find(events.begin(), events.end(), "second.enter");
    // Must hold before the searches below, which use this position as the border between old and
    // new flow.
    ASSERT_NE(enter, events.end());
    // A search that finds nothing returns its end, here enter, so inequality means the old flow
    // was updated at least once before the entry.
    EXPECT_NE(std::find(events.begin(), enter, "first.update"), enter);
    EXPECT_EQ(std::find(enter, events.end(), "first.update"), events.end());
}

TEST_F(FlowProcessTest, JumpWhilePausedEntersButUpdatesOnlyAfterResume) {
    FlowProcess::On<FirstFlow>();
    Frames(3);
    auto& app = engine::Application::Instance();
    app.SetPaused(true);
    FlowProcess::Jump<SecondFlow>();
    Frames(3);
    EXPECT_TRUE(FlowProcess::IsIn(GameState::LobbyFlow));
    // Entering goes ahead during a pause, but updating does not. The list still holds entries of
    // the first flow, hence the count by name.
    EXPECT_EQ(std::count(events.begin(), events.end(), "second.update"), 0);
    app.SetPaused(false);
    // One frame after the pause is enough for both the continue hook and the first update.
    Frames(1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "second.continue"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "second.update"), 1);
}

TEST_F(FlowProcessTest, FlowObjectsAreCachedPerClass) {
    auto& fp = Singleton<FlowProcess>::Dock();
    EXPECT_EQ(&fp.GetFlow<SecondFlow>(), &fp.GetFlow<SecondFlow>());
    FlowProcess::On<SecondFlow>();
    Frames(2);
    FlowProcess::Jump<FirstFlow>();
    Frames(2);
    FlowProcess::Jump<SecondFlow>();
    Frames(2);
    // Three changes of flow but two classes, so two objects. Entering the cached one again still
    // runs its enter hook, which makes two entries.
    EXPECT_EQ(fp.Flows().size(), 2u);
    EXPECT_EQ(fp.Current(), &fp.GetFlow<SecondFlow>());
    EXPECT_EQ(std::count(events.begin(), events.end(), "second.enter"), 2);
}

TEST_F(FlowProcessTest, NoFlowUpdateBeforeTheFirstEntryNorWhileInactive) {
    Frames(3);
    EXPECT_TRUE(events.empty());
    FlowProcess::On<FirstFlow>();
    Frames(2);
    Singleton<FlowProcess>::Dock().EnActive();
    // Emptied after the switch-off, so only frames run while inactive can add entries.
    events.clear();
    Frames(2);
    EXPECT_TRUE(events.empty());
}
