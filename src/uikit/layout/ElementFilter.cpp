/*
 * Copies the first child's sizeDelta onto its own rectangle, writing only on a difference; a
 * missing rectangle on either side stops it.
 */
#include "uikit/layout/ElementFilter.h"

namespace KV {

void ElementFilter::Awake() {
    thisRectTransform = rectTransform();
    subRectTransform = dynamic_cast<engine::RectTransform*>(transform().GetChild(0));
}

void ElementFilter::Update() {
    auto* self = thisRectTransform.get();
    auto* child = subRectTransform.get();
    if (self && child && self->sizeDelta() != child->sizeDelta()) self->SetSizeDelta(child->sizeDelta());
}

} // namespace KV
