/*
 * Turns the pointer events of one object into callback lists for guide steps, and a held pointer
 * into a press. Down zeroes a timer, Update counts it up to PressPoint, and up reads it to tell a
 * long press from a short one.
 */
#include "tutorial/GuideTriggerListener.h"

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

namespace KV {

// A copy takes over only PressPoint: callback lists, timer and held flag start fresh, so a cloned
// object calls none of the original's subscribers.
GuideTriggerListener::GuideTriggerListener(const GuideTriggerListener& other)
    : engine::UIBehaviour(other), PressPoint(other.PressPoint) {
    WantUpdate();
}

GuideTriggerListener* GuideTriggerListener::GetListener(engine::GameObject* target) {
    if (!target) return nullptr;
    if (!target->GetComponent<engine::Image>()) return target->GetOrAddComponent<GOEventTriggerListener>();
    return target->GetOrAddComponent<UIEventTriggerListener>();
}

void GuideTriggerListener::RemoveListener(engine::GameObject* target) {
    if (!target) return;
    GuideTriggerListener* listener = nullptr;
    // Looks only for the kind that fits the target now, and adds nothing when there is none.
    if (!target->GetComponent<engine::Image>()) listener = target->GetComponent<GOEventTriggerListener>();
    else listener = target->GetComponent<UIEventTriggerListener>();
    if (listener) engine::Object::Destroy(listener);
}

void GuideTriggerListener::Relay(const VoidDelegate& list) {
    if (enabled() && IsAlive()) list.Invoke(&gameObject());
}

void GuideTriggerListener::OnPointerEnter(engine::PointerEventData&) { Relay(onEnter); }
void GuideTriggerListener::OnPointerExit(engine::PointerEventData&) { Relay(onExit); }
void GuideTriggerListener::OnPointerClick(engine::PointerEventData&) { Relay(onClick); }
void GuideTriggerListener::OnDrag(engine::PointerEventData&) { Relay(onDrag); }

void GuideTriggerListener::OnPointerDown(engine::PointerEventData&) {
    if (!enabled()) return;
    Relay(onDown);
    pressTimer = 0.f;
    isPointerSustain = true;
}

void GuideTriggerListener::OnPointerUp(engine::PointerEventData&) {
    if (!enabled()) return;
    Relay(onUp);
    // The timer stays as Update left it until the next down, so it still tells here whether
    // onPress was reached.
    if (pressTimer >= PressPoint) Relay(onPressUp);
    isPointerSustain = false;
}

// With PressPoint 0.5 and frames of 0.2 s the timer reads 0.2, 0.4, 0.6: onPress comes on the
// third frame, and the first test then stops the count until a new down.
void GuideTriggerListener::Update() {
    if (!isPointerSustain || pressTimer >= PressPoint) return;
    pressTimer += engine::Time::deltaTime();
    if (pressTimer >= PressPoint) Relay(onPress);
}

void RegisterGuideListenerComponents() {
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<UIEventTriggerListener>("UIEventTriggerListener");
    r.Register<GOEventTriggerListener>("GOEventTriggerListener");
}

} // namespace KV
