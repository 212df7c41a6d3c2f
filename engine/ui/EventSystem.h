#pragma once
#include <map>
#include <vector>

#include "engine/input/UiHitTest.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventData.h"

namespace engine {

class GameObject;

// Turns pointer input into UI events: the input layer (or a test) reports presses,
// moves, releases and scrolls of each pointer; the event system casts the UI ray at the
// pointer and sends enter/exit, down/up/click, the drag events (after the pointer moved
// past the drag threshold) and scroll to the nearest handlers up the hierarchy. It also
// keeps the selected object and sends it update-selected every frame. It is the input
// layer's UI hit test from the moment it is made, so a press on the UI is not also
// taken as one on the world below it.
class EventSystem final : public UiHitTest {
public:
    static EventSystem& Instance();
    static void Reset();
    ~EventSystem() override { UiHitTest::ClearCurrent(this); }

    // Pointer input. `pointerId` -1 is the mouse; touches use 0 and up.
    void PointerDown(int pointerId, Vector2 position,
                     PointerEventData::InputButton button = PointerEventData::InputButton::Left);
    void PointerMove(int pointerId, Vector2 position);
    // A lift; a canceled touch (taken away, not lifted) is released without a click or
    // a drop.
    void PointerUp(int pointerId, Vector2 position, bool canceled = false);
    void Scroll(int pointerId, Vector2 position, Vector2 delta);

    // Every frame: the touches of the input layer become pointer events (each finger
    // its own pointer), then update-selected goes to the selected object.
    void Update();
    // Feeds this frame's touches of the input layer (Update calls it when sendInput).
    void ProcessInput();
    bool sendInput = true;

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* go);
    bool alreadySelecting() const { return selecting_; }

    // Every UI hit at the point, topmost first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPosition) const;
    // The names of the hits, topmost first.
    std::vector<std::string> RaycastNames(Vector2 screenPosition) const;
    // True when the pointer is over a UI object (any pointer when -2).
    bool IsPointerOverGameObject(int pointerId = -1) const override;
    bool RaycastAny(const Vector2& screenPosition) const override { return IsPointerOverUI(screenPosition); }
    // True when the UI ray cast hits something at the point.
    bool IsPointerOverUI(Vector2 screenPosition) const { return !RaycastAll(screenPosition).empty(); }

    const PointerEventData* Pointer(int pointerId) const;
    // Pixels the pointer must move before a press becomes a drag.
    float pixelDragThreshold = 10.f;

private:
    EventSystem() = default;
    // The event data and, beside it, references that know when its objects are gone.
    struct PointerState {
        PointerEventData data;
        Ref<GameObject> enter, press, rawPress, lastPress, drag;
        std::vector<Ref<GameObject>> hovered;
        void Load();   // drops destroyed objects from the data
        void Store();  // remembers the data's objects
    };
    PointerState& Get(int pointerId);
    void Hover(PointerState& s, GameObject* target);
    void Drag(PointerState& s);
    void Cast(PointerState& s);

    std::map<int, PointerState> pointers_;
    Ref<GameObject> selected_;
    bool selecting_ = false;
};

} // namespace engine
