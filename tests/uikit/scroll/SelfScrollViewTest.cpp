/*
 * Tests a vertical scroll view that moves its content itself: by following the pointer, by being
 * set to a value, or by coasting after release. The content's y runs from 0 to the grid's height
 * less the window's, and the reported value is y divided by that distance. A release turns offsetY
 * into a speed that fixed steps wear down, so the coasting tests set offsetY by hand and run
 * frames as long as one fixed step. Bounds are applied during the frame, not inside the drag
 * handler.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/LayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"
#include "uikit/scroll/SelfScrollView.h"

using namespace engine;
using KV::SelfScrollView;

namespace {

class SelfScrollViewTest : public ui_test::UiTest {
protected:
    // A window of `window` height over a grid of `cells` cells of height 100 and
    // spacing 10 with `perRow` cells to a row. The content hangs from the window's top.
    SelfScrollView* Build(int cells, int perRow, float window) {
        auto* canvas = MakeCanvas();
        auto* mask = MakeRect("Mask", canvas, {300.f, window});
        auto* content = MakeRect("Content", mask, {300.f, 0.f}, {0.f, 0.f}, {0.5f, 1.f}, {0.5f, 1.f});
        auto* grid = content->AddComponent<GridLayoutGroup>();
        grid->cellSize = {90.f, 100.f};
        grid->spacing = {10.f, 10.f};
        grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = perRow;
        for (int i = 0; i < cells; ++i) MakeRect("Cell", content, {90.f, 100.f});
        view = mask->AddComponent<SelfScrollView>();
        view->father = &RT(content);
        view->Mask = &RT(mask);
        // Init measures the grid, so the cells, the father and the Mask have to be in place before
        // it.
        view->Init();
        return view;
    }
    // Reached through the view, so it can't be used once the view is destroyed.
    RectTransform& Content() { return *view->father.get(); }
    float Y() { return Content().anchoredPosition().y; }
    void SetY(float y) { Content().SetAnchoredPosition({0.f, y}); }

    SelfScrollView* view = nullptr;
};

PointerEventData At(Vector2 position) {
    PointerEventData e;
    e.position = position;
    return e;
}

} // namespace

TEST_F(SelfScrollViewTest, MeasuresTheGridAgainstTheWindow) {
    const struct {
        int cells, perRow;
        float window, total;
    } cases[] = {
        {10, 3, 250.f, 180.f},  // 4 rows: 400 + 3 x 10 = 430
        {3, 3, 50.f, 50.f},     // one row has no spacing
        {10, 3, 1000.f, 0.f},   // fits in the window
        {10, 0, 100.f, 0.f},    // no columns, no rows
    };
    // Rows round up, so 10 cells in threes make 4, and 430 - 250 = 180. Content shorter than the
    // window gives 0, not a negative distance, and zero columns must not lead to a division.
    for (const auto& c : cases) {
        SetUp();
        Build(c.cells, c.perRow, c.window);
        EXPECT_FLOAT_EQ(view->totalSizeY, c.total) << c.cells << " cells in " << c.perRow;
        EXPECT_FLOAT_EQ(view->minValue, 0.f);
        EXPECT_FLOAT_EQ(view->maxValue, c.total);
    }
}

TEST_F(SelfScrollViewTest, ValueIsTheShareOfTheMovementAndZeroWhenNothingMoves) {
    Build(10, 3, 250.f);
    view->SetScrollY(0.5f);
    EXPECT_FLOAT_EQ(Y(), 90.f);
    EXPECT_FLOAT_EQ(view->CurValue(), 0.5f);
    view->SetCurValue(1.f);
    EXPECT_FLOAT_EQ(Y(), 180.f);

    SetUp();
    // One row of 100 in a window of 250 leaves no movement; the value must be 0 and not 40 divided
    // by 0.
    Build(2, 3, 250.f);
    SetY(40.f);
    EXPECT_EQ(view->CurValue(), 0.f);
}

TEST_F(SelfScrollViewTest, ReleasedSpeedDropsStepByStepUntilItCrossesZero) {
    Build(10, 3, 250.f);
    SetY(50.f);
    std::vector<float> moves;
    float last = Y();
    // The event comes after the content has moved, so the value already matches the new y.
    view->OnScrollMove.AddListener([&](float value) {
        EXPECT_FLOAT_EQ(value, Y() / 180.f);
        moves.push_back(Y() - last);
        last = Y();
    });
    // 0.05 stands for 5 units a step, and 1 unit is lost before each move: 4 + 3 + 2 + 1 + 0 = 10,
    // which takes y from 50 to 60. The closing step of 0 is reported too.
    view->offsetY = 0.05f;
    auto e = At({400.f, 300.f});
    view->OnEndDrag(e);
    Frames(20, Time::fixedDeltaTime());
    ASSERT_EQ(moves.size(), 5u);
    const float expected[] = {4.f, 3.f, 2.f, 1.f, 0.f};
    for (std::size_t i = 0; i < moves.size(); ++i) EXPECT_NEAR(moves[i], expected[i], 1e-3f) << "step " << i;
    EXPECT_NEAR(Y(), 60.f, 1e-3f);
    EXPECT_FALSE(view->IsCoasting());
    EXPECT_FALSE(view->overZero && view->offsetY > 0.f);
}

TEST_F(SelfScrollViewTest, NoSpeedNoCoastAndTheCoastStopsAtAnEdge) {
    Build(10, 3, 250.f);
    SetY(50.f);
    int moves = 0;
    view->OnScrollMove.AddListener([&](float) { ++moves; });
    auto e = At({400.f, 300.f});
    view->offsetY = 0.f;
    view->OnEndDrag(e);
    Frames(5, Time::fixedDeltaTime());
    EXPECT_EQ(moves, 0);
    EXPECT_FLOAT_EQ(Y(), 50.f);

    // Downwards at full speed: 100 per step until the top edge holds it.
    view->offsetY = -3.f;
    view->OnEndDrag(e);
    Frames(10, Time::fixedDeltaTime());
    EXPECT_FLOAT_EQ(Y(), 0.f);
    EXPECT_FALSE(view->IsCoasting());
}

TEST_F(SelfScrollViewTest, ContentFollowsThePointerAndStaysInItsBounds) {
    Build(10, 3, 250.f);
    // One unit of content for one pixel of pointer, so the distances below can be read straight
    // from the positions.
    view->times = 1.f;
    std::vector<float> values;
    view->OnScrollMove.AddListener([&](float v) { values.push_back(v); });
    auto begin = At({400.f, 300.f});
    view->OnBeginDrag(begin);
    auto step1 = At({405.f, 330.f});
    view->OnDrag(step1);
    EXPECT_FLOAT_EQ(view->offsetY, 30.f);
    EXPECT_FLOAT_EQ(Y(), 30.f);
    // 270 further up takes y to 300, past the limit of 180, and the handler lets it stand until
    // the frame ends.
    auto step2 = At({405.f, 600.f});
    view->OnDrag(step2);
    EXPECT_FLOAT_EQ(Y(), 300.f);
    Frames(1);
    EXPECT_FLOAT_EQ(Y(), 180.f);  // clamped after the frame's updates
    // Two drags, two reports: the clamp from 300 back to 180 raises none.
    ASSERT_EQ(values.size(), 2u);
    EXPECT_FLOAT_EQ(values[0], 30.f / 180.f);

    // A new drag stops a running coast.
    SetY(100.f);
    view->offsetY = -0.5f;
    view->OnEndDrag(step2);
    EXPECT_TRUE(view->IsCoasting());
    view->OnBeginDrag(begin);
    EXPECT_FALSE(view->IsCoasting());
}

TEST_F(SelfScrollViewTest, RemovingTheViewEndsItsCoast) {
    Build(10, 3, 250.f);
    SetY(50.f);
    // Taken before the view goes away, because the content outlives it and is read afterwards.
    RectTransform* content = &Content();
    view->offsetY = -0.02f;
    auto e = At({400.f, 300.f});
    view->OnEndDrag(e);
    Frames(1, Time::fixedDeltaTime());
    float at = content->anchoredPosition().y;
    Object::Destroy(view);
    Frames(5, Time::fixedDeltaTime());
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, at);
}
