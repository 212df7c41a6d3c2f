/*
 * Drives a paging tool attached to a scroll view and checks its page count, markers, label,
 * buttons and scroll position together. The fixture wires the tool's public fields by hand but
 * leaves InitManager to the tests, since the expected values depend on its arguments. After that
 * the page is changed by ChangePage, Paging or a button click, and a page's scroll position comes
 * out as its index times the share one page takes. An animated move needs frames to run before its
 * position can be read.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"
#include "uikit/scroll/ScrollPageTool.h"

using namespace engine;
using KV::ScrollPageTool;

namespace {

class ScrollPageToolTest : public ui_test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        auto* canvas = MakeCanvas();
        auto* panel = MakeRect("Panel", canvas, {400.f, 400.f});
        auto* viewGo = MakeRect("View", panel, {100.f, 100.f});
        view = viewGo->AddComponent<ScrollRect>();
        auto* content = MakeRect("Content", viewGo, {500.f, 100.f});
        view->SetContent(&RT(content));
        // Not handed to the tool, yet the markers are expected under it, so the tool has to reach
        // it through the scene.
        markers = MakeRect("IndexGroup", panel, {100.f, 20.f});
        auto* marker = MakeRect("Marker", canvas, {10.f, 10.f});
        MakeRect("Highlight", marker, {10.f, 10.f})->AddComponent<Image>();
        tool = viewGo->AddComponent<ScrollPageTool>();
        tool->scrollRect = view;
        tool->indexPre = &marker->transform();
        tool->pageLastButton = MakeRect("Last", panel, {20.f, 20.f})->AddComponent<Button>();
        tool->pageNextButton = MakeRect("Next", panel, {20.f, 20.f})->AddComponent<Button>();
        tool->pageNumText = MakeRect("Num", panel, {40.f, 20.f})->AddComponent<Text>();
        tool->itemConnect = content->AddComponent<GridLayoutGroup>();
    }
    // A marker is lit through the Image on its first child, so the template needs Highlight as
    // child 0.
    bool Lit(int page) { return tool->IndexDic.at(page)->GetChild(0)->gameObject().GetComponent<Image>()->enabled(); }

    ScrollRect* view = nullptr;
    GameObject* markers = nullptr;
    ScrollPageTool* tool = nullptr;
};

} // namespace

TEST_F(ScrollPageToolTest, CountsPagesMakesMarkersAndShowsThePage) {
    // 2 x 3 cells hold 6 items, so 23 items need 4 pages, the last with 5, and a page takes 1/4 of
    // the range.
    tool->InitManager(23, {2.f, 3.f}, false, 0, true);
    EXPECT_EQ(tool->m_pageCount, 4);
    EXPECT_FLOAT_EQ(tool->m_pageAreaSize, 0.25f);
    EXPECT_EQ(markers->transform().childCount(), 4);
    EXPECT_TRUE(Lit(0));
    EXPECT_FALSE(Lit(1));
    EXPECT_EQ(tool->pageNumText->text(), "1/4");
    EXPECT_FALSE(tool->pageLastButton->interactable());
    EXPECT_TRUE(tool->pageNextButton->interactable());
    EXPECT_FALSE(view->enabled());

    tool->ChangePage(2, false);
    EXPECT_TRUE(Lit(2));
    EXPECT_FALSE(Lit(0));
    EXPECT_EQ(tool->pageNumText->text(), "3/4");
    EXPECT_NEAR(view->horizontalNormalizedPosition(), 0.5f, 1e-4f);
    EXPECT_TRUE(tool->pageLastButton->interactable());

    tool->SetButtonStatus(false);
    EXPECT_FALSE(tool->pageLastButton->interactable());
    EXPECT_FALSE(tool->pageNextButton->interactable());
}

TEST_F(ScrollPageToolTest, PagingGlidesToThePageAndStopsAtTheLast) {
    tool->InitManager(23, {2.f, 3.f}, false, 0, true);
    tool->pageNextButton->onClick.Invoke();
    EXPECT_EQ(tool->GetPageNum(), 1);
    // From page 1 this has to be cut to page 3: were it dropped, the step of 1 after it would end
    // on page 2.
    tool->Paging(5);
    tool->Paging(1);
    EXPECT_EQ(tool->GetPageNum(), 3);
    EXPECT_FALSE(tool->pageNextButton->interactable());
    Frames(60);
    EXPECT_FALSE(tool->scrollNeedMove);
    // 3 x 0.25: the last page rests at 0.75, not at 1.
    EXPECT_FLOAT_EQ(view->horizontalNormalizedPosition(), 0.75f);

    log::Capture capture;
    log::SetLevel(spdlog::level::debug);
    tool->Paging(1);
    log::SetLevel(spdlog::level::warn);
    EXPECT_EQ(capture.Count("Scroll page: no page to move to"), 1);
    EXPECT_EQ(tool->GetPageNum(), 3);
    EXPECT_EQ(tool->pageNumText->text(), "4/4");
}

TEST_F(ScrollPageToolTest, SizesTheContentAndKeepsOnePageForAShortList) {
    auto* grid = tool->itemConnect.get();
    grid->cellSize = {80.f, 60.f};
    grid->spacing = {10.f, 5.f};
    grid->padding.top = 4;
    grid->padding.bottom = 6;
    tool->InitManager(5, {2.f, 3.f}, true, 0, false);
    EXPECT_EQ(tool->m_pageCount, 1);
    EXPECT_EQ(markers->transform().childCount(), 0);  // fewer than six items
    // Two columns give 2 x 80 + 10 = 170, three rows give 180 + 10 of padding + 10 of gaps = 200.
    EXPECT_EQ(grid->rectTransform()->sizeDelta(), Vector2(170.f, 3 * 60.f + 10.f + 2 * 5.f));
    EXPECT_FALSE(tool->pageLastButton->interactable());
    EXPECT_FALSE(tool->pageNextButton->interactable());

    tool->InitManager(0, {2.f, 3.f}, false, 0, false);
    EXPECT_EQ(tool->m_pageCount, 1);
    EXPECT_EQ(tool->pageNumText->text(), "1/1");

    // Five pages take 0.2 each, so opening page 4 lands at 4 x 0.2 = 0.8.
    tool->InitManager(5, 4, false);
    EXPECT_EQ(tool->GetPageNum(), 4);
    EXPECT_NEAR(view->horizontalNormalizedPosition(), 0.8f, 1e-4f);
}
