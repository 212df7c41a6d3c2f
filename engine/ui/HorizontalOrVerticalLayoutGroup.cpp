/*
 * Measures and places children in a line, with the same code for rows and columns. On the stacking
 * axis sizes add up; on the other axis the largest child decides and each one is aligned by
 * itself. Measuring passes the totals to the base class, and placing shares out the real size by
 * the stored totals, so an axis must be measured before it is placed.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::Load(const nlohmann::json& p) {
    LayoutGroup::Load(p);
    spacing = p.value("spacing", spacing);
    childForceExpandWidth = p.value("childForceExpandWidth", childForceExpandWidth);
    childForceExpandHeight = p.value("childForceExpandHeight", childForceExpandHeight);
    childControlWidth = p.value("childControlWidth", childControlWidth);
    childControlHeight = p.value("childControlHeight", childControlHeight);
}

void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& child, int axis, bool control, bool expand, float& min,
                                                 float& pref, float& flex) const {
    // A child whose size is not controlled counts with its current size as both minimum and
    // preferred, so it can neither shrink nor grow.
    if (control) {
        min = LayoutUtility::GetMinSize(child, axis);
        pref = LayoutUtility::GetPreferredSize(child, axis);
        flex = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        min = pref = child.sizeDelta()[axis];
        flex = 0.f;
    }
    // Forced expansion gives a child a flexible weight of at least 1; a larger weight of its own
    // is kept.
    if (expand) flex = std::max(flex, 1.f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float combinedPadding = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding, totalPref = combinedPadding, totalFlex = 0.f;
    // True when the axis is not the stacking one: axis 1 of a row or axis 0 of a column.
    bool alongOther = isVertical ^ (axis == 1);
    for (std::size_t i = 0; i < rectChildren_.size(); ++i) {
        float min, pref, flex;
        ChildSizes(*rectChildren_[i], axis, control, expand, min, pref, flex);
        if (alongOther) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPref = std::max(pref + combinedPadding, totalPref);
            totalFlex = std::max(flex, totalFlex);
        } else {
            totalMin += min + spacing;
            totalPref += pref + spacing;
            totalFlex += flex;
        }
    }
    // The loop added a spacing after the last child too: three children of 50 with spacing 10
    // reach 180, and 170 is right. An empty group added none, so nothing is taken off.
    if (!alongOther && !rectChildren_.empty()) {
        totalMin -= spacing;
        totalPref -= spacing;
    }
    totalPref = std::max(totalMin, totalPref);
    SetLayoutInputForAxis(totalMin, totalPref, totalFlex, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    float size = RectSize()[axis];
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float alignment = AlignmentOnAxis(childAlignment, axis);
    bool alongOther = isVertical ^ (axis == 1);
    if (alongOther) {
        float inner = size - static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
        for (auto* child : rectChildren_) {
            float min, pref, flex;
            ChildSizes(*child, axis, control, expand, min, pref, flex);
            // Without flexible weight a child stops at its preferred size, with it the child fills
            // the padded space: inner 100, minimum 20 and preferred 60 give 60 or 100.
            float required = std::clamp(inner, min, flex > 0.f ? size : pref);
            float start = GetStartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // The child keeps its own size and is aligned in its slot: a child of 40 in a slot
                // of 100 at alignment 0.5 starts 30 in.
                float offsetInCell = (required - child->sizeDelta()[axis]) * alignment;
                SetChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float itemFlexMultiplier = 0.f;
    float surplus = size - totalPreferred_[axis];
    // Space beyond the preferred total either moves the whole block by the alignment, when no
    // child is flexible, or is split by weight: size 300, preferred 200 and total weight 2 give 50
    // per unit. The padding comes off because GetStartOffset is given the size of the content
    // alone.
    if (surplus > 0.f) {
        if (totalFlexible_[axis] == 0.f)
            pos = GetStartOffset(axis, totalPreferred_[axis] - static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical()));
        else
            itemFlexMultiplier = surplus / totalFlexible_[axis];
    }
    float minMaxLerp = 0.f;
    // Between the two totals all children grow by the same fraction: size 150 with minimum 100 and
    // preferred 200 gives 0.5. Below the minimum the fraction stays 0, so the children keep their
    // minimum and overflow. Equal totals are left out, as they would divide by zero.
    if (totalMin_[axis] != totalPreferred_[axis])
        minMaxLerp = std::clamp((size - totalMin_[axis]) / (totalPreferred_[axis] - totalMin_[axis]), 0.f, 1.f);
    for (auto* child : rectChildren_) {
        float min, pref, flex;
        ChildSizes(*child, axis, control, expand, min, pref, flex);
        float childSize = min + (pref - min) * minMaxLerp + flex * itemFlexMultiplier;
        if (control) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
            SetChildAlongAxis(*child, axis, pos + offsetInCell);
        }
        // Advances by the slot, not by the child's own size, so uncontrolled children stay evenly
        // distributed.
        pos += childSize + spacing;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    // The base pass comes before the measuring, as it does for the row above. Width is the cross
    // axis of a column, so the widest child decides.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}

} // namespace engine
