/*
 * Measures a press in two ways. Update sums frame times while the pointer is down and raises
 * press-in and pressing; release takes the difference of two clock readings for press-up. EndPress
 * resets the state both share, whether the press ends by release, disabling or clearing.
 */
#include "uikit/trigger/UIPressTrigger.h"

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"

namespace KV {

UIPressTrigger::UIPressTrigger(const UIPressTrigger& other)
    : ComponentOf(other), PressLimit(other.PressLimit), OldLimit(other.OldLimit) {
    // The default constructor does not run for a copy, so the copy must ask for updates itself.
    WantUpdate();
}

void UIPressTrigger::Load(const nlohmann::json& p) {
    UIBaseTrigger::Load(p);
    PressLimit = p.value("PressLimit", PressLimit);
}

// Just one earlier threshold is kept: from 0.3, setting 0.5 and then 1.0 leaves 0.5 in OldLimit.
void UIPressTrigger::SetPressLimit(float pressLimit) {
    OldLimit = PressLimit;
    PressLimit = pressLimit;
}

void UIPressTrigger::OnPointerDown(engine::PointerEventData& e) {
    Downtime = engine::Time::time();
    UIBaseTrigger::OnPointerDown(e);
    // Update has no event of its own, so it hands out this copy, taken at the press.
    PressEven = e;
    IsPointerDown = true;
}

void UIPressTrigger::OnPointerUp(engine::PointerEventData& e) {
    Uptime = engine::Time::time();
    UIBaseTrigger::OnPointerUp(e);
    PressDuration = Uptime - Downtime;
    if (PressLimit < PressDuration) {
        onPressUp.Invoke(go(), PressDuration);
        onEvenPressUp.Invoke(go(), PressDuration, e);
    }
    EndPress();
}

// The comparison is strict: with a 0.3 s limit and frames of 0.125 s, the third frame raises
// press-in with 0.375 and the fourth pressing with 0.5.
void UIPressTrigger::Update() {
    if (!IsPointerDown) return;
    PressingTime += engine::Time::deltaTime();
    if (!(PressLimit < PressingTime)) return;
    if (!IsPressIn) {
        IsPressIn = true;
        onPressIn.Invoke(go(), PressingTime);
        onEvenPressIn.Invoke(go(), PressingTime, PressEven);
    } else {
        onPressing.Invoke(go(), PressingTime);
        onEvenPressing.Invoke(go(), PressingTime, PressEven);
    }
}

void UIPressTrigger::OnDisable() {
    // Without this reset, a held press would go on counting once the object is enabled again.
    if (!IsPointerDown) return;
    Uptime = engine::Time::time();
    EndPress();
}

void UIPressTrigger::EndPress() {
    PressingTime = 0.f;
    PressDuration = 0.f;
    IsPointerDown = false;
    IsPressIn = false;
}

void UIPressTrigger::ClearAllEvents() {
    UIBaseTrigger::ClearAllEvents();
    for (VoidPressDelegate* d : {&onPressIn, &onPressing, &onPressUp}) d->Clear();
    for (EventPressDelegate* d : {&onEvenPressIn, &onEvenPressing, &onEvenPressUp}) d->Clear();
    // The held time goes too, so that the next press waits the whole threshold again.
    EndPress();
}

} // namespace KV
