/*
 * Gathers the children a layout places, stores the sizes reported for them and turns offsets from
 * the top left into anchored positions. The horizontal input pass rebuilds the child list, so it
 * must run before anything reads that list, the vertical pass included. Totals are indexed by
 * axis: 0 is x, 1 is y.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiJson.h"

namespace engine {

void LayoutGroup::Load(const nlohmann::json& p) {
    padding = uijson::Padding(p, "padding", padding);
    childAlignment = uijson::Anchor(p, "childAlignment", childAlignment);
}

void LayoutGroup::OnEnable() {
    WatchLayoutSettings(true);
    // The result can be dropped, as SetDirty follows either way.
    LayoutSettingsChanged();
    SetDirty();
}

void LayoutGroup::OnDisable() {
    WatchLayoutSettings(false);
    SetDirty();
}

void LayoutGroup::SetDirty() {
    if (auto* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

void LayoutGroup::CollectChildren() {
    rectChildren_.clear();
    Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) {
        auto* rt = RectTransform::Of(t.GetChild(i));
        if (!rt || !rt->gameObject().activeInHierarchy()) continue;
        bool ignored = false;
        const GameObject& go = rt->gameObject();
        for (std::size_t k = 0; k < go.ComponentCount() && !ignored; ++k) {
            UIBehaviour* b = UIBehaviour::Of(go.ComponentAt(k));
            ILayoutIgnorer* ig = b ? b->AsLayoutIgnorer() : nullptr;
            // An ignorer counts only while active and enabled; the first that asks to be ignored
            // ends the scan.
            ignored = ig && b->isActiveAndEnabled() && ig->ignoreLayout();
        }
        if (!ignored) rectChildren_.push_back(rt);
    }
}

void LayoutGroup::CalculateLayoutInputHorizontal() { CollectChildren(); }

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

Vector2 LayoutGroup::RectSize() const {
    auto* rt = rectTransform();
    return rt ? rt->rect().size() : Vector2(0.f);
}

float LayoutGroup::GetStartOffset(int axis, float required) const {
    float available = RectSize()[axis] - static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    // Width 200, padding 10 on both sides and 100 required leave a surplus of 80, so a centred
    // group starts at 10 + 40 = 50. When the content is too large the surplus is negative, and a
    // centred group starts before the padding.
    float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(childAlignment, axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    if (child.anchorMin() != Vector2(0.f, 1.f) || child.anchorMax() != Vector2(0.f, 1.f))
        child.SetAnchors({0.f, 1.f}, {0.f, 1.f});
    Vector2 sd = child.sizeDelta();
    if (size >= 0.f) {
        sd[axis] = size;
        child.SetSizeDelta(sd);
    } else {
        size = sd[axis];
    }
    Vector2 ap = child.anchoredPosition();
    // y points up from the top anchor, so vertical offsets are negated: pos 10, size 40 and pivot
    // 0.5 give -10 - 20 = -30.
    ap[axis] = axis == 0 ? pos + size * child.pivot().x : -pos - size * (1.f - child.pivot().y);
    child.SetAnchoredPosition(ap);
}

} // namespace engine
