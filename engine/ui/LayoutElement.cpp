/*
 * Loads hand-set layout sizes from JSON and asks for a new layout when the element is enabled,
 * disabled or given new sizes through its setters.
 */
#include "engine/ui/LayoutElement.h"

#include <nlohmann/json.hpp>

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// A key missing from the JSON keeps the member's present value.
void LayoutElement::Load(const nlohmann::json& p) {
    ignoreLayout_ = p.value("ignoreLayout", ignoreLayout_);
    minWidth_ = p.value("minWidth", minWidth_);
    minHeight_ = p.value("minHeight", minHeight_);
    preferredWidth_ = p.value("preferredWidth", preferredWidth_);
    preferredHeight_ = p.value("preferredHeight", preferredHeight_);
    flexibleWidth_ = p.value("flexibleWidth", flexibleWidth_);
    flexibleHeight_ = p.value("flexibleHeight", flexibleHeight_);
    layoutPriority_ = p.value("layoutPriority", layoutPriority_);
}

void LayoutElement::OnEnable() {
    WatchLayoutSettings(true);
    LayoutSettingsChanged();
    SetDirty();
}

void LayoutElement::OnDisable() {
    WatchLayoutSettings(false);
    // The rebuild is needed here too, as the layout was made with this element's sizes.
    SetDirty();
}

void LayoutElement::SetDirty() {
    if (auto* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

} // namespace engine
