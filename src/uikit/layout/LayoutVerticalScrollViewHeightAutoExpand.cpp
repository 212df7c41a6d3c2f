/*
 * Fits a scroll view's height to its content within limits. Awake finds the two rectangles and
 * Update compares them each frame; if either is missing, the view keeps its size.
 */
#include "uikit/layout/LayoutVerticalScrollViewHeightAutoExpand.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace KV {

void LayoutVerticalScrollViewHeightAutoExpand::Load(const nlohmann::json& p) {
    MaxHeight = p.value("MaxHeight", MaxHeight);
    MinHeight = p.value("MinHeight", MinHeight);
    PlugHeight = p.value("PlugHeight", PlugHeight);
}

void LayoutVerticalScrollViewHeightAutoExpand::Awake() {
    thisContentRect = rectTransform();
    engine::Transform* viewport = transform().GetChild(0);
    ContentRect = viewport ? dynamic_cast<engine::RectTransform*>(viewport->GetChild(0)) : nullptr;
}

void LayoutVerticalScrollViewHeightAutoExpand::Update() {
    auto* self = thisContentRect.get();
    auto* content = ContentRect.get();
    if (!self || !content) return;
    // With limits 100 and 400 and PlugHeight 20, content of 50 gives 100, 200 gives 220 and 500
    // gives 400. The outer min makes MaxHeight win if the limits cross.
    float height = std::min(static_cast<float>(MaxHeight),
                            std::max(static_cast<float>(MinHeight), content->sizeDelta().y + static_cast<float>(PlugHeight)));
    if (self->sizeDelta().y != height) self->SetSizeDelta({self->sizeDelta().x, height});
}

} // namespace KV
