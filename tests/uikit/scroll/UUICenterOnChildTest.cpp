/*
 * Tests a component that brings a horizontal scroll view to rest on a page. InitPageArray turns
 * the number of children into evenly spaced positions from 0 to 1; a release picks the nearest,
 * and later frames ease the view towards it. The chosen index and target change at once, while the
 * view's own position needs frames, so tests of the choice run none.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/ui/UiFixture.h"
#include "uikit/scroll/UUICenterOnChild.h"

using namespace engine;
using KV::UUICenterOnChild;

namespace {

class UUICenterOnChildTest : public ui_test::UiTest {
protected:
    // A view 100 wide over content 500 wide holding `pages` pages.
    void Build(int pages) {
        auto* canvas = MakeCanvas();
        auto* viewGo = MakeRect("View", canvas, {100.f, 100.f});
        view = viewGo->AddComponent<ScrollRect>();
        view->vertical = false;
        // Inertia would move the view as well and blur the glide that is measured.
        view->inertia = false;
        auto* content = MakeRect("Content", viewGo, {500.f, 100.f});
        view->SetContent(&RT(content));
        for (int i = 0; i < pages; ++i) MakeRect("Page", content, {100.f, 100.f});
        center = viewGo->AddComponent<UUICenterOnChild>();
        center->uUIGrid = &content->transform();
        // Has to follow the creation of the pages and the setting of uUIGrid, as the array is made
        // from the children.
        center->InitPageArray();
    }
    void ReleaseAt(float position) {
        view->SetHorizontalNormalizedPosition(position);
        PointerEventData e;
        center->OnBeginDrag(e);
        center->OnEndDrag(e);
    }

    ScrollRect* view = nullptr;
    UUICenterOnChild* center = nullptr;
};

} // namespace

TEST_F(UUICenterOnChildTest, ReleaseSnapsToTheNearestPageAndTiesGoToTheLowerOne) {
    Build(5);
    EXPECT_EQ(center->pageArray, (std::vector<float>{0.f, 0.25f, 0.5f, 0.75f, 1.f}));
    EXPECT_EQ(center->GetTotalPages(), 5);
    // Pages lie 0.25 apart. 0.37 is 0.12 from page 1 and 0.13 from page 2; 0.375 is exactly
    // between them and goes to page 1; 0.38 tips over to page 2.
    const struct {
        float released;
        int page;
    } cases[] = {{0.37f, 1}, {0.375f, 1}, {0.38f, 2}, {0.9f, 4}, {0.05f, 0}};
    for (const auto& c : cases) {
        ReleaseAt(c.released);
        EXPECT_EQ(center->GetCurrentPageIndex(), c.page) << "released at " << c.released;
        EXPECT_FLOAT_EQ(center->targetPagePosition, center->pageArray[static_cast<std::size_t>(c.page)]);
    }
}

TEST_F(UUICenterOnChildTest, GlidesTowardsThePageOnlyWhileNotDragged) {
    Build(5);
    ReleaseAt(0.37f);
    Frames(1, 0.05f);  // closes 8 x 0.05 = 40% of the distance
    EXPECT_NEAR(view->horizontalNormalizedPosition(), 0.37f - 0.12f * 0.4f, 1e-4f);
    PointerEventData e;
    center->OnBeginDrag(e);
    float held = view->horizontalNormalizedPosition();
    Frames(3, 0.05f);
    EXPECT_FLOAT_EQ(view->horizontalNormalizedPosition(), held);
    // The view was held at 0.322, still nearest to 0.25, so the second release picks the same
    // page.
    center->OnEndDrag(e);
    Frames(60, 0.05f);
    EXPECT_NEAR(view->horizontalNormalizedPosition(), 0.25f, 1e-3f);
}

TEST_F(UUICenterOnChildTest, StepsAndDirectChoiceStayInsideThePages) {
    Build(5);
    center->ToLeft();
    EXPECT_EQ(center->GetCurrentPageIndex(), 0);
    center->SetCurrentPageIndex(4);
    center->ToRight();
    EXPECT_EQ(center->GetCurrentPageIndex(), 4);
    center->ToLeft();
    EXPECT_EQ(center->GetCurrentPageIndex(), 3);
    EXPECT_FLOAT_EQ(center->targetPagePosition, 0.75f);
    // Indexes outside 0 to 4 are pulled to the nearer end, not ignored: 9 gives 4 and -2 gives 0.
    center->SetCurrentPageIndex(9);
    EXPECT_EQ(center->GetCurrentPageIndex(), 4);
    center->SetCurrentPageIndex(-2);
    EXPECT_EQ(center->GetCurrentPageIndex(), 0);
    EXPECT_FLOAT_EQ(center->targetPagePosition, 0.f);
}

TEST_F(UUICenterOnChildTest, OnePageSitsAtTheStartAndNoPageLeavesTheViewAlone) {
    // With one page the even spacing would divide by 5 - 5 style zero, pages minus one, so its
    // position is fixed at 0.
    Build(1);
    EXPECT_EQ(center->pageArray, (std::vector<float>{0.f}));
    ReleaseAt(0.6f);
    center->SetCurrentPageIndex(3);
    EXPECT_EQ(center->GetCurrentPageIndex(), 0);
    EXPECT_FLOAT_EQ(center->targetPagePosition, 0.f);

    SetUp();
    Build(0);
    EXPECT_TRUE(center->pageArray.empty());
    ReleaseAt(0.6f);
    // Without pages there is no valid index to clamp to; index and target must stay 0.
    center->SetCurrentPageIndex(2);
    center->ToRight();
    EXPECT_EQ(center->GetCurrentPageIndex(), 0);
    EXPECT_FLOAT_EQ(center->targetPagePosition, 0.f);
}
