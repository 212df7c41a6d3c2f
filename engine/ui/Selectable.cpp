/*
 * Keeps the pointer and selection state of a control and turns it into a tint on its target
 * graphic. The event handlers set or clear one flag and call ApplyState, which asks
 * currentSelectionState for the winning state and fades the graphic to that state's colour.
 * Selection itself belongs to the EventSystem: Select asks for it, and hasSelection_ changes in
 * OnSelect and OnDeselect.
 */
#include "engine/ui/Selectable.h"

#include <nlohmann/json.hpp>

#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiJson.h"

namespace engine {

// The two name tables follow the order of their enums. Missing keys keep the current values.
void Selectable::Load(const nlohmann::json& p) {
    static const std::string_view transitions[] = {"None", "ColorTint"};
    static const std::string_view navs[] = {"None", "Automatic"};
    interactable_ = p.value("interactable", interactable_);
    transition = uijson::Enum(p, "transition", transition, transitions);
    navigation = uijson::Enum(p, "navigation", navigation, navs);
    normalColor = json::Get(p, "normalColor", normalColor, json::ToColor);
    highlightedColor = json::Get(p, "highlightedColor", highlightedColor, json::ToColor);
    pressedColor = json::Get(p, "pressedColor", pressedColor, json::ToColor);
    selectedColor = json::Get(p, "selectedColor", selectedColor, json::ToColor);
    disabledColor = json::Get(p, "disabledColor", disabledColor, json::ToColor);
    colorMultiplier = p.value("colorMultiplier", colorMultiplier);
    targetGraphicPath_ = p.value("targetGraphic", targetGraphicPath_);
}

void Selectable::OnCloned(const CloneMap& map) { map.Remap(targetGraphic_); }

// A target that is already set, by code or by cloning, is kept. If a path is given but does not
// resolve, the target stays empty; the control's own Graphic is used only when there is no path.
void Selectable::Awake() {
    if (!targetGraphic_.IsEmpty()) return;
    if (!targetGraphicPath_.empty()) {
        if (Transform* t = uijson::Resolve(transform(), targetGraphicPath_)) targetGraphic_ = t->gameObject().GetComponent<Graphic>();
    } else {
        targetGraphic_ = GetComponent<Graphic>();
    }
}

// A control that is switched off gives up the selection, if it holds it, before the new tint is
// applied.
void Selectable::SetInteractable(bool v) {
    interactable_ = v;
    if (!v && EventSystem::Instance().currentSelectedGameObject() == &gameObject())
        EventSystem::Instance().SetSelectedGameObject(nullptr);
    ApplyState();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::GroupsAllowInteraction(gameObject()); }

void Selectable::SetTargetGraphic(Graphic* g) {
    targetGraphic_ = g;
    ApplyState();
}

// Several flags can be true at once, so the order of the tests is the priority: a selected control
// under the pointer shows Selected, and one held down shows Pressed.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::ApplyState() {
    Graphic* g = targetGraphic_.get();
    if (!g || transition != Transition::ColorTint) return;
    Vector4 c = normalColor;
    switch (currentSelectionState()) {
        case SelectionState::Normal: c = normalColor; break;
        case SelectionState::Highlighted: c = highlightedColor; break;
        case SelectionState::Pressed: c = pressedColor; break;
        case SelectionState::Selected: c = selectedColor; break;
        case SelectionState::Disabled: c = disabledColor; break;
    }
    // The multiplier scales alpha too: white with 0.5 becomes 0.5 in all four channels.
    g->CrossFadeColor(c * colorMultiplier);
}

// Does nothing while the EventSystem is in the middle of a selection change, which avoids nesting
// one change in another.
void Selectable::Select() {
    if (EventSystem::Instance().alreadySelecting()) return;
    EventSystem::Instance().SetSelectedGameObject(&gameObject());
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    if (IsInteractable() && navigation != NavigationMode::None) Select();
    // Set even when the control is not interactable; Disabled outranks it until that changes.
    pointerDown_ = true;
    ApplyState();
}

void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    pointerDown_ = false;
    ApplyState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    ApplyState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    ApplyState();
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
    ApplyState();
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
    ApplyState();
}

// Clears all three flags, so a control enabled again does not come back looking pressed or
// hovered.
void Selectable::OnDisable() {
    pointerDown_ = pointerInside_ = hasSelection_ = false;
    ApplyState();
}

} // namespace engine
