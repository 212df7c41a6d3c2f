/*
 * Finds the rectangle and canvas afresh on each call, the canvas by searching up the parents, and
 * passes requests to watch layout settings to the shared UiSystem.
 */
#include "engine/ui/UIBehaviour.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

RectTransform* UIBehaviour::rectTransform() const { return RectTransform::Of(&transform()); }

Canvas* UIBehaviour::canvas() const { return gameObject().GetComponentInParent<Canvas>(true); }

void UIBehaviour::WatchLayoutSettings(bool on) {
    if (on)
        UiSystem::Instance().Watch(*this);
    else
        UiSystem::Instance().Unwatch(*this);
}

} // namespace engine
