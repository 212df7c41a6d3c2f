/*
 * Runs a four-step guide made of recording steps and checks the order in which steps are entered,
 * left and gone back to, then checks how a trigger listener times a press. Pointer events are
 * called straight on the listeners, not sent through the event system, so positions and masks play
 * no part. Steps and guide write to one shared journal, which Take empties, so a check sees only
 * what happened since the previous one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/hub/SingletonHub.h"
#include "engine/ui/EventData.h"
#include "tutorial/GuideBase.h"
#include "tutorial/GuideNode.h"
#include "tutorial/GuideSystem.h"
#include "tutorial/GuideTriggerListener.h"
#include "tutorial/GuideFixture.h"

using namespace KV;

namespace {

std::vector<std::string> journal;

// A step that writes what happens to it.
class NoteNode : public GuideNode {
public:
    NoteNode(engine::GameObject* go, GuideNodeOperateType type) : GuideNode(go, GuideNodeType::UI, type) {}
    void Enter() override { journal.push_back("enter " + go->name()); }
    void Exit() override { journal.push_back("exit " + go->name()); }
};

// Click on A, drag into B, drag into C, click on D.
class ThreeStepGuide : public GuideBase {
public:
    ThreeStepGuide() : GuideBase(GuideShapeType::Rect, GuideCode::LevelUpGuide) {}
    bool Build(const GuideWatchObject& w, std::string&) override {
        // Targets are taken by place, so At(0) to At(3) must match the order in which SetUp lists
        // a, b, c and d. Each further Add works on what the one before returned, which makes the
        // chain.
        Add(std::make_unique<NoteNode>(w.At(0), GuideNodeOperateType::Click))
            ->Add(std::make_unique<NoteNode>(w.At(1), GuideNodeOperateType::DragEnter))
            ->Add(std::make_unique<NoteNode>(w.At(2), GuideNodeOperateType::DragEnter))
            ->Add(std::make_unique<NoteNode>(w.At(3), GuideNodeOperateType::Click));
        return true;
    }
    void Tag() override { journal.push_back("tag"); }
    void UnTag() override {}
};

class GuideChainTest : public tutorial_test::GuideTest {
protected:
    engine::PointerEventData e;
    engine::GameObject *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;

    void SetUp() override {
        // The base part comes first because Button hangs its objects under the page made there.
        // The journal outlives a test, so it is emptied before the guide starts and writes "enter
        // A".
        GuideTest::SetUp();
        journal.clear();
        a = Button("A", {-200.f, 0.f});
        b = Button("B", {0.f, 0.f});
        c = Button("C", {200.f, 0.f});
        d = Button("D", {0.f, 200.f});
        // StartGuide is given no objects: Build gets its targets from SwapObject, so this must be
        // set before the start.
        Singleton<GuideSystem>::Dock().SwapObject = GuideWatchObject::Make({a, b, c, d});
        GuideSystem::StartGuide<ThreeStepGuide>();
    }
    static GuideTriggerListener& L(engine::GameObject* go) { return *GuideTriggerListener::GetListener(go); }
    // Needs a running guide, since CurGuide is dereferenced. The index counts the steps entered so
    // far, those gone back to included, and is no place in the chain: A, B and A again give 3.
    int Index() const { return Singleton<GuideSystem>::Dock().CurGuide->executeIndex; }
    std::vector<std::string> Take() { return std::exchange(journal, {}); }
};

TEST_F(GuideChainTest, StepsMoveOnWithSuccessesAndBackWithFailures) {
    using V = std::vector<std::string>;
    EXPECT_EQ(Take(), V{"enter A"});
    EXPECT_EQ(Index(), 1);

    // A later step's target does not move the guide while it is not current.
    L(d).OnPointerClick(e);
    EXPECT_EQ(Take(), V{});

    L(a).OnPointerClick(e);
    EXPECT_EQ(Take(), (V{"exit A", "enter B"}));
    // The pointer went down on A and is released before it enters B: back to A.
    L(a).OnPointerDown(e);
    // A drag step fails through a release on the target before it: B through A here, C through B
    // further down.
    L(a).OnPointerUp(e);
    EXPECT_EQ(Take(), (V{"exit B", "enter A"}));
    EXPECT_EQ(Index(), 3);

    L(a).OnPointerClick(e);
    L(b).OnPointerEnter(e);
    EXPECT_EQ(Take(), (V{"exit A", "enter B", "exit B", "enter C"}));
    // C fails back to B; B, which once succeeded, never fails again.
    L(b).OnPointerUp(e);
    EXPECT_EQ(Take(), (V{"exit C", "enter B"}));
    L(a).OnPointerUp(e);
    EXPECT_EQ(Take(), V{});

    L(b).OnPointerEnter(e);
    L(c).OnPointerEnter(e);
    EXPECT_EQ(Take(), (V{"exit B", "enter C", "exit C", "enter D"}));
    L(d).OnPointerClick(e);
    EXPECT_EQ(Take(), (V{"exit D", "tag"}));
    EXPECT_EQ(GuideSystem::Running(), GuideCode::None);
    for (engine::GameObject* go : {a, b, c, d}) EXPECT_EQ(go->GetComponent<GuideTriggerListener>(), nullptr) << go->name();
    Frames(2);
}

TEST_F(GuideChainTest, AnEarlyCloseRunsOnlyTheGuidesExit) {
    // Drops the "enter A" of the start, so that an empty journal after the close shows that
    // neither A's Exit nor Tag ran.
    Take();
    GuideSystem::CloseGuide(GuideCode::None);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(GuideSystem::Running(), GuideCode::None);
    // GetComponent only looks. GetListener would put a new listener on the object, as it does for
    // the click below.
    for (engine::GameObject* go : {a, b, c}) EXPECT_EQ(go->GetComponent<GuideTriggerListener>(), nullptr);
    // A click after the close reaches no guide.
    engine::GameObject* again = a;
    GuideTriggerListener::GetListener(again)->OnPointerClick(e);
    EXPECT_TRUE(Take().empty());
    Frames(2);
}

class PressTimingTest : public tutorial_test::GuideTest {};

TEST_F(PressTimingTest, AHoldOfHalfASecondIsAPressAndItsReleaseAPressUp) {
    struct Case {
        int frames;  // of 0.125 s
        std::vector<std::string> calls;
    };
    // Four frames of 0.125 s make exactly 0.5 s, which already counts as a press; three make 0.375
    // s and do not. Twelve make 1.5 s and show that a longer hold still gives a single press.
    const Case cases[] = {
        {3, {"down", "up"}},
        {4, {"down", "press", "up", "pressUp"}},
        {12, {"down", "press", "up", "pressUp"}},
    };
    for (bool sceneObject : {false, true}) {
        for (const Case& k : cases) {
            engine::GameObject* go = sceneObject ? SceneObject("Unit") : Button("Button", {0.f, 0.f});
            GuideTriggerListener* l = GuideTriggerListener::GetListener(go);
            EXPECT_EQ(dynamic_cast<GOEventTriggerListener*>(l) != nullptr, sceneObject);
            std::vector<std::string> calls;
            l->onDown += [&](engine::GameObject*) { calls.push_back("down"); };
            l->onPress += [&](engine::GameObject*) { calls.push_back("press"); };
            l->onUp += [&](engine::GameObject*) { calls.push_back("up"); };
            l->onPressUp += [&](engine::GameObject*) { calls.push_back("pressUp"); };
            engine::PointerEventData e;
            l->OnPointerDown(e);
            Frames(k.frames, 0.125f);
            l->OnPointerUp(e);
            EXPECT_EQ(calls, k.calls) << k.frames << " frames, scene object " << sceneObject;
        }
    }
}

TEST_F(PressTimingTest, ASwitchedOffListenerRelaysNothing) {
    GuideTriggerListener* l = GuideTriggerListener::GetListener(Button("Button", {0.f, 0.f}));
    int calls = 0;
    l->onClick += [&](engine::GameObject*) { ++calls; };
    l->onPress += [&](engine::GameObject*) { ++calls; };
    l->SetEnabled(false);
    engine::PointerEventData e;
    l->OnPointerClick(e);
    l->OnPointerDown(e);
    // Eight frames make 1 s, twice the hold that a press needs, so an enabled listener would have
    // raised onPress by now.
    Frames(8, 0.125f);
    l->OnPointerUp(e);
    EXPECT_EQ(calls, 0);
}

} // namespace
