#pragma once
#include "engine/scene/Component.h"

namespace engine {

class RectTransform;
class Canvas;

// Base of the UI components: access to the element's rectangle and notices of the
// rectangle's size changes.
class UIBehaviour : public Component {
public:
    // Null when the object has no rectangle transform.
    RectTransform* rectTransform() const;
    // The nearest canvas on this object or above.
    Canvas* canvas() const;
    bool IsActive() const { return isActiveAndEnabled(); }

    // Called when the element's rectangle changed size (while active and enabled).
    virtual void OnRectTransformDimensionsChange() {}

protected:
    UIBehaviour() = default;
    UIBehaviour(const UIBehaviour&) = default;
};

} // namespace engine
