/*
 * Checks a scroller that shows a long list with few items by moving those that leave the view to
 * the indexes that enter. Build lays out the view and the grid, Init hands over the count and a
 * callback that records which item was last filled for each index, and the tests then move the
 * content and call OnValueChanged themselves. With cells of 90 and a spacing of 10 each step is
 * 100, so rows and positions follow from plain division.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiFixture.h"
#include "uikit/scroll/GridScroller.h"

using namespace engine;
using KV::GridScroller;

namespace {

class GridScrollerTest : public ui_test::UiTest {
protected:
    // A view of 300 x 500 over a grid of 90 x 90 cells with spacing 10; the item
    // template is an inactive-free rectangle beside the grid.
    void Build(GridScroller::Movement move) {
        auto* canvas = MakeCanvas();
        auto* viewGo = MakeRect("View", canvas, {300.f, 500.f});
        auto* scroll = viewGo->AddComponent<ScrollRect>();
        auto* content = MakeRect("Grid", viewGo, {300.f, 500.f}, {0.f, 0.f}, {0.f, 1.f}, {0.f, 1.f});
        grid = content->AddComponent<GridLayoutGroup>();
        grid->cellSize = {90.f, 90.f};
        grid->spacing = {10.f, 10.f};
        scroll->SetContent(&RT(content));
        prefab = MakeRect("Item", canvas, {50.f, 50.f});
        scroller = viewGo->AddComponent<GridScroller>();
        scroller->_itemPrefab = &prefab->transform();
        scroller->_grid = grid;
        scroller->_moveType = move;
    }
    void Init(int count) {
        // An item given a new index keeps its older entries here until the test clears the map.
        scroller->Init([this](RectTransform& item, int index) { filled[index] = &item; }, count);
    }
    RectTransform& Content() { return *grid->rectTransform(); }
    // The items under the grid that show, by the index they were last filled for.
    std::map<int, RectTransform*> Shown() {
        std::map<int, RectTransform*> out;
        for (auto& [index, item] : filled) {
            // Entries in filled can be stale, so the scroller must still map the index to this
            // very item. count comes first because operator[] on a map would add the missing key.
            if (item->gameObject().activeSelf() && scroller->_transDict.count(index) &&
                scroller->_transDict[index].get() == item)
                out[index] = item;
        }
        return out;
    }

    GridLayoutGroup* grid = nullptr;
    GameObject* prefab = nullptr;
    GridScroller* scroller = nullptr;
    std::map<int, RectTransform*> filled;
};

} // namespace

TEST_F(GridScrollerTest, BuildsTheItemsThatFitPlusTwoRowsAndSizesTheContentForEveryRow) {
    Build(GridScroller::Movement::Vertical);
    Init(100);
    // 300 / 100 = 3 columns and 500 / 100 + 2 = 7 rows give 21 items for 100 entries.
    EXPECT_EQ(scroller->_col, 3);
    EXPECT_EQ(scroller->_row, 7);
    EXPECT_EQ(scroller->_transCount, 21);
    EXPECT_EQ(filled.size(), 21u);
    // 34 rows: the last one holds the hundredth item alone.
    EXPECT_FLOAT_EQ(Content().rect().height, 3400.f);
    // The scroller places the items itself; an enabled layout group would arrange them again.
    EXPECT_FALSE(grid->enabled());
    RectTransform* fifth = filled.at(4);
    EXPECT_EQ(fifth->gameObject().name(), "4");
    // Index 4 is row 1, column 1, counted from 0: one step of 100 right and one down.
    EXPECT_EQ(fifth->anchoredPosition(), Vector2(100.f, -100.f));
    EXPECT_EQ(fifth->sizeDelta(), Vector2(90.f, 90.f));
    EXPECT_EQ(fifth->pivot(), Vector2(0.f, 1.f));

    SetUp();
    // Drops the item pointers of the first half before new ones are recorded.
    filled.clear();
    Build(GridScroller::Movement::Horizontal);
    Init(10);
    // Five down (500 / 100) and 300 / 100 + 2 = 5 across give 25 places, but ten entries need only
    // ten items in two columns.
    EXPECT_EQ(scroller->_col, 5);
    EXPECT_EQ(scroller->_row, 5);
    EXPECT_EQ(scroller->_transCount, 10);
    EXPECT_FLOAT_EQ(Content().rect().width, 200.f);
    EXPECT_EQ(filled.at(7)->anchoredPosition(), Vector2(100.f, -200.f));
}

TEST_F(GridScrollerTest, ItemsThatLeaveTheViewMoveToTheIndexesThatEnter) {
    Build(GridScroller::Movement::Vertical);
    Init(100);
    std::map<int, RectTransform*> first = filled;
    filled.clear();
    Content().SetAnchoredPosition({0.f, 250.f});
    // The content's position decides, not the argument: 250 / 100 means two full rows have passed,
    // while half of the scroll range would be row 14.
    scroller->OnValueChanged({0.f, 0.5f});
    // The first shown index is 3 x 2 = 6: the items of 0..5 now show 21..26, in order.
    ASSERT_EQ(filled.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(filled.count(21 + i));
        EXPECT_EQ(filled[21 + i], first[i]);
        EXPECT_EQ(filled[21 + i]->anchoredPosition(), Vector2(100.f * (i % 3), -100.f * (7 + i / 3)));
    }
    EXPECT_EQ(scroller->_transIndexSet.size(), 21u);
    EXPECT_EQ(*scroller->_transIndexSet.begin(), 6);
    EXPECT_EQ(*scroller->_transIndexSet.rbegin(), 26);

    // The same place again changes nothing.
    filled.clear();
    scroller->OnValueChanged({0.f, 0.5f});
    EXPECT_TRUE(filled.empty());
}

TEST_F(GridScrollerTest, AtTheEndOfTheListTheUnusedItemsHideAndComeBack) {
    Build(GridScroller::Movement::Vertical);
    Init(100);
    // Row 32 first: only 96..99 are left to show.
    Content().SetAnchoredPosition({0.f, 3200.f});
    scroller->OnValueChanged({0.f, 0.f});
    auto shown = Shown();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown.begin()->first, 96);
    // These are the 21 items less the 4 in use; they stay under the content, only inactive.
    EXPECT_EQ(scroller->SpareCount(), 17u);
    EXPECT_EQ(scroller->_transDict.size(), 4u);
    int hidden = 0;
    for (int i = 0; i < Content().childCount(); ++i) hidden += Content().GetChild(i)->gameObject().activeSelf() ? 0 : 1;
    EXPECT_EQ(hidden, 17);

    Content().SetAnchoredPosition({0.f, 0.f});
    scroller->OnValueChanged({0.f, 1.f});
    EXPECT_EQ(Shown().size(), 21u);
    EXPECT_EQ(scroller->SpareCount(), 0u);
    EXPECT_EQ(*scroller->_transIndexSet.rbegin(), 20);

    // A list that fits whole never moves its items.
    SetUp();
    filled.clear();
    Build(GridScroller::Movement::Vertical);
    // Five entries are fewer than the 21 places, so even an offset of 300 fills nothing.
    Init(5);
    filled.clear();
    Content().SetAnchoredPosition({0.f, 300.f});
    scroller->OnValueChanged({0.f, 0.f});
    EXPECT_TRUE(filled.empty());
}
