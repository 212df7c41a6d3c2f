/*
 * Computes a row's width from child lists gathered once in Awake, so children added later are not
 * counted until it wakes again. Update runs Execute on the outermost filter, which runs the nested
 * ones first because their widths feed its own sum.
 */
#include "uikit/layout/LayoutHorizontalElementFilter.h"

#include "engine/ui/LayoutGroup.h"

namespace KV {

void LayoutHorizontalElementFilter::Awake() {
    rtf = rectTransform();
    childGOs.clear();
    childsRTs.clear();
    vChildrenFilters.clear();
    for (int i = 0; i < transform().childCount(); ++i) {
        engine::Transform* child = transform().GetChild(i);
        childGOs.emplace_back(&child->gameObject());
        // A child without a RectTransform still gets an entry, keeping both lists on the same
        // index.
        childsRTs.emplace_back(dynamic_cast<engine::RectTransform*>(child));
        if (auto* nested = child->gameObject().GetComponent<LayoutHorizontalElementFilter>()) {
            nested->isHorizontalElementFilterChildren = true;
            vChildrenFilters.emplace_back(nested);
        }
    }
    if (auto* group = GetComponent<engine::HorizontalLayoutGroup>()) {
        left = group->padding.left;
        right = group->padding.right;
        space = group->spacing;
    }
    Execute();
}

void LayoutHorizontalElementFilter::Update() {
    if (!isHorizontalElementFilterChildren) Execute();
}

void LayoutHorizontalElementFilter::Execute() {
    if (childGOs.empty()) {
        SetEnabled(false);
        return;
    }
    for (auto& ref : vChildrenFilters) {
        if (auto* nested = ref.get()) {
            nested->isHorizontalElementFilterChildren = true;
            nested->Execute();
        }
    }
    int active = 0;
    int width = 0;
    for (std::size_t i = 0; i < childGOs.size(); ++i) {
        auto* go = childGOs[i].get();
        auto* rt = childsRTs[i].get();
        if (!go || !rt || !go->activeSelf()) continue;
        ++active;
        width += static_cast<int>(rt->sizeDelta().x);
    }
    // A child that changes width while the active count stays the same does not cause a resize.
    if (active == enableChildren) return;
    auto* self = rtf.get();
    if (!self) return;
    // Widths 100 and 50 with margins of 10 each and spacing 5.5 give 150 + 20 + 5 = 175, as the
    // cast drops the fraction.
    width += right + left + static_cast<int>(static_cast<float>(active - 1) * space);
    self->SetSizeDelta({static_cast<float>(width), self->sizeDelta().y});
    enableChildren = active;
}

} // namespace KV
