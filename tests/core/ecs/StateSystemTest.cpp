/*
 * Steps states held by test holders and checks the order and the frames in which their In, Do and
 * Out run. Holder passes its state calls on to the StateSystem singleton, and the states built by
 * Make write each call to a log that the tests compare. A condition is filed with a target state
 * for one holder, while a state's Detection list says which conditions are tested while it is
 * current.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ecs/StateSystem.h"
#include "support/FrameworkTest.h"

using namespace KV;

namespace {
// Clearing the flag suspends the holder without taking it out of the system.
struct Holder : IFSM {
    bool active = true;
    bool Active_FSM() const override { return active; }
    void AddState(const ConditionPtr& c, const StatePtr& s, const std::optional<ConditionList>& d) override {
        Singleton<StateSystem>::Dock().AddState(*this, c, s, d);
    }
    void SetState(const StatePtr& s) override { Singleton<StateSystem>::Dock().ChangeState(*this, s); }
};

struct StateSystemTest : testing_support::FrameworkTest {
    std::vector<std::string> log;
    // Activates the system on the way, so a test has to go through here before it counts frames;
    // Holder reaches the singleton without activating it.
    StateSystem& Fsm() {
        StateSystem& s = Singleton<StateSystem>::Dock();
        s.Active();
        return s;
    }
    StatePtr Make(const std::string& name) {
        auto s = std::make_shared<State>();
        // The callbacks capture the fixture, so a state must not run after the test has ended.
        s->In = [this, name] { log.push_back(name + ".In"); };
        s->Do = [this, name] { log.push_back(name + ".Do"); };
        s->Out = [this, name] { log.push_back(name + ".Out"); };
        return s;
    }
};
}  // namespace

TEST_F(StateSystemTest, ConditionsAreTestedOnEverySeventhFrameAndDoRunsEveryFrame) {
    Holder h;
    StatePtr idle = Make("idle");
    auto always = std::make_shared<Condition>(Condition{[] { return true; }});
    // The condition leads to idle and is also in idle's own list, so each test that finds it true
    // switches idle to itself.
    Fsm().AddState(h, always, idle, ConditionList{always});
    idle->SetDefault(h);
    EXPECT_EQ(log, (std::vector<std::string>{"idle.In"}));

    std::vector<int> switchFrames;
    for (int frame = 1; frame <= 21; ++frame) {
        log.clear();
        Frames(1);
        // Do runs in each frame, so the log has a first entry to look at.
        if (log.front() == "idle.Out") {
            EXPECT_EQ(log, (std::vector<std::string>{"idle.Out", "idle.In", "idle.Do"}));
            switchFrames.push_back(frame);
        } else {
            EXPECT_EQ(log, (std::vector<std::string>{"idle.Do"}));
        }
    }
    EXPECT_EQ(switchFrames, (std::vector<int>{7, 14, 21}));
}

TEST_F(StateSystemTest, SeveralTrueConditionsPassThroughEachTargetInListOrder) {
    Holder h;
    StatePtr a = Make("a"), b = Make("b"), c = Make("c");
    auto toB = std::make_shared<Condition>(Condition{[] { return true; }});
    auto toC = std::make_shared<Condition>(Condition{[] { return true; }});
    // True, but filed with no target for this holder, so it is passed over and the conditions
    // after it still count.
    auto unfiled = std::make_shared<Condition>(Condition{[] { return true; }});
    Fsm().AddState(h, toB, b);
    Fsm().AddState(h, toC, c);
    a->Detection = ConditionList{toB, unfiled, toC};
    a->SetDefault(h);
    // Uses up the six frames without a condition test; the next one is the seventh.
    Frames(6);
    log.clear();
    Frames(1);
    // b is entered and left within one pass, so its Do never runs.
    EXPECT_EQ(log, (std::vector<std::string>{"a.Out", "b.In", "b.Out", "c.In", "c.Do"}));
}

TEST_F(StateSystemTest, InactiveHoldersAndHoldersWithoutAStateAreSkipped) {
    Holder sleeping, stateless;
    StatePtr s = Make("s");
    auto always = std::make_shared<Condition>(Condition{[] { return true; }});
    Fsm().AddState(sleeping, always, s, ConditionList{always});
    // Filing a state does not make it current: this holder is active but has nothing to run.
    Fsm().AddState(stateless, always, s);
    s->SetDefault(sleeping);
    sleeping.active = false;
    log.clear();
    // Two condition tests would fall within 14 frames, on the 7th and the 14th.
    Frames(14);
    EXPECT_TRUE(log.empty());

    sleeping.active = true;
    // Active again, but logged out, so the holder stays silent through a further seven frames.
    Fsm().LogOut(sleeping);
    Frames(7);
    EXPECT_TRUE(log.empty());
}
