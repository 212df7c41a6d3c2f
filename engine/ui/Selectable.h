/*
 * Declares the state, colours and event hooks shared by controls that react to a pointer. Three
 * private flags record what the events reported, and ApplyState derives the tint from them after
 * an event, on enabling and on every update. Derived controls that override a handler or a
 * lifecycle method need to call the base one to keep flags and tint right.
 */
#pragma once
#include <string>

#include "engine/scene/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Graphic;

// Base of the controls: interactable or not (also through canvas groups), tinting its
// target graphic by state (normal, highlighted, pressed, selected, disabled), and
// selected by the event system when pressed.
class Selectable : public UIBehaviour,
                   public IPointerDownHandler, public IPointerUpHandler, public IPointerEnterHandler,
                   public IPointerExitHandler, public ISelectHandler, public IDeselectHandler {
public:
    // Load maps names to these values by position, so a new value here needs its name at the same
    // place in the table there.
    enum class Transition { None, ColorTint };
    // With None, a press no longer selects the control, but it still shows as pressed.
    enum class NavigationMode { None, Automatic };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    void Load(const nlohmann::json& properties) override;
    void OnCloned(const CloneMap& map) override;

    // The control's own flag alone; IsInteractable also takes the canvas groups into account.
    bool interactable() const { return interactable_; }
    void SetInteractable(bool v);
    // Interactable itself and allowed by the canvas groups above.
    bool IsInteractable() const;
    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void SetTargetGraphic(Graphic* g);

    Transition transition = Transition::ColorTint;
    NavigationMode navigation = NavigationMode::Automatic;
    Vector4 normalColor{1.f};
    Vector4 highlightedColor{0.96f, 0.96f, 0.96f, 1.f};
    Vector4 pressedColor{0.78f, 0.78f, 0.78f, 1.f};
    Vector4 selectedColor{0.96f, 0.96f, 0.96f, 1.f};
    Vector4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.f;

    SelectionState currentSelectionState() const;
    void Select();

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnSelect(BaseEventData& e) override;
    void OnDeselect(BaseEventData& e) override;

protected:
    // Updates are requested because a canvas group above can change without any event reaching the
    // control.
    Selectable() { WantUpdate(); }
    Selectable(const Selectable&) = default;
    void Awake() override;
    void OnEnable() override { ApplyState(); }
    void OnDisable() override;
    void Update() override { ApplyState(); }
    void ApplyState();

private:
    bool interactable_ = true;
    // Filled in Awake from targetGraphicPath_ unless it is already set.
    Ref<Graphic> targetGraphic_;
    std::string targetGraphicPath_;
    // The flags are independent of each other; currentSelectionState ranks them.
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool hasSelection_ = false;
};

} // namespace engine
