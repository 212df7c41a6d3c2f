/*
 * Taps on and around the target of the tutorial's guidance masks, and lets time run to follow
 * their holes closing in. A mask comes from OfRoot, gets its target through Init and begins when
 * its object is set active. The tests then read its offsets or radius, the matching material
 * values, and the counts that clicks and events leave behind.
 */
#include <gtest/gtest.h>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tutorial/Guidance.h"
#include "tutorial/GuidanceEventPenetrate.h"
#include "tutorial/GuideFixture.h"
#include "uikit/trigger/UIBaseTrigger.h"

using namespace KV;

namespace {

class GuidanceTest : public tutorial_test::GuideTest {
protected:
    // Clicks each button gets.
    int Clicks(engine::GameObject* go) {
        int n = 0;
        UIBaseTrigger::Get(go)->onSilenceClick.Set([&n](engine::GameObject*) { ++n; });
        PauseBetweenTaps();
        Tap(go);
        return n;
    }
};

TEST_F(GuidanceTest, OnlyPressesInsideTheTargetReachIt) {
    engine::GameObject* target = Button("Target", {-150.f, 200.f});
    engine::GameObject* other = Button("Other", {150.f, -200.f});
    EXPECT_EQ(Clicks(other), 1);  // no mask yet

    RectGuidance* mask = RectGuidance::OfRoot();
    ASSERT_TRUE(mask);
    mask->Init(target->GetComponent<engine::Image>());
    mask->gameObject().SetActive(true);
    EXPECT_EQ(Clicks(target), 1);
    EXPECT_EQ(Clicks(other), 0);
    // The panel is the first hit at the other button's centre, so the press was stopped by the
    // mask and not merely lost.
    EXPECT_EQ(engine::EventSystem::Instance().RaycastNames(ScreenCentre(other)).front(), "RectGuidance_Panel");

    // Without a target the panel swallows every press.
    mask->Init(nullptr);
    EXPECT_EQ(Clicks(target), 0);
    EXPECT_EQ(Clicks(other), 0);
    mask->gameObject().SetActive(false);
    EXPECT_EQ(Clicks(other), 1);
}

TEST_F(GuidanceTest, TheRectangleHoleRaisesItsEndEventOnceWhenClosedIn) {
    engine::GameObject* target = Button("Target", {0.f, 0.f});
    RectGuidance* mask = RectGuidance::OfRoot();
    int begins = 0, ends = 0;
    mask->Init(target->GetComponent<engine::Image>());
    EXPECT_FLOAT_EQ(mask->targetOffsetX, 60.f);
    EXPECT_FLOAT_EQ(mask->targetOffsetY, 40.f);
    EXPECT_GT(mask->currentOffsetX, 300.f);  // the hole starts at the canvas corners
    // Set before the panel is activated, because activation itself raises the begin event: begins
    // is 1 before any time has run.
    mask->SetShrinkAnimEvent([&] { ++begins; }, [&] { ++ends; });
    mask->gameObject().SetActive(true);
    EXPECT_EQ(begins, 1);
    Seconds(0.5f);
    EXPECT_EQ(ends, 0);
    Seconds(8.f);
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(mask->currentOffsetX, 60.f, RectGuidance::EndTolerance);
    // The hole is drawn from the material, so its value has to keep up with the member.
    EXPECT_NEAR(mask->material->GetFloat("_SliderX"), mask->currentOffsetX, 1e-3f);

    // A new end event and target: raised again on the next close-in, while an active
    // panel raises no begin event.
    mask->Init(Button("Second", {100.f, 300.f})->GetComponent<engine::Image>());
    mask->SetShrinkAnimEvent([&] { ++begins; }, [&] { ++ends; });
    Seconds(8.f);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(begins, 1);

    // Deactivated before the hole closed in: the end event is dropped.
    mask->Init(target->GetComponent<engine::Image>());
    mask->SetShrinkAnimEvent(nullptr, [&] { ++ends; });
    Seconds(0.1f);
    mask->gameObject().SetActive(false);
    mask->gameObject().SetActive(true);
    // Long enough for a full close-in, as the waits above show, so an unchanged count means that
    // the event was dropped and is not just late.
    Seconds(8.f);
    EXPECT_EQ(ends, 2);
}

TEST_F(GuidanceTest, AZeroSizeTargetClosesTheHoleCompletely) {
    engine::GameObject* dot = Button("Dot", {50.f, 50.f});
    dynamic_cast<engine::RectTransform&>(dot->transform()).SetSizeDelta({0.f, 0.f});
    RectGuidance* rect = RectGuidance::OfRoot();
    CircleGuidance* circle = CircleGuidance::OfRoot();
    // Both masks then close in during the same 10 seconds. The list type is spelled out because a
    // plain braced list of two different pointer types gives the loop no type to deduce.
    for (Guidance* mask : std::initializer_list<Guidance*>{rect, circle}) {
        mask->Init(dot->GetComponent<engine::Image>());
        mask->gameObject().SetActive(true);
    }
    EXPECT_FLOAT_EQ(circle->radius, 0.f);
    Seconds(10.f);
    EXPECT_NEAR(rect->currentOffsetX, 0.f, 0.01f);
    EXPECT_NEAR(rect->currentOffsetY, 0.f, 0.01f);
    EXPECT_NEAR(circle->currentRadius, 0.f, 0.01f);
    EXPECT_NEAR(circle->material->GetFloat("_Slider"), circle->currentRadius, 1e-3f);
    const engine::Vector4 centre = rect->material->GetVector("_Center");
    EXPECT_NEAR(centre.x, 50.f, 0.5f);
    EXPECT_NEAR(centre.y, 50.f, 0.5f);
}

} // namespace
