/*
 * Passes its own height plus an offset up to the parent rectangle; a parent that is not a
 * RectTransform is left alone.
 */
#include "uikit/layout/SelfContentSizeFitter.h"

#include <nlohmann/json.hpp>

#include "engine/ui/RectTransform.h"

namespace KV {

void SelfContentSizeFitter::Load(const nlohmann::json& p) {
    ContentSizeFitter::Load(p);
    m_offset = p.value("offset", m_offset);
}

void SelfContentSizeFitter::OnRectTransformDimensionsChange() {
    if (resizing_) return;
    auto* self = rectTransform();
    auto* parent = self ? dynamic_cast<engine::RectTransform*>(self->parent()) : nullptr;
    if (!parent) return;
    resizing_ = true;
    // A height of 80 with an offset of 12 makes the parent 92 high.
    parent->SetSizeDelta({parent->sizeDelta().x, self->sizeDelta().y + static_cast<float>(m_offset)});
    resizing_ = false;
}

} // namespace KV
