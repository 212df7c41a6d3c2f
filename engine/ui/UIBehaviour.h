#pragma once
#include "engine/scene/Component.h"

namespace engine {

class RectTransform;
class Canvas;
class ILayoutElement;
class ILayoutController;
class ILayoutIgnorer;

// Base of the UI components: access to the element's rectangle and notices of the
// rectangle's size changes. The layout finds its interfaces on an object through the
// As* answers, without a cast test.
class UIBehaviour : public Component {
public:
    // The component as a UI behaviour, or null when it is none.
    static UIBehaviour* Of(Component* c) { return c && c->Is(ComponentKind::UiBehaviour) ? static_cast<UIBehaviour*>(c) : nullptr; }

    // Null when the object has no rectangle transform.
    RectTransform* rectTransform() const;
    // The nearest canvas on this object or above.
    Canvas* canvas() const;
    bool IsActive() const { return isActiveAndEnabled(); }

    // Called when the element's rectangle changed size (while active and enabled).
    virtual void OnRectTransformDimensionsChange() {}

    // The layout interfaces this component offers (null for those it does not).
    virtual ILayoutElement* AsLayoutElement() { return nullptr; }
    virtual ILayoutController* AsLayoutController() { return nullptr; }
    virtual ILayoutIgnorer* AsLayoutIgnorer() { return nullptr; }
    // A layout group places its children: a change in a child lays out the group.
    virtual bool IsLayoutGroup() const { return false; }
    // Layout components whose settings are plain fields answer whether they changed
    // since they were last asked; the UI asks those it watches once a frame and lays
    // out again the ones that did.
    virtual bool LayoutSettingsChanged() { return false; }

protected:
    UIBehaviour() { AddKind(ComponentKind::UiBehaviour); }
    // A copy is not watched until it is enabled.
    UIBehaviour(const UIBehaviour& other) : Component(other) {}

    // Has the UI watch this component's layout settings (from OnEnable, until OnDisable).
    void WatchLayoutSettings(bool on);
    // Keeps `now` in `seen` and answers whether it differed.
    template <typename T>
    static bool Changed(T& seen, const T& now) {
        bool changed = !(seen == now);
        seen = now;
        return changed;
    }

private:
    friend class UiSystem;
    int watchSlot_ = -1;
};

} // namespace engine
