#pragma once
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIBehaviour.h"
#include "uikit/trigger/UIHandler.h"

namespace engine {
class GameObject;
}

namespace KV {

// The relay a guide step puts on its target: it hands each pointer, drag and
// selection event of the object to the callback list of the same name (called with
// the object), and tells a held press: a pointer held for `PressPoint` seconds of
// game time raises onPress once, and its release then raises onPressUp after onUp.
// A disabled listener relays nothing. Two kinds exist: one for UI objects (the
// target has an image) and one for scene objects.
class GuideTriggerListener : public engine::UIBehaviour,
                             public engine::IPointerEnterHandler,
                             public engine::IPointerExitHandler,
                             public engine::IPointerDownHandler,
                             public engine::IPointerUpHandler,
                             public engine::IPointerClickHandler,
                             public engine::IDragHandler {
public:
    using VoidDelegate = UIHandler<engine::GameObject*>;
    static constexpr float DefaultPressPoint = 0.5f;

    VoidDelegate onEnter, onExit, onDown, onUp, onClick, onInitializePotentialDrag, onBeginDrag, onDrag, onEndDrag,
        onDrop, onScroll, onUpdateSelected, onSelect, onDeselect, onMove, onSubmit, onCancel, onPress, onPressUp;

    bool isPointerSustain = false;
    float PressPoint = DefaultPressPoint;
    float pressTimer = 0.f;

    // The target's listener, added when missing: the UI kind when the target has an
    // image, the scene-object kind otherwise. Null for a null target.
    static GuideTriggerListener* GetListener(engine::GameObject* target);
    // Destroys the target's listener of the kind GetListener would pick, if any.
    static void RemoveListener(engine::GameObject* target);

    // The pointer events (the UI event system calls them; scene input calls them for
    // objects with a collider).
    void OnPointerEnter(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnPointerClick(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;

protected:
    GuideTriggerListener() { WantUpdate(); }
    GuideTriggerListener(const GuideTriggerListener& other);
    // Counts a held pointer towards a press.
    void Update() override;
    // Raises a list unless the listener is switched off.
    void Relay(const VoidDelegate& list);
};

// The listener of a UI object: also relays the drag, drop, scroll and selection events
// of the UI toolkit.
class UIEventTriggerListener : public engine::ComponentOf<UIEventTriggerListener, GuideTriggerListener>,
                               public engine::IInitializePotentialDragHandler,
                               public engine::IBeginDragHandler,
                               public engine::IEndDragHandler,
                               public engine::IDropHandler,
                               public engine::IScrollHandler,
                               public engine::IUpdateSelectedHandler,
                               public engine::ISelectHandler,
                               public engine::IDeselectHandler,
                               public engine::IMoveHandler,
                               public engine::ISubmitHandler,
                               public engine::ICancelHandler {
public:
    UIEventTriggerListener() = default;
    UIEventTriggerListener(const UIEventTriggerListener&) = default;

    void OnInitializePotentialDrag(engine::PointerEventData&) override { Relay(onInitializePotentialDrag); }
    void OnBeginDrag(engine::PointerEventData&) override { Relay(onBeginDrag); }
    void OnEndDrag(engine::PointerEventData&) override { Relay(onEndDrag); }
    void OnDrop(engine::PointerEventData&) override { Relay(onDrop); }
    void OnScroll(engine::PointerEventData&) override { Relay(onScroll); }
    void OnUpdateSelected(engine::BaseEventData&) override { Relay(onUpdateSelected); }
    void OnSelect(engine::BaseEventData&) override { Relay(onSelect); }
    void OnDeselect(engine::BaseEventData&) override { Relay(onDeselect); }
    void OnMove(engine::BaseEventData&) override { Relay(onMove); }
    void OnSubmit(engine::BaseEventData&) override { Relay(onSubmit); }
    void OnCancel(engine::BaseEventData&) override { Relay(onCancel); }
};

// The listener of a scene object with a collider: down, up, click (a release over the
// object it went down on), enter, exit and each frame of a drag.
class GOEventTriggerListener : public engine::ComponentOf<GOEventTriggerListener, GuideTriggerListener> {
public:
    GOEventTriggerListener() = default;
    GOEventTriggerListener(const GOEventTriggerListener&) = default;
};

// Registers the two listener kinds with the component registry.
void RegisterGuideListenerComponents();

} // namespace KV
