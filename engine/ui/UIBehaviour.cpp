#include "engine/ui/UIBehaviour.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* UIBehaviour::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

Canvas* UIBehaviour::canvas() const { return gameObject().GetComponentInParent<Canvas>(true); }

} // namespace engine
