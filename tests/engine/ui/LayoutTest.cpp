/*
 * Builds small UI trees in code, runs a layout pass and checks the resulting sizes and positions
 * against sums worked out by hand. The cases cover nested row and column groups, sharing of free
 * width, grids filled from two corners, and text whose height depends on its width. Nothing is
 * checked before Layout() has run, and a test that changes a text or a setting calls it again
 * before its next checks. Expected positions run from the parent's upper-left corner to the
 * child's centre, so y is negative going down.
 */
#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using ui_test::UiTest;

namespace {
// Sets only the preferred size and returns the element, so that a caller can chain a further
// setting such as flexibleWidth_.
LayoutElement* Element(GameObject* go, float w, float h) {
    auto* e = go->AddComponent<LayoutElement>();
    e->preferredWidth_ = w;
    e->preferredHeight_ = h;
    return e;
}
} // namespace

TEST_F(UiTest, NestedGroupsWithAFitterGrowToTheirContent) {
    auto* canvas = MakeCanvas();
    // Anchor and pivot both lie on the top edge, so the panel grows downwards as the fitter
    // replaces its starting height of 10.
    auto* panel = MakeRect("Panel", canvas, {300.f, 10.f}, {0.f, 0.f}, {0.5f, 1.f}, {0.5f, 1.f});
    auto* column = panel->AddComponent<VerticalLayoutGroup>();
    column->padding = {10, 10, 10, 10};
    column->spacing = 5.f;
    column->childForceExpandHeight = false;
    auto* fitter = panel->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;

    auto* row = MakeRect("Row", panel, {10.f, 10.f});
    // The row has no size element of its own: its preferred height of 40 comes from its taller
    // child, B, and is passed up to the column.
    auto* rowGroup = row->AddComponent<HorizontalLayoutGroup>();
    rowGroup->spacing = 4.f;
    rowGroup->childForceExpandWidth = false;
    rowGroup->childForceExpandHeight = false;
    auto* a = MakeRect("A", row, {1.f, 1.f});
    Element(a, 100.f, 30.f);
    auto* b = MakeRect("B", row, {1.f, 1.f});
    Element(b, 50.f, 40.f);

    auto* label = MakeRect("Label", panel, {10.f, 10.f});
    auto* text = label->AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText("Hello");  // the headless measure: 10 per byte, 20 high

    auto* hidden = MakeRect("Hidden", panel, {10.f, 10.f});
    Element(hidden, 10.f, 500.f);
    hidden->SetActive(false);  // inactive children take no part

    Layout();
    EXPECT_FLOAT_EQ(RT(panel).rect().height, 10.f + 40.f + 5.f + 20.f + 10.f);
    EXPECT_FLOAT_EQ(RT(row).rect().width, 280.f);  // stretched across the column
    EXPECT_FLOAT_EQ(RT(row).rect().height, 40.f);
    // x is the left padding plus half the width, 10 + 280 / 2; y is the top padding plus half the
    // height, 10 + 40 / 2.
    EXPECT_EQ(RT(row).anchoredPosition(), Vector2(150.f, -30.f));
    EXPECT_EQ(RT(label).anchoredPosition(), Vector2(150.f, -65.f));
    EXPECT_EQ(RT(a).sizeDelta(), Vector2(100.f, 30.f));
    EXPECT_EQ(RT(b).anchoredPosition(), Vector2(104.f + 25.f, -20.f));

    // A longer text makes the column taller on the next pass.
    text->SetText("Hello\nworld");
    // Two lines of 20 make the label 40 high, so the column needs 10 + 40 + 5 + 40 + 10 = 105.
    Layout();
    EXPECT_FLOAT_EQ(RT(panel).rect().height, 105.f);
}

TEST_F(UiTest, FreeSpaceGoesToFlexibleChildren) {
    auto* canvas = MakeCanvas();
    auto* bar = MakeRect("Bar", canvas, {300.f, 40.f});
    auto* group = bar->AddComponent<HorizontalLayoutGroup>();
    group->childForceExpandWidth = false;
    auto* a = MakeRect("A", bar, {1.f, 1.f});
    Element(a, 0.f, 10.f)->flexibleWidth_ = 1.f;
    auto* b = MakeRect("B", bar, {1.f, 1.f});
    Element(b, 0.f, 10.f)->flexibleWidth_ = 2.f;
    auto* c = MakeRect("C", bar, {1.f, 1.f});
    Element(c, 60.f, 10.f);
    Layout();
    // The fixed 60 of C leaves 240 of the bar's 300; flexible weights 1 and 2 split that into 80
    // and 160.
    EXPECT_FLOAT_EQ(RT(a).rect().width, 80.f);
    EXPECT_FLOAT_EQ(RT(b).rect().width, 160.f);
    EXPECT_FLOAT_EQ(RT(c).rect().width, 60.f);
    EXPECT_FLOAT_EQ(RT(c).anchoredPosition().x, 240.f + 30.f);
    EXPECT_FLOAT_EQ(RT(c).rect().height, 40.f);  // the cross axis fills the bar
}

TEST_F(UiTest, GridFillsRowsAndAFitterTakesItsHeight) {
    auto* canvas = MakeCanvas();
    auto* grid = MakeRect("Grid", canvas, {400.f, 10.f}, {0.f, 0.f}, {0.5f, 1.f}, {0.5f, 1.f});
    auto* g = grid->AddComponent<GridLayoutGroup>();
    g->cellSize = {100.f, 100.f};
    g->spacing = {10.f, 10.f};
    g->padding = {5, 5, 5, 5};
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = 3;
    grid->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 7; ++i) MakeRect("Cell" + std::to_string(i), grid, {1.f, 1.f});
    Layout();
    EXPECT_FLOAT_EQ(RT(grid).rect().height, 5.f + 3 * 100.f + 2 * 10.f + 5.f);
    // With three columns, index 4 falls in the second row and second column, one step of 100 + 10
    // from the padding on both axes.
    auto* cell4 = grid->transform().GetChild(4);
    EXPECT_EQ(static_cast<RectTransform*>(cell4)->anchoredPosition(), Vector2(5.f + 110.f + 50.f, -(5.f + 110.f) - 50.f));
    EXPECT_EQ(static_cast<RectTransform*>(cell4)->sizeDelta(), Vector2(100.f, 100.f));

    // From the lower-right corner, column by column.
    g->startCorner = GridLayoutGroup::Corner::LowerRight;
    g->startAxis = GridLayoutGroup::Axis::Vertical;
    g->constraint = GridLayoutGroup::Constraint::FixedRowCount;
    // Seven cells in two rows need four columns, 430 wide. That is more than the 390 inside the
    // padding, yet positions still count from the left padding of 5.
    g->constraintCount = 2;
    Layout();
    auto* cell0 = static_cast<RectTransform*>(grid->transform().GetChild(0));
    // Four columns of two rows; the first cell sits in the last column, bottom row.
    EXPECT_EQ(cell0->anchoredPosition(), Vector2(5.f + 3 * 110.f + 50.f, -(5.f + 110.f) - 50.f));
    EXPECT_FLOAT_EQ(RT(grid).rect().height, 5.f + 210.f + 5.f);
}

TEST_F(UiTest, FitterOnAWrappingTextUsesItsWidth) {
    auto* canvas = MakeCanvas();
    auto* label = MakeRect("Label", canvas, {60.f, 10.f});
    auto* text = label->AddComponent<Text>();
    text->SetFontSize(10);  // 5 per byte
    text->SetText("aaaa bbbb cccc");
    label->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    Layout();
    EXPECT_FLOAT_EQ(RT(label).rect().height, 20.f);  // "aaaa bbbb" / "cccc"
    auto* fitter = label->GetComponent<ContentSizeFitter>();
    fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    Layout();
    // All 14 bytes at 5 each give 70. The height must be worked out from this new width, not the
    // old 60, for the text to fall back to one line of 10.
    EXPECT_FLOAT_EQ(RT(label).rect().width, 70.f);
    EXPECT_FLOAT_EQ(RT(label).rect().height, 10.f);
}
