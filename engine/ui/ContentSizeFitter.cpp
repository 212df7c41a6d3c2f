/*
 * Writes a rectangle's size from its own layout sizes, one axis at a time, and marks the rectangle
 * for another layout rebuild when the component is enabled or disabled.
 */
#include "engine/ui/ContentSizeFitter.h"

#include <nlohmann/json.hpp>

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiJson.h"

namespace engine {

void ContentSizeFitter::Load(const nlohmann::json& p) {
    static const std::string_view modes[] = {"Unconstrained", "MinSize", "PreferredSize"};
    horizontalFit = uijson::Enum(p, "horizontalFit", horizontalFit, modes);
    verticalFit = uijson::Enum(p, "verticalFit", verticalFit, modes);
}

void ContentSizeFitter::OnEnable() {
    WatchLayoutSettings(true);
    // The result is dropped: the call is made only for its comparison with seen_, since SetDirty
    // follows whatever it answers.
    LayoutSettingsChanged();
    SetDirty();
}

void ContentSizeFitter::OnDisable() {
    WatchLayoutSettings(false);
    SetDirty();
}

void ContentSizeFitter::SetDirty() {
    if (auto* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

// Axis 0 reads horizontalFit, any other value verticalFit. An Unconstrained axis returns before
// the rectangle is touched, so its size stays as it was.
void ContentSizeFitter::Fit(int axis) {
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    auto* rt = rectTransform();
    if (mode == FitMode::Unconstrained || !rt) return;
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis) : LayoutUtility::GetPreferredSize(*rt, axis);
    rt->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

} // namespace engine
