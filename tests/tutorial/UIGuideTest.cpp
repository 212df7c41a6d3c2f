/*
 * Checks the guide page through its own widgets: a test opens the page, calls one of its methods
 * and reads back which parts are active, what their texts say and how often a callback ran. Taps
 * travel through the page's objects, so a tap is what advances the dialogue or closes the merge
 * result. The page reference stays in use after a close, because the tests look at the queue, the
 * hidden parts and the stored actions afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "data/tables/unit/UnitVO.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tutorial/UIGuide.h"
#include "tutorial/GuideFixture.h"

using namespace KV;

namespace {

class UIGuideTest : public tutorial_test::GuideTest {
protected:
    UIGuide& Show() { return *WQUIPage::ShowPage<UIGuide>(); }
    static std::string BubbleText(UIGuide& page) {
        return page.dialogueTF->Find("Dialogue/Text")->gameObject().GetComponent<engine::Text>()->text();
    }
    // A click on the bubble, as the player makes it.
    void ClickBubble(UIGuide& page) {
        // The pause comes before the tap, so a test can click several times in a row without
        // spacing the taps itself.
        PauseBetweenTaps();
        Tap(&page.dialogueTF->gameObject());
    }
};

TEST_F(UIGuideTest, TheBubbleWalksThroughItsLinesAndRunsTheCloseActionOnce) {
    UIGuide& page = Show();
    int closed = 0;
    // Three lines take three taps: the first line shows at once, taps one and two bring the second
    // and third, and tap three finds nothing left, runs the callback and deactivates the page.
    page.ShowDialogue({{1010, 949014, {}}, {1010, 949012, {}}, {1010, 900403, {}}}, [&] { ++closed; });
    EXPECT_TRUE(page.dialogueTF->gameObject().activeSelf());
    EXPECT_EQ(BubbleText(page), "Tap here to summon troops.");
    // Shown so that the next tap on the bubble has a hint to hide.
    page.ShowText(949005, {0.f, 0.f});
    ClickBubble(page);
    EXPECT_EQ(BubbleText(page), "Pick a unit to summon to the field.");
    EXPECT_FALSE(page.guideText->gameObject().activeSelf());
    ClickBubble(page);
    EXPECT_EQ(BubbleText(page), "Ready when you are. Let's fight!");
    EXPECT_EQ(closed, 0);
    ClickBubble(page);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(page.isActivated);
    // A tap after the end must not reach the callback again, so the count stays at 1.
    ClickBubble(page);
    EXPECT_EQ(closed, 1);
}

TEST_F(UIGuideTest, AnEmptyDialogueShowsNothingAndEndsAtOnce) {
    UIGuide& page = Show();
    int closed = 0;
    // With no line to show, the end comes inside this call: the callback has run and the page is
    // inactive before any tap.
    page.ShowDialogue({}, [&] { ++closed; });
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(page.isActivated);
    EXPECT_FALSE(page.dialogueTF->gameObject().activeSelf());
}

TEST_F(UIGuideTest, ClosingThePageOtherwiseDropsTheQueueWithoutTheCloseAction) {
    UIGuide& page = Show();
    int closed = 0;
    page.ShowDialogue({{1010, 949014, {}}, {1010, 949012, {}}}, [&] { ++closed; });
    // Switched on so that the check of the mark below proves the close hides it.
    page.ShowMark(true);
    // Both lines are still pending here. A close from outside empties the queue and leaves the
    // count at 0, unlike the tap after the last line.
    WQUIPage::ClosePage<UIGuide>();
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(page.dialogues.empty());
    for (auto* part : {page.dialogueTF.get(), page.mark.get(), page.guideText.get(), page.ClickHandleTF.get()})
        EXPECT_FALSE(part->gameObject().activeSelf()) << part->gameObject().name();
}

// A hint text grows away from the nearer side of the screen: from a point left of the
// centre it starts a fifth of its width left of the point, from a point right of it it
// ends at the point; where that would run off the screen it moves in (this one is as wide
// as the screen).
TEST_F(UIGuideTest, HintTextsGrowAwayFromTheNearerSideAndStayOnTheScreen) {
    UIGuide& page = Show();
    auto& rect = dynamic_cast<engine::RectTransform&>(*page.guideText);
    auto& frame = dynamic_cast<engine::RectTransform&>(*page.guideText->parent());
    const engine::Rect area = frame.rect();
    // Turns an x in the parent's own coordinates into the world point that ShowText takes, at mid
    // height.
    auto at = [&](float x) {
        const engine::Vector3 w = frame.TransformPoint({x, area.center().y, 0.f});
        return engine::Vector2(w.x, w.y);
    };
    // Taking the smaller and the larger x makes the span independent of the order of the two
    // corners.
    auto span = [](const engine::RectTransform& r) {
        const auto c = r.GetScreenCorners();
        return std::pair<float, float>{std::min(c[0].x, c[2].x), std::max(c[0].x, c[2].x)};
    };
    auto onScreen = [&] {
        const auto [lo, hi] = span(rect);
        const auto [flo, fhi] = span(frame);
        return lo >= flo - 0.5f && hi <= fhi + 0.5f;
    };
    page.ShowText(949005, at(area.center().x - 100.f));
    EXPECT_EQ(rect.pivot(), engine::Vector2(0.2f, 0.f));
    EXPECT_EQ(page.guideText->gameObject().GetComponentInChildren<engine::Text>()->text(), "Tap here to level up your units.");
    EXPECT_TRUE(onScreen());
    page.ShowText(949005, at(area.center().x + 100.f));
    EXPECT_EQ(rect.pivot(), engine::Vector2(1.f, 0.f));
    EXPECT_TRUE(onScreen());
    // Ten units from an edge forces the move inwards. For a text of screen width W, the pivot 0.2
    // would start it 0.2W - 10 outside on the left; near the right edge the pivot 1 would still
    // leave 10 outside on the left.
    for (float x : {area.xMin() + 10.f, area.xMax() - 10.f}) {
        page.ShowText(949005, at(x));
        EXPECT_TRUE(onScreen()) << x;
    }
}

TEST_F(UIGuideTest, NamedActionsRunOnceAndTheFirstRegistrationWins) {
    UIGuide& page = Show();
    std::vector<int> runs;
    page.AddGuideAction("DeliverSkill", [&] { runs.push_back(1); });
    // The name is still taken, so this action is dropped; it neither replaces the first nor queues
    // behind it.
    page.AddGuideAction("DeliverSkill", [&] { runs.push_back(2); });
    WQUIPage::ClosePage<UIGuide>();  // the actions outlive a close
    page.InvokeGuideAction("DeliverSkill");
    // The first call used the action up, so this one finds nothing, and an unknown name is ignored
    // as well.
    page.InvokeGuideAction("DeliverSkill");
    page.InvokeGuideAction("Unknown");
    EXPECT_EQ(runs, std::vector<int>{1});
    // Once its action has run, the name is free for a new registration.
    page.AddGuideAction("DeliverSkill", [&] { runs.push_back(3); });
    page.InvokeGuideAction("DeliverSkill");
    EXPECT_EQ(runs, (std::vector<int>{1, 3}));
}

TEST_F(UIGuideTest, TheMergeResultClosesOnATapOnlyFromTheNextTickOn) {
    UIGuide& page = Show();
    page.HideArrow();  // outside a merge tip the arrow is left alone
    page.arrowTF->gameObject().SetActive(true);
    page.HideArrow();
    EXPECT_TRUE(page.arrowTF->gameObject().activeSelf());
    page.ShowSynthesisProcess({0.f, 0.f, 0.f}, "Drop it on a twin");
    EXPECT_TRUE(page.isShowSynthesis);
    EXPECT_EQ(page.tipsTe->text(), "Drop it on a twin");
    // The same call now hides the arrow, because the merge tip is up.
    page.HideArrow();
    EXPECT_FALSE(page.arrowTF->gameObject().activeSelf());

    page.ShowSynthesisResult("Merged!");
    EXPECT_TRUE(page.mark->gameObject().activeSelf());
    EXPECT_TRUE(page.synthesisResultTF->gameObject().activeSelf());
    EXPECT_FALSE(page.synthesisAnim->gameObject().activeSelf());
    // This tap falls in the same tick as the result and must leave the page open; after two frames
    // the same tap closes it and clears the merge flag.
    Tap(&page.mark->gameObject());
    EXPECT_TRUE(page.isActivated);
    Frames(2);
    PauseBetweenTaps();
    Tap(&page.mark->gameObject());
    EXPECT_FALSE(page.isActivated);
    EXPECT_FALSE(page.isShowSynthesis);
}

TEST_F(UIGuideTest, FaceNamesFollowTheUnitsFunctionType) {
    // The type picks the prefix and the icon number goes in the middle, so a wall with icon 7
    // gives "tower_7_show". A type without a prefix gives the bare "_show", without the number.
    const std::pair<int, std::string> cases[] = {
        {UnitVO::FunctionTower, "tower_7_show"},   {UnitVO::FunctionWall, "tower_7_show"},
        {UnitVO::FunctionCamp, "tower_7_show"},    {UnitVO::FunctionWarrior, "troop_7_show"},
        {UnitVO::FunctionMilitary, "troop_7_show"}, {UnitVO::FunctionDeliver, "deliver_7_show"},
        {UnitVO::FunctionTerrainPiece, "_show"},
    };
    for (const auto& [type, name] : cases) {
        UnitVO unit;
        unit.FunctionType = type;
        unit.Icon = 7;
        EXPECT_EQ(UIGuide::GetUnitName(unit), name) << type;
    }
}

} // namespace
