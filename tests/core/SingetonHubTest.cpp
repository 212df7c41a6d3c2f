/*
 * Checks how the hub creates services, calls them each frame and shuts them down. Small services
 * append a tag to one shared list from their callbacks and disposal hooks, and each test docks
 * some of them, steps frames or quits, then compares the list. Docking order matters, because it
 * fixes the order within every pass. The last test covers the id counters instead.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/hub/AObject.h"
#include "core/hub/IdGenerater.h"
#include "core/hub/SingetonHub.h"
#include "engine/core/Log.h"
#include "support/FrameworkTest.h"

using namespace KV;

namespace {
// At namespace scope so that lambdas without captures can write to it. It outlives each test, so
// the fixture empties it during set-up.
std::vector<std::string> calls;

// Sets no callbacks, so only its hooks can add entries; inits counts how often it was initialised.
struct Quiet : TSingeton<Quiet> {
    int inits = 0;
    void OnInit() override { ++inits; }
    void OnDisppose() override { calls.push_back("Quiet.Disppose"); ASingeton::OnDisppose(); }
    void OnLateDisppose() override { calls.push_back("Quiet.Late"); }
    void OnDestroy() override { calls.push_back("Quiet.Destroy"); }
};

// Each letter makes a separate type and so a separate service. The callbacks are reached through
// this-> because the base class depends on the template argument.
template <char N>
struct Svc : TSingeton<Svc<N>> {
    Svc() {
        this->OnBeforeUpdate = [] { calls.push_back(std::string(1, N) + ".before"); };
        this->OnUpdate = [] { calls.push_back(std::string(1, N) + ".update"); };
        this->OnQuit = [] { calls.push_back(std::string(1, N) + ".quit"); };
    }
    void OnDisppose() override { calls.push_back(std::string(1, N) + ".disppose"); ASingeton::OnDisppose(); }
    void OnLateDisppose() override { calls.push_back(std::string(1, N) + ".late"); }
};

// Registers C from inside its update callback, once.
struct Spawner : TSingeton<Spawner> {
    Spawner() {
        OnUpdate = [] {
            calls.push_back("S.update");
            // Later frames dock C again but get the existing service, so it is registered once.
            Singeton<Svc<'C'>>::Dock();
        };
    }
};

// Fails on every update; runs is raised before the throw, so it counts attempts.
struct Thrower : TSingeton<Thrower> {
    int runs = 0;
    Thrower() {
        OnUpdate = [this] {
            ++runs;
            throw std::runtime_error("boom");
        };
    }
};

class SingetonHubTest : public testing_support::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        calls.clear();
    }
};
} // namespace

TEST_F(SingetonHubTest, DockMakesOneInstanceAndInitsItBeforeReturning) {
    Quiet& a = Singeton<Quiet>::Dock();
    Quiet& b = Singeton<Quiet>::Dock();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(a.inits, 1);
    EXPECT_EQ(a.Name(), "Quiet");
    EXPECT_FALSE(a.IsActive());
    a.Active();
    EXPECT_TRUE(a.IsActive());
}

TEST_F(SingetonHubTest, BeforeUpdatePassRunsBeforeUpdatePassInRegistrationOrder) {
    Singeton<Svc<'A'>>::Dock();
    Singeton<Svc<'B'>>::Dock();
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"A.before", "B.before", "A.update", "B.update"}));
}

TEST_F(SingetonHubTest, ServiceRegisteredDuringUpdateIsCalledLaterInTheSamePass) {
    Singeton<Svc<'A'>>::Dock();
    Singeton<Spawner>::Dock();
    Singeton<Svc<'B'>>::Dock();
    Frames(1);
    // C joins while the update pass is under way and lands at its end, after B. The before-update
    // pass is already over, so C has no "before" entry in this frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"A.before", "B.before", "A.update", "S.update", "B.update",
                                               "C.update"}));
    calls.clear();
    Frames(1);
    // C's first before-update call comes in the next frame, after the older services.
    EXPECT_EQ(calls, (std::vector<std::string>{"A.before", "B.before", "C.before", "A.update", "S.update",
                                               "B.update", "C.update"}));
}

TEST_F(SingetonHubTest, QuitRunsThreeDisposalPassesInRegistrationOrder) {
    Singeton<Svc<'A'>>::Dock();
    Singeton<Svc<'B'>>::Dock();
    Singeton<Quiet>::Dock();
    SingetonHub::Instance().Quit();
    // Every service finishes one stage before any starts the next. Quiet has no quit callback, so
    // the last stage lists only A and B.
    EXPECT_EQ(calls, (std::vector<std::string>{"A.disppose", "B.disppose", "Quiet.Disppose", "A.late", "B.late",
                                               "Quiet.Late", "A.quit", "B.quit"}));
}

TEST_F(SingetonHubTest, ServiceWithoutCallbacksIsNeverCalledButStillDisposedAndDestroyed) {
    Singeton<Quiet>::Dock();
    Frames(3);
    EXPECT_TRUE(calls.empty());
    SingetonHub::Instance().Quit();
    SingetonHub::DestroyInstance();
    EXPECT_EQ(calls, (std::vector<std::string>{"Quiet.Disppose", "Quiet.Late", "Quiet.Destroy"}));
}

TEST_F(SingetonHubTest, ThrowingCallbackIsLoggedOnceAndStaysQueued) {
    engine::log::Capture log;
    Thrower& t = Singeton<Thrower>::Dock();
    Singeton<Svc<'A'>>::Dock();
    Frames(3);
    EXPECT_EQ(t.runs, 3);
    // A is docked after the thrower and still runs in all three frames, so an exception does not
    // cut the pass short. Three failures leave a single log line.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "A.update"), 3);
    EXPECT_EQ(log.Count("Thrower.OnUpdate failed: boom"), 1);
}

TEST_F(SingetonHubTest, IdsFollowTheirCounters) {
    EXPECT_EQ(IdGenerater::GenerateUniqueID(), 101u);
    EXPECT_EQ(IdGenerater::GenerateInstanceId(), 100001);
    AObject obj;
    std::uint64_t instance = obj.InstanceID();
    std::uint64_t unique = obj.UniqueID();
    obj.UpdateUniquID();
    EXPECT_EQ(obj.InstanceID(), instance);
    // Only the unique id is drawn again, and nothing else draws one in between, so it rises by
    // exactly one while the instance id stays.
    EXPECT_EQ(obj.UniqueID(), unique + 1);
}
