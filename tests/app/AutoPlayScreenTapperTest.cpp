#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/autoplay/ScreenTapper.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiFixture.h"
#include "uikit/trigger/UIBaseTrigger.h"

namespace {

// A button in the middle of the screen with a page trigger, as the page templates have.
class AutoPlayScreenTapperTest : public ui_test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas();
        button = MakeRect("Button", canvas, {200.f, 100.f});
        button->AddComponent<engine::Image>();
        MakeRect("Label", button, {100.f, 40.f})->AddComponent<engine::Image>();
        button->AddComponent<KV::UIBaseTrigger>()->onClick.Set([this](engine::GameObject*) { ++clicks; });
        Layout();
    }
    void TearDown() override {
        engine::Input::Reset();
        UiTest::TearDown();
    }

    engine::GameObject* canvas = nullptr;
    engine::GameObject* button = nullptr;
    int clicks = 0;
};

TEST_F(AutoPlayScreenTapperTest, ATapPressesAndReleasesOnTheButtonThroughTheInputService) {
    KV::ScreenTapper tapper;
    ASSERT_TRUE(tapper.Tap(button, "Page/Button"));
    // One gesture at a time, delivered on the frames after the call.
    EXPECT_TRUE(tapper.Busy());
    EXPECT_FALSE(tapper.Tap(button, "Page/Again"));
    EXPECT_EQ(clicks, 0);
    Frames(6);
    EXPECT_FALSE(tapper.Busy());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(tapper.Record(), std::vector<std::string>{"Page/Button"});
}

// A trigger takes a click within its double-click window of the last one for a double
// click and does not click: two confirms of a page in quick succession would lose the
// second. The player's second tap waits until the window has passed.
TEST_F(AutoPlayScreenTapperTest, ASecondTapOnAButtonWaitsOutItsDoubleClickWindowAndClicksAgain) {
    // The trigger reads the frame-driven real-time clock: each frame moves it on.
    auto frames = [&](int n) { Frames(n); };
    KV::ScreenTapper tapper;
    ASSERT_TRUE(tapper.Tap(button, "Page/Button"));
    frames(6);
    ASSERT_EQ(clicks, 1);
    EXPECT_TRUE(KV::ScreenTapper::InDoubleClickWindow(button));
    // A tap on the label inside the button reaches the same trigger.
    EXPECT_TRUE(KV::ScreenTapper::InDoubleClickWindow(&button->transform().GetChild(0)->gameObject()));
    const double firstClick = button->GetComponent<KV::UIBaseTrigger>()->OnClickTime;
    int waited = 0;
    while (!tapper.Tap(button, "Page/Button") && waited < 120) {
        frames(1);
        ++waited;
    }
    // The second tap came once the window had passed, within a few frames.
    const double since = engine::Time::realtimeSinceStartup() - firstClick;
    EXPECT_GE(since, 0.5);
    EXPECT_LT(since, 0.55);
    frames(6);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(tapper.Record().size(), 2u);
}

TEST_F(AutoPlayScreenTapperTest, AButtonHiddenCoveredOrInALockedGroupIsOutOfReach) {
    EXPECT_TRUE(KV::ScreenTapper::Reachable(button));
    engine::GameObject* cover = MakeRect("Cover", canvas, {400.f, 400.f});
    cover->AddComponent<engine::Image>();
    Layout();
    EXPECT_FALSE(KV::ScreenTapper::Reachable(button));
    KV::ScreenTapper tapper;
    EXPECT_FALSE(tapper.Tap(button, "Page/Button"));
    EXPECT_TRUE(tapper.Record().empty());
    cover->SetActive(false);
    EXPECT_TRUE(KV::ScreenTapper::Reachable(button));
    auto* group = button->AddComponent<engine::CanvasGroup>();
    group->interactable = false;
    EXPECT_FALSE(KV::ScreenTapper::Reachable(button));
    group->interactable = true;
    button->SetActive(false);
    EXPECT_FALSE(KV::ScreenTapper::Reachable(button));
    EXPECT_FALSE(KV::ScreenTapper::Reachable(nullptr));
    Frames(3);
    EXPECT_EQ(clicks, 0);
}

TEST_F(AutoPlayScreenTapperTest, AFieldDragPressesOnlyOnTheOpenScreenAndMayEndOverTheUi) {
    // The button covers the middle 200 x 100 of the 800 x 600 screen.
    struct Case {
        engine::Vector2 from, to;
        bool made;
    };
    const Case cases[] = {
        {{100.f, 100.f}, {700.f, 500.f}, true},   // scene to scene
        {{100.f, 100.f}, {400.f, 300.f}, true},   // released over the button
        {{400.f, 300.f}, {100.f, 100.f}, false},  // pressed on the button
        {{100.f, -5.f}, {100.f, 100.f}, false},   // pressed below the screen
        {{100.f, 100.f}, {900.f, 100.f}, false},  // released beside the screen
    };
    KV::ScreenTapper tapper;
    int made = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(tapper.DragBetween(c.from, c.to, "Field/Drag"), c.made) << c.from.x << "," << c.from.y;
        if (c.made) ++made;
        Frames(30);
        EXPECT_FALSE(tapper.Busy());
    }
    EXPECT_EQ(static_cast<int>(tapper.Record().size()), made);
    // A drag is no click on the button it ends over.
    EXPECT_EQ(clicks, 0);
}

} // namespace
