#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using ui_test::UiTest;

namespace {
using Names = std::vector<std::string>;

// Lets the point through on its left half.
class LeftHalfHole : public ComponentOf<LeftHalfHole, UIBehaviour>, public ICanvasRaycastFilter {
public:
    bool IsRaycastLocationValid(Vector2 p) override { return p.x >= 400.f; }
};

// Writes the press events it gets.
class PressProbe : public ComponentOf<PressProbe, UIBehaviour>, public IPointerEnterHandler, public IPointerExitHandler,
                   public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    std::vector<std::string>* log = nullptr;
    void OnPointerEnter(PointerEventData&) override { log->push_back(name() + ".enter"); }
    void OnPointerExit(PointerEventData&) override { log->push_back(name() + ".exit"); }
    void OnPointerDown(PointerEventData&) override { log->push_back(name() + ".down"); }
    void OnPointerUp(PointerEventData&) override { log->push_back(name() + ".up"); }
    void OnPointerClick(PointerEventData&) override { log->push_back(name() + ".click"); }
};

// Writes the drag events it gets.
class DragProbe : public ComponentOf<DragProbe, UIBehaviour>, public IBeginDragHandler, public IDragHandler,
                  public IEndDragHandler {
public:
    std::vector<std::string>* log = nullptr;
    void OnBeginDrag(PointerEventData&) override { log->push_back(name() + ".begin"); }
    void OnDrag(PointerEventData&) override { log->push_back(name() + ".drag"); }
    void OnEndDrag(PointerEventData&) override { log->push_back(name() + ".end"); }
};

void Drag(EventSystem& es, Vector2 from, Vector2 to, int steps) {
    es.PointerDown(-1, from);
    for (int i = 1; i <= steps; ++i) es.PointerMove(-1, from + (to - from) * (static_cast<float>(i) / steps));
    es.PointerUp(-1, to);
}
} // namespace

TEST_F(UiTest, RaycastReturnsHitsTopmostFirstWithTheirNames) {
    auto* canvas = MakeCanvas();
    auto* back = MakeRect("Background", canvas, {800.f, 600.f});
    back->AddComponent<Image>();
    auto* a = MakeRect("A", canvas, {200.f, 200.f});
    a->AddComponent<Image>();
    auto* b = MakeRect("B", canvas, {100.f, 100.f});
    b->AddComponent<Image>();
    auto* top = MakeRect("Top", a, {50.f, 50.f});  // under A, but on a canvas of a higher order
    top->AddComponent<Image>();
    auto* sub = top->AddComponent<Canvas>();
    sub->overrideSorting = true;
    sub->sortingOrder = 5;
    auto* label = MakeRect("Label", b, {100.f, 20.f});
    label->AddComponent<Text>()->SetRaycastTarget(false);  // not a target
    Layout();

    auto& es = EventSystem::Instance();
    Vector2 centre(400.f, 300.f);
    EXPECT_EQ(es.RaycastNames(centre), (Names{"Top", "B", "A", "Background"}));
    EXPECT_EQ(es.RaycastNames({400.f + 80.f, 300.f}), (Names{"A", "Background"}));
    EXPECT_TRUE(es.IsPointerOverUI(centre));
    EXPECT_FALSE(es.IsPointerOverUI({900.f, 300.f}));

    // A group that lets rays through, a filter and a clipping mask each take hits away.
    b->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    a->AddComponent<LeftHalfHole>();
    // A's filter does not reach into Top, which sorts on a canvas of its own.
    EXPECT_EQ(es.RaycastNames({390.f, 300.f}), (Names{"Top", "Background"}));
    EXPECT_EQ(es.RaycastNames({330.f, 300.f}), (Names{"Background"}));
    auto* clip = MakeRect("Clip", canvas, {100.f, 100.f}, {-300.f, 0.f});
    clip->AddComponent<RectMask2D>();
    auto* inside = MakeRect("Inside", clip, {400.f, 50.f});
    inside->AddComponent<Image>();
    EXPECT_EQ(es.RaycastNames({100.f, 300.f}).front(), "Inside");
    EXPECT_EQ(es.RaycastNames({200.f, 300.f}), (Names{"Background"}));  // outside the mask
}

TEST_F(UiTest, ClickReachesTheNearestHandlerAbove) {
    auto* canvas = MakeCanvas();
    auto* panel = MakeRect("Panel", canvas, {400.f, 400.f});
    panel->AddComponent<Image>();
    auto* panelButton = panel->AddComponent<Button>();
    auto* btn = MakeRect("Btn", panel, {200.f, 100.f});
    btn->AddComponent<Image>();
    auto* button = btn->AddComponent<Button>();
    auto* icon = MakeRect("Icon", btn, {50.f, 50.f});
    icon->AddComponent<Image>();  // no handler of its own
    int clicks = 0, panelClicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    panelButton->onClick.AddListener([&] { ++panelClicks; });
    Layout();

    auto& es = EventSystem::Instance();
    es.PointerDown(-1, {400.f, 300.f});
    EXPECT_EQ(es.currentSelectedGameObject(), btn);  // a pressed control is selected
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Pressed);
    es.PointerUp(-1, {400.f, 300.f});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(panelClicks, 0);

    // Released somewhere else: no click.
    es.PointerDown(-1, {400.f, 300.f});
    es.PointerUp(-1, {400.f, 150.f});
    EXPECT_EQ(clicks, 1);

    // Not interactable (itself or through a group): no click.
    button->SetInteractable(false);
    es.PointerDown(-1, {400.f, 300.f});
    es.PointerUp(-1, {400.f, 300.f});
    button->SetInteractable(true);
    btn->AddComponent<CanvasGroup>()->interactable = false;
    es.PointerDown(-1, {400.f, 300.f});
    es.PointerUp(-1, {400.f, 300.f});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);

    // Outside the button, inside the panel: the panel's button.
    es.PointerDown(-1, {400.f, 150.f});
    es.PointerUp(-1, {400.f, 150.f});
    EXPECT_EQ(panelClicks, 1);
    EXPECT_TRUE(es.IsPointerOverGameObject());
}

TEST_F(UiTest, DragInsideAScrollRectReachesTheScrollRect) {
    auto* canvas = MakeCanvas();
    auto* view = MakeRect("Scroll", canvas, {300.f, 200.f});
    view->AddComponent<Image>();
    view->AddComponent<RectMask2D>();
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    scroll->inertia = false;
    auto* content = MakeRect("Content", view, {0.f, 1000.f}, {0.f, 0.f}, {0.5f, 1.f}, {0.5f, 1.f});
    RT(content).SetAnchors({0.f, 1.f}, {1.f, 1.f});
    scroll->SetContent(&RT(content));
    auto* item = MakeRect("Item", content, {200.f, 80.f}, {0.f, -100.f}, {0.5f, 1.f});
    item->AddComponent<Image>();
    int clicks = 0;
    item->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    Layout();

    auto& es = EventSystem::Instance();
    // The item is at y 300 + 100 - 100 = 300 on screen.
    Drag(es, {400.f, 300.f}, {400.f, 360.f}, 6);
    EXPECT_EQ(clicks, 0);  // the drag took the press away from the button
    // The drag starts once the pointer is 10 pixels away and follows it from there.
    EXPECT_FLOAT_EQ(RT(content).anchoredPosition().y, 50.f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.f - 50.f / 800.f, 1e-4f);

    // A small move stays a click.
    es.PointerDown(-1, {400.f, 360.f});
    es.PointerMove(-1, {403.f, 362.f});
    es.PointerUp(-1, {403.f, 362.f});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, DragEventsGoToTheDragHandlerAndClicksAfterADragAreMarked) {
    auto* canvas = MakeCanvas();
    auto* outer = MakeRect("Outer", canvas, {400.f, 400.f});
    outer->AddComponent<Image>();
    std::vector<std::string> log;
    outer->AddComponent<DragProbe>()->log = &log;
    auto* inner = MakeRect("Inner", outer, {100.f, 100.f});
    inner->AddComponent<Image>();
    auto* probe = inner->AddComponent<PressProbe>();
    probe->log = &log;
    Layout();
    auto& es = EventSystem::Instance();
    Drag(es, {400.f, 300.f}, {400.f, 330.f}, 2);
    EXPECT_EQ(log, (Names{"Inner.enter", "Inner.down", "Outer.begin", "Inner.up", "Outer.drag", "Outer.drag",
                          "Outer.end"}));

    // A trigger that handles drags itself is sent the click before the end of the drag,
    // with the drag still marked, so that it can ignore it.
    log.clear();
    probe->SetEnabled(false);
    auto* trigger = inner->AddComponent<EventTrigger>();
    bool clickWhileDragging = false;
    using T = EventTrigger::EventTriggerType;
    for (auto [type, tag] : {std::pair{T::PointerDown, "down"}, {T::PointerUp, "up"}, {T::PointerClick, "click"},
                             {T::PointerExit, "exit"}, {T::BeginDrag, "begin"}, {T::EndDrag, "end"}}) {
        std::string s = tag;
        trigger->Add(type, [&log, s, &clickWhileDragging](BaseEventData& e) {
            log.push_back("Inner." + s);
            if (s == "click") clickWhileDragging = static_cast<PointerEventData&>(e).dragging;
        });
    }
    Drag(es, {400.f, 300.f}, {400.f, 330.f}, 1);
    EXPECT_EQ(log, (Names{"Inner.down", "Inner.begin", "Inner.up", "Inner.click", "Inner.end"}));
    EXPECT_TRUE(clickWhileDragging);

    log.clear();
    es.PointerMove(-1, {700.f, 300.f});  // leaves both
    EXPECT_EQ(log, (Names{"Inner.exit"}));
}

TEST_F(UiTest, TouchesOfTheInputLayerBecomePointerEvents) {
    auto* canvas = MakeCanvas();
    auto* btn = MakeRect("Btn", canvas, {200.f, 100.f});
    btn->AddComponent<Image>();
    int clicks = 0;
    btn->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    Layout();
    Input::Push({PointerEvent::Kind::Down, 0, {400.f, 300.f}});
    Frames(1);
    EXPECT_TRUE(EventSystem::Instance().IsPointerOverGameObject(0));
    Input::Push({PointerEvent::Kind::Up, 0, {410.f, 305.f}});
    Frames(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(EventSystem::Instance().IsPointerOverGameObject(0));  // a lifted finger leaves
}

// A finger the old input source holds when another source takes over is taken away: the
// pressed control and the dragged one see it go (up, end of drag) but nothing is
// clicked or dropped, and the new source's finger starts afresh.
TEST_F(UiTest, SwappingTheInputSourceReleasesTheHeldFingerWithoutAClick) {
    auto* canvas = MakeCanvas();
    auto* outer = MakeRect("Outer", canvas, {400.f, 400.f});
    outer->AddComponent<Image>();
    std::vector<std::string> log;
    outer->AddComponent<DragProbe>()->log = &log;
    auto* inner = MakeRect("Inner", outer, {100.f, 100.f});
    inner->AddComponent<Image>();
    inner->AddComponent<PressProbe>()->log = &log;
    Layout();
    struct Case {
        const char* what;
        bool dragged;
        Names seen;
    };
    for (const Case& c : {Case{"held still", false, {"Inner.enter", "Inner.down", "Inner.up", "Inner.exit"}},
                          Case{"dragging", true,
                               {"Inner.enter", "Inner.down", "Outer.begin", "Inner.up", "Outer.drag", "Outer.end",
                                "Inner.exit"}}}) {
        log.clear();
        const float now = Time::unscaledTime();
        auto old = std::make_shared<ScriptedInput>();
        old->Down(now, {400.f, 300.f});
        if (c.dragged) old->Move(now + 0.02f, {400.f, 340.f});
        Input::SetBackend(old);
        Frames(3);
        ASSERT_EQ(Input::touchCount(), 1) << c.what;
        auto next = std::make_shared<ScriptedInput>();
        Input::SetBackend(next);
        Frames(1);
        ASSERT_EQ(Input::touchCount(), 1) << c.what;
        EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled) << c.what;
        Frames(1);
        EXPECT_EQ(Input::touchCount(), 0) << c.what;
        EXPECT_EQ(log, c.seen) << c.what;
        EXPECT_FALSE(EventSystem::Instance().IsPointerOverGameObject(0)) << c.what;
        // The new source's own tap is a click.
        log.clear();
        next->Tap(0.f, {400.f, 300.f});
        Frames(3);
        EXPECT_EQ(log, (Names{"Inner.enter", "Inner.down", "Inner.up", "Inner.click", "Inner.exit"})) << c.what;
    }
}
