/*
 * Drives the guide system through Watch, TagGuide and CloseGuide and checks which guide runs
 * afterwards, what is logged, which counters are kept and whether the listeners are gone from the
 * buttons. Watch hands over a code with its target objects; if the guide's condition holds, it
 * takes the place of the running guide and writes its counter to the store. Such a counter can
 * block a later start, so some tests set it back to 0 in between.
 */
#include <gtest/gtest.h>

#include "core/hub/SingletonHub.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "tutorial/GuideBase.h"
#include "tutorial/GuideKey.h"
#include "tutorial/GuideNode.h"
#include "tutorial/GuideSystem.h"
#include "tutorial/GuideTriggerListener.h"
#include "tutorial/Guides.h"
#include "tutorial/GuideFixture.h"

using namespace KV;

namespace {

class GuideSystemTest : public tutorial_test::GuideTest {
protected:
    GuideSystem& System() { return Singleton<GuideSystem>::Dock(); }
};

TEST_F(GuideSystemTest, WatchPointsBeforeActivationAndForUnknownCodesStartNothing) {
    // A process whose start-up has not switched the system on yet.
    testing_support::ResetProcessState();
    tutorial_test::InfoCapture log;
    // Made directly and not with Button, which needs the page from SetUp. Before the system is
    // switched on, Watch does not even log.
    GuideSystem::Watch(GuideCode::SummonBeginGuide, GuideWatchObject::Make(engine::GameObject::Create("Call")));
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(GuideSystem::Running(), GuideCode::None);
    SetUp();

    // PressAccGuide is a real guide but has no registered trigger, so Watch treats it just like
    // None.
    for (GuideCode code : {GuideCode::PressAccGuide, GuideCode::None}) {
        tutorial_test::InfoCapture unknown;
        GuideSystem::Watch(code, GuideWatchObject::Make(Button("Call", {0.f, 0.f})));
        EXPECT_EQ(unknown.Count("Guide " + GuideCodeName(code) + " is not registered"), 1);
        EXPECT_EQ(GuideSystem::Running(), GuideCode::None);
    }
}

TEST_F(GuideSystemTest, ARunningGuideRefusesOtherObjectsAndRestartsOnItsOwn) {
    auto first = GuideWatchObject::Make(Button("Call", {0.f, 0.f}));
    engine::GameObject* mark = Button("Mark", {0.f, 100.f});
    engine::GameObject* close = Button("Close", {0.f, -100.f});
    GuideSystem::Watch(GuideCode::SummonGuide, GuideWatchObject::Make({mark, close}));
    ASSERT_EQ(GuideSystem::Running(), GuideCode::SummonGuide);
    // Kept as an address to compare with; it is not dereferenced after the restart, when the guide
    // behind it may be gone.
    GuideBase* summon = System().CurGuide.get();

    tutorial_test::InfoCapture log;
    GuideSystem::Watch(GuideCode::SummonGuide, GuideWatchObject::Make({Button("Mark2", {0.f, 0.f}), Button("Close2", {0.f, 0.f})}));
    EXPECT_EQ(log.Count("Guide SummonGuide is already running"), 1);
    EXPECT_EQ(System().CurGuide.get(), summon);

    // The same object again: the guide starts over from its first step.
    GuideSystem::Watch(GuideCode::SummonGuide, System().SwapObject);
    ASSERT_EQ(GuideSystem::Running(), GuideCode::SummonGuide);
    EXPECT_NE(System().CurGuide.get(), summon);
    EXPECT_EQ(System().CurGuide->executeIndex, 1);

    // Another guide closes the running one: at most one guide runs.
    SetCounter(GuideKey::FirstSummon, 0);
    // The summon guide's first step wrote 2 to FirstSummon, and SummonBeginGuide no longer starts
    // once that counter has reached 1, hence the 0 set just before.
    GuideSystem::Watch(GuideCode::SummonBeginGuide, first);
    EXPECT_EQ(GuideSystem::Running(), GuideCode::SummonBeginGuide);
    EXPECT_NE(first->At(0)->GetComponent<GuideTriggerListener>(), nullptr);
    EXPECT_EQ(mark->GetComponent<GuideTriggerListener>(), nullptr);
    EXPECT_EQ(close->GetComponent<GuideTriggerListener>(), nullptr);
}

TEST_F(GuideSystemTest, TagGuideEndsOnlyTheRunningGuideOrAny) {
    engine::GameObject* call = Button("Call", {0.f, 0.f});
    GuideSystem::Watch(GuideCode::SummonBeginGuide, GuideWatchObject::Make(call));
    ASSERT_EQ(GuideSystem::Running(), GuideCode::SummonBeginGuide);
    // A code other than the running guide's changes nothing, for TagGuide and CloseGuide alike;
    // None stands for whichever guide runs.
    GuideSystem::TagGuide(GuideCode::LevelUpGuide);
    EXPECT_EQ(GuideSystem::Running(), GuideCode::SummonBeginGuide);
    GuideSystem::CloseGuide(GuideCode::ChallengeGuide);
    EXPECT_EQ(GuideSystem::Running(), GuideCode::SummonBeginGuide);
    GuideSystem::TagGuide(GuideCode::None);
    EXPECT_EQ(GuideSystem::Running(), GuideCode::None);
    // The guide's exit took its listener off the button.
    EXPECT_EQ(call->GetComponent<GuideTriggerListener>(), nullptr);
    Frames(2);
}

TEST_F(GuideSystemTest, AFailingConditionStillReplacesTheWatchObject) {
    SetCounter(GuideKey::FirstLevel, 1);
    auto watch = GuideWatchObject::Make(Button("LevelUp", {0.f, 0.f}));
    GuideSystem::Watch(GuideCode::LevelUpGuide, watch);
    EXPECT_EQ(GuideSystem::Running(), GuideCode::None);
    // The new object is kept although no guide took it, so SwapObject does not tell whether a
    // guide runs.
    EXPECT_EQ(System().SwapObject, watch);
}

TEST_F(GuideSystemTest, AMissingTargetFailsTheStartWithALogLineAndLeavesNoGuide) {
    engine::GameObject* call = Button("Call", {0.f, 0.f});
    GuideSystem::Watch(GuideCode::SummonBeginGuide, GuideWatchObject::Make(call));
    ASSERT_EQ(GuideSystem::Running(), GuideCode::SummonBeginGuide);

    // The lobby's list without its upgrade button.
    tutorial_test::InfoCapture log;
    GuideSystem::Watch(GuideCode::LevelUpGuide,
                       GuideWatchObject::Make({Button("LevelUp", {0.f, 0.f}), Button("Brief_1", {0.f, 0.f})}));
    // SummonBeginGuide is not brought back: it was closed in favour of a guide that then could not
    // be built.
    EXPECT_EQ(GuideSystem::Running(), GuideCode::None);
    EXPECT_EQ(log.Count("GuideSystem: LevelUpGuide cannot start: the watch object has no entry with "
                        "\"Upgrade_Container_UILobby\""),
              1);
    // The counters of the refused guide are untouched; nothing is left hooked.
    EXPECT_EQ(Counter(GuideKey::FirstLevel), 0);
    EXPECT_EQ(call->GetComponent<GuideTriggerListener>(), nullptr);
    Frames(2);

    // A watch object whose button was destroyed meanwhile fails the same way.
    engine::GameObject* gone = Button("Call", {0.f, 0.f});
    auto stale = GuideWatchObject::Make(gone);
    // The watch object outlives its button, and the start has to notice that the target is gone.
    engine::Object::DestroyImmediate(gone);
    tutorial_test::InfoCapture again;
    SetCounter(GuideKey::FirstSummon, 0);
    // The first start in this test left FirstSummon at 1. Without the 0 set above, the condition
    // would fail first and the missing button would not be reported.
    GuideSystem::Watch(GuideCode::SummonBeginGuide, stale);
    EXPECT_EQ(again.Count("GuideSystem: SummonBeginGuide cannot start: the watch object has no call-troop button"), 1);
    EXPECT_EQ(GuideSystem::Running(), GuideCode::None);
}

TEST_F(GuideSystemTest, OnlyTheCountersSurviveARestartAndNoGuideIsResumed) {
    engine::GameObject* levelUp = Button("LevelUp", {-200.f, 0.f});
    auto watch = GuideWatchObject::Make({levelUp, Button("Brief_3", {0.f, 0.f}), Button("Upgrade_Container_UILobby", {200.f, 0.f})});
    GuideSystem::Watch(GuideCode::LevelUpGuide, watch);
    ASSERT_EQ(GuideSystem::Running(), GuideCode::LevelUpGuide);
    EXPECT_EQ(Counter(GuideKey::FirstLevel), 1);
    SetCounter(GuideKey::FirstMount, 1);

    // Quit: every service is disposed (the store finishes its writes); start again.
    SingletonHub::DestroyInstance();
    // The store went down with the hub and must be open again before counters are read or the
    // guide system is switched on.
    OpenStore();
    EXPECT_EQ(GuideSystem::Running(), GuideCode::None);
    StartGuideSystem();
    EXPECT_EQ(GuideSystem::Running(), GuideCode::None);
    EXPECT_EQ(Counter(GuideKey::FirstLevel), 1);
    EXPECT_EQ(Counter(GuideKey::FirstMount), 1);
    // The interrupted guide's condition no longer holds: it never comes back.
    GuideSystem::Watch(GuideCode::LevelUpGuide, watch);
    // FirstLevel is still 1, which is enough to block the level-up guide; the watch object is the
    // one that started it before.
    EXPECT_EQ(GuideSystem::Running(), GuideCode::None);
}

TEST_F(GuideSystemTest, RegisteringACodeTwiceThrows) {
    // This number changes with each guide registered: the seven are the six in the case table of
    // GuidesTest and DialogueGuide.
    EXPECT_EQ(System().triggers.size(), 7u);
    EXPECT_THROW(System().Register(GuideCode::SummonGuide, std::make_unique<SummonGuideTrigger>()), std::invalid_argument);
}

} // namespace
