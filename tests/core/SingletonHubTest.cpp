/*
 * Checks the life of hub services from first docking through per-frame passes to quitting and
 * destruction. Probe services write tags to a shared list, and the tests compare that list with
 * the exact sequence expected. Frames drive the before-update and update passes, while disposal
 * happens only when a test quits the hub or replaces or drops a service. The id test resets
 * process state first, since it expects exact counter values.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/hub/AObject.h"
#include "core/hub/IdGenerator.h"
#include "core/hub/SingletonHub.h"
#include "engine/core/Log.h"
#include "support/FrameworkTest.h"

using namespace KV;

namespace {
// Shared by all probe services below. The unnamed namespace keeps this list and the probe types
// local to this file, so equal names in another test file do not clash.
std::vector<std::string> calls;

struct Quiet : TSingleton<Quiet> {
    int inits = 0;
    void OnInit() override { ++inits; }
    // Records its tag before passing on to the base handler, which the override would otherwise
    // hide.
    void OnDispose() override { calls.push_back("Quiet.Dispose"); ASingleton::OnDispose(); }
    void OnLateDispose() override { calls.push_back("Quiet.Late"); }
    void OnDestroy() override { calls.push_back("Quiet.Destroy"); }
};

// The letter is both the tag and part of the type, so Svc<'A'> and Svc<'B'> take separate places
// in the hub. Each records all three callbacks and two disposal stages.
template <char N>
struct Svc : TSingleton<Svc<N>> {
    Svc() {
        this->OnBeforeUpdate = [] { calls.push_back(std::string(1, N) + ".before"); };
        this->OnUpdate = [] { calls.push_back(std::string(1, N) + ".update"); };
        this->OnQuit = [] { calls.push_back(std::string(1, N) + ".quit"); };
    }
    void OnDispose() override { calls.push_back(std::string(1, N) + ".dispose"); ASingleton::OnDispose(); }
    void OnLateDispose() override { calls.push_back(std::string(1, N) + ".late"); }
};

// Registers C from inside its update callback, once.
struct Spawner : TSingleton<Spawner> {
    // Docks another service while the hub is still walking its update pass, which tests that the
    // pass copes with growing.
    Spawner() {
        OnUpdate = [] {
            calls.push_back("S.update");
            Singleton<Svc<'C'>>::Dock();
        };
    }
};

// Captures its own instance to count attempts, so the count goes on rising only if the callback
// stays queued after a throw.
struct Thrower : TSingleton<Thrower> {
    int runs = 0;
    Thrower() {
        OnUpdate = [this] {
            ++runs;
            throw std::runtime_error("boom");
        };
    }
};

class SingletonHubTest : public testing_support::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        calls.clear();
    }
};
} // namespace

TEST_F(SingletonHubTest, DockMakesOneInstanceAndInitsItBeforeReturning) {
    Quiet& a = Singleton<Quiet>::Dock();
    Quiet& b = Singleton<Quiet>::Dock();
    // Comparing addresses proves that the second docking returned the same object, and the count
    // of one that it was not initialised again.
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(a.inits, 1);
    EXPECT_EQ(a.Name(), "Quiet");
    EXPECT_FALSE(a.IsActive());
    a.Active();
    EXPECT_TRUE(a.IsActive());
}

TEST_F(SingletonHubTest, BeforeUpdatePassRunsBeforeUpdatePassInRegistrationOrder) {
    Singleton<Svc<'A'>>::Dock();
    Singleton<Svc<'B'>>::Dock();
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"A.before", "B.before", "A.update", "B.update"}));
}

TEST_F(SingletonHubTest, ServiceRegisteredDuringUpdateIsCalledLaterInTheSamePass) {
    Singleton<Svc<'A'>>::Dock();
    Singleton<Spawner>::Dock();
    Singleton<Svc<'B'>>::Dock();
    Frames(1);
    // The update pass reaches the newcomer in the frame that made it, so "C.update" comes last,
    // after B, although S docked it before B ran.
    EXPECT_EQ(calls, (std::vector<std::string>{"A.before", "B.before", "A.update", "S.update", "B.update",
                                               "C.update"}));
    calls.clear();
    Frames(1);
    // C's first before-update call comes in the next frame, after the older services.
    EXPECT_EQ(calls, (std::vector<std::string>{"A.before", "B.before", "C.before", "A.update", "S.update",
                                               "B.update", "C.update"}));
}

TEST_F(SingletonHubTest, AServiceMadeAgainUnderItsTypeIsCalledOncePerPass) {
    // Dropped and docked again, or replaced by a new registration: either way the type
    // has one place in each pass.
    Singleton<Svc<'A'>>::Dock();
    // Removes the first instance, so the next docking has to build a new one; the registration
    // after that replaces the second with a third.
    SingletonHub::Instance().UnRegister(typeid(Svc<'A'>));
    Singleton<Svc<'A'>>::Dock();
    SingletonHub::Instance().Register(typeid(Svc<'A'>), std::make_unique<Svc<'A'>>());
    // Discards anything recorded while services were dropped and replaced, leaving only frame
    // calls to compare.
    calls.clear();
    // Two frames with one place per pass give four entries. A leftover place from an earlier
    // instance would add more.
    Frames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"A.before", "A.update", "A.before", "A.update"}));
}

TEST_F(SingletonHubTest, QuitRunsThreeDisposalPassesInRegistrationOrder) {
    Singleton<Svc<'A'>>::Dock();
    Singleton<Svc<'B'>>::Dock();
    Singleton<Quiet>::Dock();
    SingletonHub::Instance().Quit();
    // The stages do not interleave: both disposal hooks have run for every service before the
    // first quit callback.
    EXPECT_EQ(calls, (std::vector<std::string>{"A.dispose", "B.dispose", "Quiet.Dispose", "A.late", "B.late",
                                               "Quiet.Late", "A.quit", "B.quit"}));
}

TEST_F(SingletonHubTest, ServiceWithoutCallbacksIsNeverCalledButStillDisposedAndDestroyed) {
    Singleton<Quiet>::Dock();
    Frames(3);
    EXPECT_TRUE(calls.empty());
    SingletonHub::Instance().Quit();
    // Destruction is a separate step after quitting, and it is what adds "Quiet.Destroy" to the
    // list.
    SingletonHub::DestroyInstance();
    EXPECT_EQ(calls, (std::vector<std::string>{"Quiet.Dispose", "Quiet.Late", "Quiet.Destroy"}));
}

TEST_F(SingletonHubTest, ThrowingCallbackIsLoggedOnceAndStaysQueued) {
    engine::log::Capture log;
    Thrower& t = Singleton<Thrower>::Dock();
    Singleton<Svc<'A'>>::Dock();
    Frames(3);
    EXPECT_EQ(t.runs, 3);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "A.update"), 3);
    // The same failure in three frames is reported once, while the attempts and A's updates both
    // reach three.
    EXPECT_EQ(log.Count("Thrower.OnUpdate failed: boom"), 1);
}

TEST_F(SingletonHubTest, IdsFollowTheirCounters) {
    // Counted from a fresh process, before the fixture's services drew any.
    testing_support::ResetProcessState();
    EXPECT_EQ(IdGenerator::GenerateUniqueID(), 101u);
    EXPECT_EQ(IdGenerator::GenerateInstanceId(), 100001);
    AObject obj;
    std::uint64_t instance = obj.InstanceID();
    std::uint64_t unique = obj.UniqueID();
    obj.UpdateUniqueID();
    // Renewing the unique id must leave the instance id alone. With no other draw in between, the
    // new unique id is the old one plus one.
    EXPECT_EQ(obj.InstanceID(), instance);
    EXPECT_EQ(obj.UniqueID(), unique + 1);
}
