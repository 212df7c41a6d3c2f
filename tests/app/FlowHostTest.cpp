/*
 * Checks that the host handed to Install is the one Get returns until another takes its place, and
 * that Get with none installed ends the process. The tests call through FlowHost::Get(), as a flow
 * would, and read the outcome from the GameFlowHost reference that Install returns.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/flows/FlowHost.h"
#include "app/flows/GameFlowHost.h"
#include "engine/core/Application.h"
#include "support/FrameworkTest.h"

namespace {

using KV::FlowHost;
using KV::GameFlowHost;

// The engine's state, the application's quit request among it, goes with each test.
class FlowHostTest : public testing_support::FrameworkTest {};

TEST_F(FlowHostTest, TheInstalledHostIsTheOneTheFlowsReachAndAReplacementTakesOver) {
    int applied = 0;
    GameFlowHost& first = FlowHost::Install(std::make_unique<GameFlowHost>([&applied] { ++applied; }));
    EXPECT_EQ(&FlowHost::Get(), &first);
    FlowHost::Get().ApplyRunOptions();
    EXPECT_EQ(applied, 1);
    // A run without settings of its own applies nothing.
    GameFlowHost& second = FlowHost::Install(std::make_unique<GameFlowHost>());
    EXPECT_EQ(&FlowHost::Get(), &second);
    FlowHost::Get().ApplyRunOptions();
    // Still 1: the second host was built without a callback, and the first host's is no longer
    // reached.
    EXPECT_EQ(applied, 1);
}

TEST_F(FlowHostTest, AStoppedStartIsToldToTheRunAndAsksTheApplicationToQuit) {
    GameFlowHost& host = FlowHost::Install(std::make_unique<GameFlowHost>());
    EXPECT_FALSE(host.Stopped());
    EXPECT_FALSE(host.TablesWereChecked());
    FlowHost::Get().TablesChecked();
    EXPECT_TRUE(host.TablesWereChecked());
    // Read after TablesChecked and before StopStart, so the request seen below comes from the stop
    // alone.
    EXPECT_FALSE(engine::Application::Instance().QuitRequested());
    FlowHost::Get().StopStart("2 configuration table(s) failed to load");
    EXPECT_TRUE(host.Stopped());
    EXPECT_TRUE(engine::Application::Instance().QuitRequested());
}

using FlowHostDeathTest = FlowHostTest;

TEST_F(FlowHostDeathTest, ReachingTheHostOnAFreshHubStopsNamingIt) {
    // The threadsafe style runs this test again in a new process, so the reset below happens there
    // too.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    testing_support::ResetProcessState();
    EXPECT_DEATH(FlowHost::Get().TablesChecked(), "the flow host is reached but not installed");
}

} // namespace
