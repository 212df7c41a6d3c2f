/*
 * Replays touches scripted on a timeline and checks what InputSystem makes of them: clicks, double
 * clicks, presses, drags and touches on the UI. A test queues its gestures on the feed, steps the
 * clock in frames of 0.02 s and polls the static queries after each frame, since a click shows up
 * in a single frame and would be missed by looking later. Tests about the UI put either a fake
 * rectangle or a real canvas under the finger.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "core/hub/SingletonHub.h"
#include "core/media/InputSystem.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/UiHitTest.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiSystem.h"
#include "support/FrameworkTest.h"

using KV::InputSystem;

namespace {

// A UI that covers one screen rectangle.
class FakeUi final : public engine::UiHitTest {
public:
    engine::Vector2 lo, hi;
    // The pointer id is ignored: the answer follows touch 0, which is enough for the tests that
    // use one finger.
    bool IsPointerOverGameObject(int) const override {
        return Inside(engine::Vector2(engine::Input::GetTouch(0).position));
    }
    bool RaycastAny(const engine::Vector2& p) const override { return Inside(p); }
    bool Inside(engine::Vector2 p) const { return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y; }
};

class InputSystemTest : public testing_support::FrameworkTest {
protected:
    std::shared_ptr<engine::ScriptedInput> feed = std::make_shared<engine::ScriptedInput>();
    FakeUi ui;
    static constexpr float dt = 0.02f;

    void SetUp() override {
        FrameworkTest::SetUp();
        engine::Input::SetBackend(feed);
        KV::Singleton<InputSystem>::Dock();
    }
    void TearDown() override {
        // The ui member dies with the fixture, so the hit test must let go of it here; this also
        // runs for tests that never installed it.
        engine::UiHitTest::ClearCurrent(&ui);
        FrameworkTest::TearDown();
    }
    // Runs frames of 0.02 s up to time t (frames end at 0.02, 0.04, ...) and counts the
    // frames in which `query` answered true.
    int CountUntil(float t, const std::function<bool()>& query) {
        int n = 0;
        // Time carries on from the last call, so successive calls cover adjoining spans. The 1e-4
        // slack absorbs rounding in the summed frame times; without it a sum just under t would
        // run one frame too many.
        while (engine::Time::unscaledTime() < t - 1e-4f) {
            Frames(1, dt);
            if (query()) ++n;
        }
        return n;
    }
};

TEST_F(InputSystemTest, QuickTapClicksOnceAfterTheWindow) {
    feed->Tap(0.1f, {300, 400}, 0.1f);
    EXPECT_EQ(CountUntil(0.2f, InputSystem::sIsPointerClick), 0);
    EXPECT_EQ(KV::Singleton<InputSystem>::Dock().ClickCount(), 2);
    // The window closes 0.1 s after the up.
    EXPECT_EQ(CountUntil(0.28f, InputSystem::sIsPointerClick), 0);
    // Only the frames ending at 0.30 and 0.32 fall in this span, so the click may come in either,
    // which leaves room for rounding at the window's edge.
    EXPECT_EQ(CountUntil(0.32f, InputSystem::sIsPointerClick), 1);
    EXPECT_EQ(CountUntil(1.f, InputSystem::sIsPointerClick), 0);
    EXPECT_EQ(KV::Singleton<InputSystem>::Dock().ClickCount(), 0);
}

TEST_F(InputSystemTest, TwoQuickTapsMakeOneDoubleClickAndNoClick) {
    // The first finger lifts at 0.16 and the second lands at 0.22, a gap of 0.06 s that is inside
    // the 0.1 s click window; the second tap is also a few pixels off.
    feed->Tap(0.1f, {300, 400}, 0.06f).Tap(0.22f, {302, 401}, 0.06f);
    int clicks = 0, doubles = 0;
    while (engine::Time::unscaledTime() < 1.f) {
        Frames(1, dt);
        clicks += InputSystem::sIsPointerClick();
        doubles += InputSystem::sIsPointerDoubleClick();
    }
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(doubles, 1);
}

TEST_F(InputSystemTest, HeldStillIsAPressWhoseTimeGrows) {
    // The feed reports the still finger at 0.04, 0.06 and 0.08 and then is silent until the lift
    // at 0.2. The four frames polled below end at 0.04 to 0.10, so the last one has no report
    // behind it: the finger still counts as held, but the press time falls back to zero.
    feed->Down(0.02f, {100, 100}).Move(0.04f, {100, 100}).Move(0.06f, {100, 100}).Move(0.08f, {100, 100});
    feed->Up(0.2f, {100, 100});
    Frames(1, dt);
    EXPECT_TRUE(InputSystem::sIsPointerDown());
    EXPECT_FALSE(InputSystem::sIsPointerDownSustain());
    std::vector<float> press;
    for (int i = 0; i < 4; ++i) {
        Frames(1, dt);
        EXPECT_TRUE(InputSystem::sIsPointerDownSustain());
        press.push_back(InputSystem::sPointerPressTime());
    }
    EXPECT_NEAR(press[0], 0.02f, 1e-5f);
    EXPECT_NEAR(press[2], 0.06f, 1e-5f);
    EXPECT_FLOAT_EQ(press[3], 0.f);  // a still frame that is not reported as moving
    EXPECT_FALSE(InputSystem::sIsPointerPress());
}

TEST_F(InputSystemTest, DragGivesMoveVectorsAndNoTap) {
    feed->Drag(0.02f, {100, 200}, {160, 260}, 0.1f, 5);
    int clicks = 0;
    bool sawMove = false;
    while (engine::Time::unscaledTime() < 0.5f) {
        Frames(1, dt);
        clicks += InputSystem::sIsPointerClick();
        if (InputSystem::sIsPointerMove()) {
            sawMove = true;
            EXPECT_GT(InputSystem::sPointerDeltaX(), 0.f);
        }
        // Frame times are sums of floats, so a narrow band picks out the one frame ending at 0.12,
        // when the drag has reached its end: 160 - 100 = 60 and 260 - 200 = 60.
        if (engine::Time::unscaledTime() > 0.115f && engine::Time::unscaledTime() < 0.125f) {
            EXPECT_EQ(InputSystem::sMoveVector(), engine::Vector3(60, 60, 0));
        }
    }
    EXPECT_TRUE(sawMove);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(InputSystem::sLastMoveVector(), engine::Vector3(60, 60, 0));
    EXPECT_EQ(InputSystem::sMoveVector(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(InputSystem::sLastMoveDistance(), 0.f);
}

TEST_F(InputSystemTest, TouchOnTheUiIsNotAFieldTap) {
    ui.lo = {0, 0};
    ui.hi = {200, 100};
    engine::UiHitTest::SetCurrent(&ui);
    feed->Tap(0.1f, {50, 50}, 0.1f);
    bool downOverUi = false, downOnField = false;
    int clicks = 0;
    while (engine::Time::unscaledTime() < 0.6f) {
        Frames(1, dt);
        downOverUi |= InputSystem::sIsPointerDownWithOverObj();
        downOnField |= InputSystem::sIsPointerDown();
        clicks += InputSystem::sIsPointerClick();
    }
    EXPECT_TRUE(downOverUi);
    EXPECT_FALSE(downOnField);
    EXPECT_EQ(clicks, 0);
}

// The UI's own event system meets a new finger later in the frame than the input
// service does: a press that lands on a control still never reaches the field.
TEST_F(InputSystemTest, APressOnAControlOfTheRealUiIsNotAFieldPressFromItsFirstFrame) {
    engine::RegisterUiComponents();
    engine::UiSystem::Instance().SetScreenSize({800.f, 600.f});
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* button = engine::GameObject::Create("Button", &canvas->transform());
    button->AddComponent<engine::RectTransform>()->SetSizeDelta({200.f, 100.f});
    button->AddComponent<engine::Image>();
    engine::UiSystem::Instance().UpdateCanvases();
    // The first tap hits the middle of the 800 by 600 screen, where the button is; the second
    // lands well outside its 200 by 100 area.
    feed->Tap(0.1f, {400, 300}, 0.1f);
    feed->Tap(0.5f, {700, 550}, 0.1f);
    int overUi = 0, onField = 0;
    while (engine::Time::unscaledTime() < 0.9f) {
        Frames(1, dt);
        overUi += InputSystem::sIsPointerDownWithOverObj();
        onField += InputSystem::sIsPointerDown();
    }
    // Both presses come down; only the one beside the control is the field's.
    EXPECT_EQ(overUi, 2);
    EXPECT_EQ(onField, 1);
}

TEST_F(InputSystemTest, UiInTheCornerDoesNotBlockTapsElsewhere) {
    ui.lo = {0, 0};
    ui.hi = {100, 100};
    engine::UiHitTest::SetCurrent(&ui);
    feed->Tap(0.1f, {500, 800}, 0.1f);
    EXPECT_EQ(CountUntil(0.6f, InputSystem::sIsPointerClick), 1);
}

TEST_F(InputSystemTest, TwoFingersReportNothing) {
    engine::Input::setMultiTouchEnabled(true);
    feed->Down(0.02f, {10, 10}, 1).Down(0.02f, {90, 90}, 2);
    Frames(1, dt);
    // Confirms that both fingers are down at once; otherwise the empty answers below would prove
    // nothing.
    EXPECT_EQ(engine::Input::touchCount(), 2);
    EXPECT_FALSE(InputSystem::sIsPointerDownWithOverObj());
    EXPECT_EQ(InputSystem::sPointerPosition(), engine::Vector3(0.f));
}

} // namespace
