/*
 * Turns the reported presses, moves, lifts and scrolls of each pointer into calls on UI handlers.
 * Each pointer has a PointerState in pointers_, and each report follows the same path: update the
 * position, cast a ray through the draw list, then send hover, press, drag or scroll events
 * according to the topmost hit. Handlers may destroy objects, so the raw pointers in the event
 * data are refreshed from the Refs with Load after handlers ran, and changes to them must be saved
 * with Store before the next Load. Selection is shared by all pointers.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <memory>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTree.h"

namespace engine {

std::string RaycastResult::name() const { return gameObject ? gameObject->name() : std::string(); }

GameObject* BaseEventData::selectedObject() const { return EventSystem::Instance().currentSelectedGameObject(); }

namespace {
std::unique_ptr<EventSystem>& Slot() {
    static std::unique_ptr<EventSystem> instance;
    return instance;
}

// The filters on the graphic's object and above, up to a canvas that sorts on its own.
bool PassesFilters(Graphic& g, Vector2 p) {
    // Walks from the graphic to the root. One active filter that rejects the point is enough to
    // refuse the hit; filters on disabled components are passed over.
    for (Transform* t = &g.transform(); t; t = t->parent()) {
        for (auto* f : t->gameObject().GetComponents<ICanvasRaycastFilter>()) {
            auto* c = dynamic_cast<Component*>(f);
            if (c && c->isActiveAndEnabled() && !f->IsRaycastLocationValid(p)) return false;
        }
        // Tested after the filters of the same object, so a filter beside such a canvas still
        // counts while those above it do not.
        if (auto* canvas = t->gameObject().GetComponent<Canvas>(); canvas && canvas->isActiveAndEnabled() && canvas->IsBatchRoot())
            break;
    }
    return true;
}
} // namespace

// Creates the system on first use and registers it as the current hit test at once, so input code
// can query it before any pointer event arrives.
EventSystem& EventSystem::Instance() {
    auto& slot = Slot();
    if (!slot) {
        slot.reset(new EventSystem());
        UiHitTest::SetCurrent(slot.get());
    }
    return *slot;
}

void EventSystem::Reset() {
    UiHitTest::ClearCurrent(Slot().get());
    Slot().reset();
}

// Overwrites the object pointers in data with what the Refs still hold. A pointer assigned in data
// but not yet stored is therefore lost here.
void EventSystem::PointerState::Load() {
    data.pointerEnter = enter.get();
    data.pointerPress = press.get();
    data.rawPointerPress = rawPress.get();
    data.lastPress = lastPress.get();
    data.pointerDrag = drag.get();
    data.hovered.clear();
    for (auto& h : hovered) {
        if (auto* go = h.get()) data.hovered.push_back(go);
    }
    if (data.pointerCurrentRaycast.gameObject && !data.pointerCurrentRaycast.gameObject->IsAlive())
        data.pointerCurrentRaycast = {};
}

// Saves only the object pointers. Position, button, click count and the flags live in data alone
// and are not touched by Load or Store.
void EventSystem::PointerState::Store() {
    enter = Ref<GameObject>(data.pointerEnter);
    press = Ref<GameObject>(data.pointerPress);
    rawPress = Ref<GameObject>(data.rawPointerPress);
    lastPress = Ref<GameObject>(data.lastPress);
    drag = Ref<GameObject>(data.pointerDrag);
    hovered.clear();
    for (auto* go : data.hovered) hovered.emplace_back(go);
}

// Makes the state on the first event of a pointer. References into a std::map stay valid while
// other entries are added or erased, so callers can hold the result across handlers until this
// very entry is erased.
EventSystem::PointerState& EventSystem::Get(int pointerId) {
    auto& s = pointers_[pointerId];
    s.data.pointerId = pointerId;
    s.Load();
    return s;
}

// Answers null for a pointer that has had no event, and for a touch after its lift. The const_cast
// lets a read refresh the object pointers first.
const PointerEventData* EventSystem::Pointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return nullptr;
    const_cast<PointerState&>(it->second).Load();
    return &it->second.data;
}

// Walks the draw list backwards because what is drawn last lies on top. With hits at draw
// positions 7 and 3, the results have depth 7 and 3 and index 0 and 1. The flag, clip and
// rectangle tests come before the graphic's own test and the walk up through the filters.
std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 p) const {
    std::vector<UiDrawItem> items = CollectDrawList();
    std::vector<RaycastResult> out;
    for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i) {
        const UiDrawItem& it = items[static_cast<std::size_t>(i)];
        Graphic& g = *it.graphic;
        if (!g.raycastTarget() || !it.blocksRaycasts) continue;
        if (it.clip && !it.clip->Contains(p)) continue;
        auto* rt = g.rectTransform();
        if (!rt || !rt->ContainsScreenPoint(p)) continue;
        if (!g.Raycast(p) || !PassesFilters(g, p)) continue;
        RaycastResult r;
        r.gameObject = &g.gameObject();
        r.depth = i;
        r.sortingOrder = it.sortingOrder;
        r.screenPosition = p;
        r.worldPosition = {p.x, p.y, 0.f};
        r.index = static_cast<int>(out.size());
        out.push_back(r);
    }
    return out;
}

std::vector<std::string> EventSystem::RaycastNames(Vector2 p) const {
    std::vector<std::string> out;
    for (const auto& r : RaycastAll(p)) out.push_back(r.name());
    return out;
}

// Reads the hover target left by each pointer's last event and casts no new ray, so a pointer
// without a state counts as not over anything.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    for (const auto& [id, s] : pointers_) {
        if (pointerId != -2 && id != pointerId) continue;
        if (s.enter.get()) return true;
    }
    return false;
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    // A select or deselect handler that tries to change the selection is ignored, which keeps the
    // two notifications from nesting.
    if (selecting_) return;
    if (go == selected_.get()) return;
    selecting_ = true;
    BaseEventData e;
    // Deselect goes out while selected_ still names the old object; select goes out after the
    // switch, so its handlers already see the new one as current.
    if (GameObject* old = selected_.get()) ExecuteEvents::Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(e); });
    selected_ = Ref<GameObject>(go);
    if (go) ExecuteEvents::Execute<ISelectHandler>(go, [&](ISelectHandler& h) { h.OnSelect(e); });
    selecting_ = false;
}

void EventSystem::ProcessInput() {
    for (const Touch& t : Input::touches()) {
        switch (t.phase) {
            case TouchPhase::Began: PointerDown(t.fingerId, t.position); break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary: {
                auto it = pointers_.find(t.fingerId);
                // A finger that is down but has no pressed state, for example because its Began
                // was not fed here, starts with a press. A known finger that has not moved causes
                // no event.
                if (it == pointers_.end() || !it->second.data.pressed)
                    PointerDown(t.fingerId, t.position);
                else if (it->second.data.position != t.position)
                    PointerMove(t.fingerId, t.position);
                break;
            }
            case TouchPhase::Ended:
            case TouchPhase::Canceled: {
                auto it = pointers_.find(t.fingerId);
                // A lift without a recorded press is dropped, so no release is sent for a touch
                // that never pressed.
                if (it != pointers_.end() && it->second.data.pressed)
                    PointerUp(t.fingerId, t.position, t.phase == TouchPhase::Canceled);
                break;
            }
        }
    }
}

// Touches go first, so an object they select gets its update-selected in the same call.
void EventSystem::Update() {
    if (sendInput) ProcessInput();
    if (GameObject* go = selected_.get()) {
        BaseEventData e;
        ExecuteEvents::Execute<IUpdateSelectedHandler>(go, [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(e); });
    }
}

// With no hit, the result is reset to an empty one, so the previous target does not linger.
void EventSystem::Cast(PointerState& s) {
    auto hits = RaycastAll(s.data.position);
    s.data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
}

// Moves the hover from the old target to the new one, either of which may be null. Going from
// A/B/C to A/D keeps A, sends exit to C and then B, and enter to D.
void EventSystem::Hover(PointerState& s, GameObject* target) {
    PointerEventData& e = s.data;
    if (target == e.pointerEnter) return;
    // The common ancestor keeps its hover; below it, the old branch exits and the new enters.
    GameObject* common = nullptr;
    // Finds the nearest shared ancestor. With either target null there is none, and the whole
    // chain up to the root exits or enters.
    if (e.pointerEnter && target) {
        for (Transform* a = &e.pointerEnter->transform(); a && !common; a = a->parent()) {
            for (Transform* b = &target->transform(); b; b = b->parent()) {
                if (a == b) {
                    common = &a->gameObject();
                    break;
                }
            }
        }
    }
    if (e.pointerEnter) {
        // The chain is gathered as Refs before any handler runs, because a handler may destroy or
        // reparent objects further up.
        std::vector<Ref<GameObject>> chain;
        for (Transform* t = &e.pointerEnter->transform(); t && &t->gameObject() != common; t = t->parent())
            chain.emplace_back(&t->gameObject());
        for (auto& r : chain) {
            GameObject* go = r.get();
            if (!go) continue;
            ExecuteEvents::Execute<IPointerExitHandler>(go, [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
            e.hovered.erase(std::remove(e.hovered.begin(), e.hovered.end(), go), e.hovered.end());
        }
    }
    // Set between the two passes: exit handlers still see the old object in pointerEnter, enter
    // handlers the new one.
    e.pointerEnter = target;
    if (target) {
        std::vector<Ref<GameObject>> chain;
        for (Transform* t = &target->transform(); t && &t->gameObject() != common; t = t->parent())
            chain.emplace_back(&t->gameObject());
        for (auto& r : chain) {
            GameObject* go = r.get();
            if (!go) continue;
            e.hovered.push_back(go);
            ExecuteEvents::Execute<IPointerEnterHandler>(go, [&](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
        }
    }
    // Store must come first, or Load would bring back the old pointerEnter and hovered list.
    s.Store();
    s.Load();
}

// Records the press, then sends hover, deselection, pointer down and the potential drag in that
// order. The press target, click count and drag target are worked out only after the down handlers
// ran.
void EventSystem::PointerDown(int pointerId, Vector2 position, PointerEventData::InputButton button) {
    PointerState& s = Get(pointerId);
    PointerEventData& e = s.data;
    e.delta = position - e.position;
    e.position = position;
    e.button = button;
    e.pressPosition = position;
    e.eligibleForClick = true;
    e.useDragThreshold = true;
    e.dragging = false;
    e.pressed = true;
    e.used = false;
    Cast(s);
    e.pointerPressRaycast = e.pointerCurrentRaycast;
    GameObject* target = e.pointerCurrentRaycast.gameObject;
    Hover(s, target);

    // Pressing outside the selected object's reach deselects it.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(target) != currentSelectedGameObject()) SetSelectedGameObject(nullptr);
    s.Load();

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        target, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
    s.Load();
    // An object that handles clicks but not pointer down still becomes the pressed object, which
    // PointerUp needs to send it a click.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(target);
    float now = Time::unscaledTime();
    // Counts repeated presses on the same object, each measured from the press before. Presses at
    // 1.0, 1.2 and 1.6 seconds give counts 1, 2 and 1, since the last gap of 0.4 is too long.
    if (pressed && pressed == e.lastPress && now - e.clickTime < 0.3f)
        ++e.clickCount;
    else
        e.clickCount = 1;
    e.clickTime = now;
    e.pointerPress = pressed;
    e.rawPointerPress = target;
    e.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(target);
    // Saves the new press and drag targets before the handler runs; the Load after it would
    // otherwise restore the earlier ones.
    s.Store();
    if (GameObject* drag = e.pointerDrag)
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
    s.Load();
}

void EventSystem::Drag(PointerState& s) {
    PointerEventData& e = s.data;
    if (!e.pointerDrag) return;
    if (!e.dragging) {
        Vector2 moved = e.position - e.pressPosition;
        // Compares squares of the distance from the press position, not from the last move. With a
        // threshold of 10, a move of (6, 8) gives 36 + 64 = 100 and just starts the drag.
        if (!e.useDragThreshold || glm::dot(moved, moved) >= pixelDragThreshold * pixelDragThreshold) {
            ExecuteEvents::Execute<IBeginDragHandler>(e.pointerDrag, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
            s.Load();
            // Set after the begin handlers, which therefore still see dragging as false.
            e.dragging = true;
        }
    }
    if (e.dragging && e.pointerDrag) {
        // A drag takes the press: the pressed object (when another) is released without a click.
        if (e.pointerPress && e.pointerPress != e.pointerDrag) {
            ExecuteEvents::Execute<IPointerUpHandler>(e.pointerPress, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
            s.Load();
            // Reached only when the press and drag objects differ. An object that is both stays
            // eligible and can still get a click when released over itself.
            e.eligibleForClick = false;
            e.pointerPress = nullptr;
            e.rawPointerPress = nullptr;
            // Without this, the next Load would bring the released press back.
            s.Store();
        }
        if (e.pointerDrag) ExecuteEvents::Execute<IDragHandler>(e.pointerDrag, [&](IDragHandler& h) { h.OnDrag(e); });
        s.Load();
    }
}

// Casts before Drag so that drag handlers see the hit at the new position. Hover comes last and
// runs during a drag too.
void EventSystem::PointerMove(int pointerId, Vector2 position) {
    PointerState& s = Get(pointerId);
    PointerEventData& e = s.data;
    e.delta = position - e.position;
    e.position = position;
    Cast(s);
    if (e.pressed) Drag(s);
    Hover(s, e.pointerCurrentRaycast.gameObject);
}

void EventSystem::PointerUp(int pointerId, Vector2 position, bool canceled) {
    PointerState& s = Get(pointerId);
    PointerEventData& e = s.data;
    if (position != e.position) {
        // Delivers the remaining distance as a move, so the drag, hover and hit all match the
        // place of the lift.
        PointerMove(pointerId, position);
        s.Load();
    }
    e.delta = Vector2(0.f);
    GameObject* target = e.pointerCurrentRaycast.gameObject;
    // The release goes to the object that took the press, even when the pointer is now over
    // another one.
    if (e.pointerPress) ExecuteEvents::Execute<IPointerUpHandler>(e.pointerPress, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    s.Load();
    // Read again because Load clears the hit when a release handler destroyed its object.
    target = e.pointerCurrentRaycast.gameObject;
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(target);
    if (canceled) {
        // Nothing was chosen: no click, no drop.
    } else if (e.pointerPress && e.pointerPress == clickHandler && e.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(e.pointerPress, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    } else if (e.pointerDrag && e.dragging) {
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(target, [&](IDropHandler& h) { h.OnDrop(e); });
    }
    s.Load();
    // Kept for the click count of the next press, which compares its own target with this one.
    e.lastPress = e.pointerPress;
    e.eligibleForClick = false;
    e.pointerPress = nullptr;
    e.rawPointerPress = nullptr;
    e.pressed = false;
    // The press is cleared and saved before the end-drag handlers run; they see pressed as false
    // but dragging and pointerDrag still set. A canceled pointer gets its end-drag as well.
    s.Store();
    if (e.pointerDrag && e.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(e.pointerDrag, [&](IEndDragHandler& h) { h.OnEndDrag(e); });
    s.Load();
    e.dragging = false;
    e.pointerDrag = nullptr;
    s.Store();
    // A touch leaves when it lifts; the mouse stays where it is.
    if (pointerId >= 0) {
        // A null target sends exit to everything the touch was over, while its state still exists.
        Hover(s, nullptr);
        // Must stay last, since s and e refer into the erased entry.
        pointers_.erase(pointerId);
    }
}

void EventSystem::Scroll(int pointerId, Vector2 position, Vector2 delta) {
    PointerState& s = Get(pointerId);
    PointerEventData& e = s.data;
    e.delta = position - e.position;
    e.position = position;
    e.scrollDelta = delta;
    Cast(s);
    Hover(s, e.pointerCurrentRaycast.gameObject);
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(e.pointerCurrentRaycast.gameObject,
                                                    [&](IScrollHandler& h) { h.OnScroll(e); });
    s.Load();
    // The scroll amount holds only for this event, so later events of the pointer do not carry it.
    e.scrollDelta = Vector2(0.f);
}

} // namespace engine
