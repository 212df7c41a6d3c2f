/*
 * Checks components that derive a RectTransform's size from other elements: from active children
 * in a row or column, from a single child, from a child for its parent, or from scroll content
 * within limits. The usual sequence is to build an inactive holder, add the layout settings and
 * the filter, activate it and run one frame before reading sizeDelta. Activation comes last so
 * that the filter wakes with its children and settings in place.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"
#include "uikit/layout/ElementFilter.h"
#include "uikit/layout/LayoutHorizontalElementFilter.h"
#include "uikit/layout/LayoutVerticalElementFilter.h"
#include "uikit/layout/LayoutVerticalScrollViewHeightAutoExpand.h"
#include "uikit/layout/SelfContentSizeFitter.h"

using namespace engine;
using KV::LayoutVerticalElementFilter;

namespace {

class LayoutFilterTest : public ui_test::UiTest {
protected:
    // An inactive object with children of the given sizes (the filter is added while it
    // is inactive, so that it wakes with its children in place).
    GameObject* Holder(const std::vector<Vector2>& sizes, std::vector<GameObject*>* children = nullptr) {
        // One canvas serves all holders of a test unless the member is set back to null.
        canvas = canvas ? canvas : MakeCanvas();
        auto* holder = MakeRect("Holder", canvas, {10.f, 10.f});
        holder->SetActive(false);
        for (auto size : sizes) {
            auto* child = MakeRect("Child", holder, size);
            if (children) children->push_back(child);
        }
        return holder;
    }
    GameObject* canvas = nullptr;
};

} // namespace

TEST_F(LayoutFilterTest, RowWidthFollowsTheActiveChildrenWhenTheirNumberChanges) {
    std::vector<GameObject*> children;
    auto* row = Holder({{100.7f, 20.f}, {50.2f, 20.f}, {30.f, 20.f}}, &children);
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    group->padding.left = 10;
    group->padding.right = 10;
    group->spacing = 5.5f;
    group->childControlWidth = group->childControlHeight = false;
    group->childForceExpandWidth = group->childForceExpandHeight = false;
    row->AddComponent<KV::LayoutHorizontalElementFilter>();
    children[2]->SetActive(false);
    row->SetActive(true);
    Frames(1);
    // Fractions are cut: 100.7 and 50.2 count as 100 and 50, and the one gap of 5.5 as 5.
    EXPECT_FLOAT_EQ(RT(row).sizeDelta().x, 175.f);  // 100 + 50 + 10 + 10 + 1 x 5
    EXPECT_FLOAT_EQ(RT(row).sizeDelta().y, 10.f);

    // Only a change in the number of active children triggers a new width; the 200 shows up once
    // the third child is switched on.
    RT(children[0]).SetSizeDelta({200.f, 20.f});
    Frames(1);
    EXPECT_FLOAT_EQ(RT(row).sizeDelta().x, 175.f);  // same count: left alone

    children[2]->SetActive(true);
    Frames(1);
    // The spacing is cut after the gaps are summed: 2 x 5.5 = 11, not 2 x 5 = 10.
    EXPECT_FLOAT_EQ(RT(row).sizeDelta().x, 200.f + 50.f + 30.f + 20.f + 11.f);
}

TEST_F(LayoutFilterTest, ColumnHeightTable) {
    using Mode = LayoutVerticalElementFilter::FitValueMode;
    struct Case {
        const char* name;
        std::vector<float> heights;
        Mode mode;
        bool grid;
        int minValue, maxValue;
        int height;
    };
    // Top and bottom padding add 10. Add counts only children with a height: 40 + 60 + one gap of
    // 10 + 10 = 120. Max takes the tallest but counts the gaps of all three: 60 + 20 + 10 = 90.
    // The grid also counts gaps per child: seven cells in three columns make three rows, 300 + 6 x
    // 10 + 10 = 370. Crossed bounds end at 400, so the maximum wins over the minimum.
    const Case cases[] = {
        {"add skips empty children", {40.f, 0.f, 60.f}, Mode::Add, false, 0, 10000, 120},
        {"max", {40.f, 0.f, 60.f}, Mode::Max, false, 0, 10000, 90},
        {"grid rows", {1.f, 1.f, 1.f, 1.f, 1.f, 1.f, 1.f}, Mode::Add, true, 0, 10000, 360 + 10},
        {"grid max", {1.f, 1.f, 1.f, 1.f}, Mode::Max, true, 0, 10000, 100 + 30 + 10},
        {"crossed bounds", {40.f}, Mode::Add, false, 500, 400, 400},
        {"lower bound", {40.f}, Mode::Add, false, 200, 10000, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // SetUp has started over, and Holder would otherwise hang the next column under the canvas
        // of the case before.
        canvas = nullptr;
        std::vector<Vector2> sizes;
        for (float h : c.heights) sizes.push_back({50.f, h});
        auto* column = Holder(sizes);
        if (c.grid) {
            auto* grid = column->AddComponent<GridLayoutGroup>();
            grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
            grid->constraintCount = 3;
            grid->cellSize = {50.f, 100.f};
            grid->spacing = {10.f, 10.f};
            grid->padding.top = 5;
            grid->padding.bottom = 5;
        } else {
            auto* list = column->AddComponent<VerticalLayoutGroup>();
            list->spacing = 10.f;
            list->childControlWidth = list->childControlHeight = false;
            list->childForceExpandWidth = list->childForceExpandHeight = false;
            list->padding.top = 5;
            list->padding.bottom = 5;
        }
        auto* filter = column->AddComponent<LayoutVerticalElementFilter>();
        filter->ValueMode = c.mode;
        filter->MinValue = c.minValue;
        filter->MaxValue = c.maxValue;
        column->SetActive(true);
        Frames(1);
        EXPECT_FLOAT_EQ(RT(column).sizeDelta().y, static_cast<float>(c.height));
    }
}

TEST_F(LayoutFilterTest, NestedColumnsComputeFirstAndEmptyFiltersSwitchOff) {
    // Stays inactive until the filters are in place, so parent and child filters wake together and
    // the inner height must be ready for the outer sum within one frame.
    auto* outer = Holder({});
    auto* inner = MakeRect("Inner", outer, {50.f, 0.f});
    MakeRect("A", inner, {50.f, 30.f});
    MakeRect("B", inner, {50.f, 50.f});
    MakeRect("Other", outer, {50.f, 20.f});
    auto* empty = MakeRect("Empty", outer, {50.f, 0.f});
    auto* innerFilter = inner->AddComponent<LayoutVerticalElementFilter>();
    auto* emptyFilter = empty->AddComponent<LayoutVerticalElementFilter>();
    outer->AddComponent<LayoutVerticalElementFilter>();
    outer->SetActive(true);
    Frames(1);
    EXPECT_FLOAT_EQ(RT(inner).sizeDelta().y, 80.f);
    EXPECT_FLOAT_EQ(RT(outer).sizeDelta().y, 100.f);  // 80 + 20, the empty child adds nothing
    EXPECT_TRUE(innerFilter->isVerticalElementFilterChildren);
    EXPECT_FALSE(emptyFilter->enabled());

    auto* lonely = Holder({});
    auto* rowFilter = lonely->AddComponent<KV::LayoutHorizontalElementFilter>();
    lonely->SetActive(true);
    // Switched off during activation itself; no frame has run yet.
    EXPECT_FALSE(rowFilter->enabled());
}

TEST_F(LayoutFilterTest, ResizingAroundThePivot) {
    auto* go = MakeRect("Box", MakeCanvas(), {100.f, 50.f}, {10.f, 20.f}, {0.5f, 0.5f}, {0.25f, 1.f});
    // offsetMin is the position minus pivot times size: x goes from 10 - 25 = -15 to 10 - 35 =
    // -25, and y from 20 - 50 = -30 to 20 - 70 = -50.
    LayoutVerticalElementFilter::SetRectTransformSize(RT(go), {140.f, 70.f});
    EXPECT_EQ(RT(go).sizeDelta(), Vector2(140.f, 70.f));
    // The pivot's place stays: a quarter of the growth goes left, the whole height down.
    EXPECT_EQ(RT(go).offsetMin(), Vector2(10.f - 35.f, 20.f - 70.f));
}

TEST_F(LayoutFilterTest, CopiesFitsAndExpandsSizes) {
    auto* copier = Holder({{70.f, 30.f}});
    copier->AddComponent<KV::ElementFilter>();
    copier->SetActive(true);
    Frames(1);
    EXPECT_EQ(RT(copier).sizeDelta(), Vector2(70.f, 30.f));

    auto* parent = MakeRect("Parent", canvas, {300.f, 10.f});
    auto* self = MakeRect("Self", parent, {100.f, 40.f});
    auto* fitter = self->AddComponent<KV::SelfContentSizeFitter>();
    fitter->SetOffset(15);
    RT(self).SetSizeDelta({100.f, 60.f});
    // The height follows as 60 + 15; the parent keeps its own width of 300.
    EXPECT_EQ(RT(parent).sizeDelta(), Vector2(300.f, 75.f));
    // Stretched with its parent, it still resizes the parent once per change.
    RT(self).SetAnchors({0.f, 0.f}, {1.f, 1.f});
    // Now the child's height depends on the parent and the parent's on the child, so a resize that
    // answered itself would keep growing by the offset.
    RT(self).SetSizeDelta({0.f, 0.f});
    EXPECT_TRUE(std::isfinite(RT(parent).sizeDelta().y));

    // PlugHeight adds 20 to the content: 120 is raised to 200, 520 passes, and 920 is cut to 800.
    const struct {
        float content, height;
    } cases[] = {{100.f, 200.f}, {500.f, 520.f}, {900.f, 800.f}};
    auto* scroll = Holder({{100.f, 100.f}});
    // The measured content sits under the holder's first child, which plays the part of the
    // viewport.
    auto* content = MakeRect("Content", &scroll->transform().GetChild(0)->gameObject(), {100.f, 100.f});
    auto* expand = scroll->AddComponent<KV::LayoutVerticalScrollViewHeightAutoExpand>();
    expand->MinHeight = 200;
    expand->MaxHeight = 800;
    expand->PlugHeight = 20;
    scroll->SetActive(true);
    for (const auto& c : cases) {
        RT(content).SetSizeDelta({100.f, c.content});
        Frames(1);
        EXPECT_FLOAT_EQ(RT(scroll).sizeDelta().y, c.height) << "content " << c.content;
    }
}
