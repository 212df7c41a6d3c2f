/*
 * Checks how three scroll views treat a drag: whether they keep it or pass it to their ancestors,
 * which events they raise, and when they report a changed horizontal position. The tests call the
 * drag handlers directly with made-up pointer events, in the order potential drag, begin, drag,
 * end, so no input system takes part. Results are gathered by listeners and by a logging component
 * on the ancestors, then compared as whole sequences, which makes the order of events part of what
 * is tested. Position reports come from the frame update, so Frames has to run before they are
 * read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/EventInterfaces.h"
#include "tests/engine/ui/UiFixture.h"
#include "uikit/scroll/ScrollRectEx.h"
#include "uikit/scroll/ScrollRectWithDragEvent.h"
#include "uikit/scroll/ScrollRectWithDragEventWithAnotherDragPanel.h"

using namespace engine;
using KV::ScrollRectEx;

namespace {

// Writes the drag events it gets, prefixed with its object's name.
class DragLog : public ComponentOf<DragLog, UIBehaviour>, public IInitializePotentialDragHandler,
                public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    // Borrowed from the test, which must set it before the first event: the handlers use it
    // without a null check.
    std::vector<std::string>* log = nullptr;
    void OnInitializePotentialDrag(PointerEventData&) override { log->push_back(name() + ".init"); }
    void OnBeginDrag(PointerEventData&) override { log->push_back(name() + ".begin"); }
    void OnDrag(PointerEventData&) override { log->push_back(name() + ".drag"); }
    void OnEndDrag(PointerEventData&) override { log->push_back(name() + ".end"); }
};

PointerEventData Pointer(Vector2 position, Vector2 delta) {
    PointerEventData e;
    e.position = position;
    e.delta = delta;
    return e;
}

// Keeps one log for the whole test; components write to it through a pointer, so entries from
// several objects land in one sequence.
class ScrollRectExTest : public ui_test::UiTest {
protected:
    // Canvas > Outer (drag log) > View (ScrollRectEx, 100 x 100) > Content (300 x 300).
    void Build(bool horizontal, bool vertical) {
        auto* canvas = MakeCanvas();
        auto* outer = MakeRect("Outer", canvas, {400.f, 400.f});
        outer->AddComponent<DragLog>()->log = &log;
        auto* view = MakeRect("View", outer, {100.f, 100.f});
        ex = view->AddComponent<ScrollRectEx>();
        ex->horizontal = horizontal;
        ex->vertical = vertical;
        // Without inertia the content stops at release, so the distance moved is exactly the
        // drag's 20 pixels.
        ex->inertia = false;
        content = &RT(MakeRect("Content", view, {300.f, 300.f}));
        ex->SetContent(content);
    }

    // Begin at the centre with `delta`, then drag by 20 pixels both ways, then release.
    void DragOnce(Vector2 delta) {
        // The delta at the beginning decides who gets the drag. The later delta of 20, 20 favours
        // neither axis, so it can't be what separates the cases.
        auto begin = Pointer({400.f, 300.f}, delta);
        auto drag = Pointer({420.f, 320.f}, {20.f, 20.f});
        ex->OnInitializePotentialDrag(begin);
        ex->OnBeginDrag(begin);
        ex->OnDrag(drag);
        ex->OnEndDrag(drag);
    }

    std::vector<std::string> log;
    ScrollRectEx* ex = nullptr;
    RectTransform* content = nullptr;
};

} // namespace

TEST_F(ScrollRectExTest, DragsAlongAnAxisTheViewDoesNotScrollGoToTheAncestors) {
    struct Case {
        bool horizontal, vertical;
        Vector2 delta;
        bool routed;
    };
    // Expected outcomes: a view that scrolls horizontally keeps the drag whichever way it starts.
    // With horizontal off, a mostly horizontal start goes to the ancestors, and a mostly vertical
    // one goes there just when vertical is off too. A start with equal parts, such as 3, -3, stays
    // with the view even though it scrolls on neither axis.
    const Case cases[] = {
        {true, false, {5.f, 1.f}, false},  {true, false, {1.f, 5.f}, false},  {true, true, {1.f, 5.f}, false},
        {false, true, {5.f, 1.f}, true},   {false, true, {1.f, 5.f}, false},  {false, false, {5.f, 1.f}, true},
        {false, false, {1.f, 5.f}, true},  {false, false, {3.f, -3.f}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "h " << c.horizontal << " v " << c.vertical << " delta " << c.delta.x
                                        << "," << c.delta.y);
        SetUp();  // a fresh scene for each case
        // The fixture object lives on through the loop, so the log still holds the previous case's
        // entries.
        log.clear();
        Build(c.horizontal, c.vertical);
        Vector2 before = content->anchoredPosition();
        DragOnce(c.delta);
        // The potential drag reaches the ancestor in every case, because it comes before the
        // direction is known.
        std::vector<std::string> expected = {"Outer.init"};
        if (c.routed) expected.insert(expected.end(), {"Outer.begin", "Outer.drag", "Outer.end"});
        EXPECT_EQ(log, expected);
        // The content can move 100 either way from the centre (300 against 100), so a 20 pixel
        // drag meets no edge that would shorten it.
        Vector2 moved = content->anchoredPosition() - before;
        if (c.routed) {
            EXPECT_EQ(moved, Vector2(0.f));
        } else {
            EXPECT_FLOAT_EQ(moved.x, c.horizontal ? 20.f : 0.f);
            EXPECT_FLOAT_EQ(moved.y, c.vertical ? 20.f : 0.f);
        }
        // The routing choice must not outlive the release, or the next drag would start with the
        // old one.
        EXPECT_FALSE(ex->routeToParent);
    }
}

TEST_F(ScrollRectExTest, AncestorHandlersInactiveInThemselvesAreSkipped) {
    auto* canvas = MakeCanvas();
    auto* top = MakeRect("Top", canvas, {400.f, 400.f});
    auto* mid = MakeRect("Mid", top, {400.f, 400.f});
    auto* low = MakeRect("Low", mid, {400.f, 400.f});
    auto* view = MakeRect("View", low, {100.f, 100.f});
    for (auto* go : {top, mid, low}) go->AddComponent<DragLog>()->log = &log;
    auto* scroll = view->AddComponent<ScrollRectEx>();
    // Mid is switched off after its component was added, and Low then counts as inactive in the
    // hierarchy while its own flag stays on. That difference is what the test turns on.
    mid->SetActive(false);

    PointerEventData e;
    scroll->DoForParents<IBeginDragHandler>([&e](IBeginDragHandler& h) { h.OnBeginDrag(e); });
    // Low is active in itself under an inactive parent: still called. Nearest first.
    EXPECT_EQ(log, (std::vector<std::string>{"Low.begin", "Top.begin"}));
}

TEST_F(ScrollRectExTest, ReportsTheHorizontalPositionAfterAMoveOfAHundredth) {
    auto* canvas = MakeCanvas();
    auto* view = MakeRect("View", canvas, {100.f, 100.f});
    auto* scroll = view->AddComponent<ScrollRectEx>();
    // 1100 wide content in a view of 100 leaves 1000 units of movement, so a step of 0.01 is 10
    // units.
    scroll->SetContent(&RT(MakeRect("Content", view, {1100.f, 100.f})));
    scroll->SetHorizontalNormalizedPosition(0.f);
    std::vector<float> reports;
    scroll->OnHorizontalNormalizedPositionCallBack.AddListener([&](float v) { reports.push_back(v); });
    // The listener is added after the start position was set, and a frame without movement must
    // report nothing.
    Frames(1);
    EXPECT_TRUE(reports.empty());

    // Each report moves the reference: the next one needs 0.01 from there.
    const struct {
        float position;
        std::vector<float> reports;
    } steps[] = {{0.009f, {}},
                 {0.010f, {0.010f}},
                 {0.0199f, {0.010f}},
                 {0.020f, {0.010f, 0.020f}},
                 {0.011f, {0.010f, 0.020f}},
                 {0.010f, {0.010f, 0.020f, 0.010f}}};
    // Each row lists the full history so far. From 0.010 the move to 0.0199 is 0.0099 and stays
    // silent, while 0.020 completes a hundredth. Going back, 0.011 is 0.009 away and silent, and
    // 0.010 reports again, so the distance counts in both directions.
    for (const auto& s : steps) {
        scroll->SetHorizontalNormalizedPosition(s.position);
        Frames(1);
        // Stops the test on a different length, since the loop below indexes both lists by the
        // same count.
        ASSERT_EQ(reports.size(), s.reports.size()) << "at " << s.position;
        for (std::size_t i = 0; i < reports.size(); ++i) EXPECT_NEAR(reports[i], s.reports[i], 1e-5f);
    }
}

TEST_F(ScrollRectExTest, DragEventViewReportsTheDragVector) {
    auto* canvas = MakeCanvas();
    auto* view = MakeRect("View", canvas, {100.f, 100.f});
    auto* scroll = view->AddComponent<KV::ScrollRectWithDragEvent>();
    std::vector<std::string> events;
    Vector2 vector(0.f);
    scroll->onBeginDrag.AddListener([&](PointerEventData&) { events.push_back("begin"); });
    scroll->onDrag.AddListener([&](PointerEventData&) { events.push_back("drag"); });
    scroll->onEndDrag.AddListener([&](PointerEventData&) { events.push_back("end"); });
    scroll->onEndVectorDrag.AddListener([&](PointerEventData&, Vector2 v) {
        events.push_back("vector");
        vector = v;
    });
    // The vector is the release position minus the begin position, 160 - 100 = 60 and 180 - 200 =
    // -20. The deltas differ from it on purpose of the check: using them would give another
    // result.
    auto begin = Pointer({100.f, 200.f}, {4.f, 0.f});
    auto end = Pointer({160.f, 180.f}, {2.f, -1.f});
    scroll->OnBeginDrag(begin);
    scroll->OnDrag(end);
    scroll->OnEndDrag(end);
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "drag", "end", "vector"}));
    EXPECT_EQ(vector, Vector2(60.f, -20.f));
    EXPECT_EQ(scroll->DragVector, Vector2(60.f, -20.f));
}

TEST_F(ScrollRectExTest, DragsOnTheHandleScrollTheViewAndRaiseItsEvents) {
    auto* canvas = MakeCanvas();
    auto* viewGo = MakeRect("TroopSelect", canvas, {100.f, 100.f});
    // Held inactive while it is put together, so the child Handle and the view's fields exist
    // before activation. The trigger is looked for right after SetActive(true).
    viewGo->SetActive(false);
    auto* content = MakeRect("Content", viewGo, {500.f, 100.f});
    auto* handle = MakeRect("Handle", viewGo, {100.f, 20.f}, {0.f, -70.f});
    auto* view = viewGo->AddComponent<KV::ScrollRectWithDragEventWithAnotherDragPanel>();
    view->vertical = false;
    view->inertia = false;
    view->SetContent(&RT(content));
    viewGo->SetActive(true);
    ASSERT_TRUE(view->UIDragTrigger.get());
    EXPECT_EQ(&view->UIDragTrigger->gameObject(), handle);

    std::vector<std::string> events;
    view->onBeginDrag.AddListener([&](PointerEventData&) { events.push_back("begin"); });
    view->onDrag.AddListener([&](PointerEventData&) { events.push_back("drag"); });
    view->onEndDrag.AddListener([&](PointerEventData&) { events.push_back("end"); });
    std::vector<float> reports;
    view->onHorizontalNormalizedPositionCallBack.AddListener([&](float v) { reports.push_back(v); });

    // The pointer starts on the handle: 70 below the centre at 400, 300.
    auto begin = Pointer({400.f, 230.f}, {-5.f, 0.f});
    auto drag = Pointer({360.f, 230.f}, {-40.f, 0.f});
    auto* relay = view->UIDragTrigger.get();
    // The events go in at the handle's relay, not at the view, so the view's own events prove that
    // they were passed on.
    relay->OnBeginDrag(begin);
    relay->OnDrag(drag);
    relay->OnEndDrag(drag);
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "drag", "end"}));
    Frames(1);
    // 40 pixels of the 400 the content can move.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NEAR(reports[0], 0.6f, 1e-4f);  // centred content starts half way
}
