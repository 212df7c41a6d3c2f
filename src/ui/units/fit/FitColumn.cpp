/*
 * Measures a column depth first, so nested layout groups are resized before their heights are
 * added to the column around them.
 */
#include "ui/units/fit/FitColumn.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace KV {

float FitColumn::Fit(engine::GameObject& column) {
    auto* rect = dynamic_cast<engine::RectTransform*>(&column.transform());
    // An object without a rect transform adds no height, but as a shown child it still counts for
    // spacing.
    if (!rect) return 0.f;
    auto* group = column.GetComponent<engine::VerticalLayoutGroup>();
    if (!group) return rect->sizeDelta().y;
    float height = static_cast<float>(group->padding.top + group->padding.bottom);
    int shown = 0;
    for (int i = 0; i < column.transform().childCount(); ++i) {
        engine::GameObject& child = column.transform().GetChild(i)->gameObject();
        if (!child.activeSelf()) continue;
        height += Fit(child);
        ++shown;
    }
    // Three shown children with spacing 10 add 20; one or none adds nothing.
    if (shown > 1) height += group->spacing * static_cast<float>(shown - 1);
    rect->SetSizeDelta({rect->sizeDelta().x, height});
    return height;
}

} // namespace KV
