/*
 * Keeps an on/off state and shows it by fading a graphic. Clicks and submits go through
 * InternalToggle to Set, which applies the group's rule, stores the value, has the group turn the
 * others off, and then tells the listeners. Paths read by Load become references in Awake, and the
 * toggle is a member of its group only while enabled.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiJson.h"

namespace engine {

// A missing key keeps the current value. The paths are only stored here, and no listener hears of
// the initial state.
void Toggle::Load(const nlohmann::json& p) {
    Selectable::Load(p);
    isOn_ = p.value("isOn", isOn_);
    groupPath_ = p.value("group", groupPath_);
    graphicPath_ = p.value("graphic", graphicPath_);
}

void Toggle::OnCloned(const CloneMap& map) {
    Selectable::OnCloned(map);
    map.Remap(group_);
    map.Remap(graphic_);
}

void Toggle::Awake() {
    Selectable::Awake();
    // A path is looked up only while its reference is empty, so one assigned earlier wins.
    if (graphic_.IsEmpty() && !graphicPath_.empty()) {
        if (Transform* t = uijson::Resolve(transform(), graphicPath_)) graphic_ = t->gameObject().GetComponent<Graphic>();
    }
    if (group_.IsEmpty() && !groupPath_.empty()) {
        if (Transform* t = uijson::Resolve(transform(), groupPath_)) group_ = t->gameObject().GetComponent<ToggleGroup>();
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (auto* g = group_.get()) {
        g->RegisterToggle(this);
        // Registered first, then the other toggles go off without their listeners being called, as
        // enabling is not a user's choice.
        if (isOn_) g->NotifyToggleOn(this, false);
    }
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (auto* g = group_.get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (auto* old = group_.get()) old->UnregisterToggle(this);
    group_ = group;
    // A disabled toggle only remembers the group; OnEnable registers it later.
    if (group && isActiveAndEnabled()) {
        group->RegisterToggle(this);
        if (isOn_) group->NotifyToggleOn(this);
    }
}

void Toggle::SetGraphic(Graphic* g) {
    graphic_ = g;
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (auto* g = graphic_.get()) g->CrossFadeAlpha(isOn_ ? 1.f : 0.f);
}

void Toggle::Set(bool value, bool notify) {
    // Setting the current value again fades nothing and calls no listener.
    if (isOn_ == value) return;
    ToggleGroup* g = group_.get();
    // The last toggle on in a group that needs one stays on.
    if (!value && g && isActiveAndEnabled() && !g->allowSwitchOff && g->AnyTogglesOn() && g->ActiveToggles().size() == 1 &&
        g->ActiveToggles().front() == this)
        return;
    // Stored before anyone is told, so listeners read the new state. Turning B on while A is on
    // calls A's listeners with false, then B's with true.
    isOn_ = value;
    if (g && value && isActiveAndEnabled()) g->NotifyToggleOn(this, true);
    ShowGraphic();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::InternalToggle() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) { InternalToggle(); }

} // namespace engine
