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

void LayoutGroup::CollectChildren() {
    rectChildren_.clear();
    Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) {
        auto* rt = dynamic_cast<RectTransform*>(t.GetChild(i));
        if (!rt || !rt->gameObject().activeInHierarchy()) continue;
        bool ignored = false;
        for (auto* ig : rt->gameObject().GetComponents<ILayoutIgnorer>()) {
            auto* c = dynamic_cast<Component*>(ig);
            if (c && c->isActiveAndEnabled() && ig->ignoreLayout()) ignored = true;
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
    ap[axis] = axis == 0 ? pos + size * child.pivot().x : -pos - size * (1.f - child.pivot().y);
    child.SetAnchoredPosition(ap);
}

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
    if (control) {
        min = LayoutUtility::GetMinSize(child, axis);
        pref = LayoutUtility::GetPreferredSize(child, axis);
        flex = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        min = pref = child.sizeDelta()[axis];
        flex = 0.f;
    }
    if (expand) flex = std::max(flex, 1.f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float combinedPadding = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding, totalPref = combinedPadding, totalFlex = 0.f;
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
            float required = std::clamp(inner, min, flex > 0.f ? size : pref);
            float start = GetStartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                float offsetInCell = (required - child->sizeDelta()[axis]) * alignment;
                SetChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float itemFlexMultiplier = 0.f;
    float surplus = size - totalPreferred_[axis];
    if (surplus > 0.f) {
        if (totalFlexible_[axis] == 0.f)
            pos = GetStartOffset(axis, totalPreferred_[axis] - static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical()));
        else
            itemFlexMultiplier = surplus / totalFlexible_[axis];
    }
    float minMaxLerp = 0.f;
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
        pos += childSize + spacing;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}

void GridLayoutGroup::Load(const nlohmann::json& p) {
    LayoutGroup::Load(p);
    static const std::string_view corners[] = {"UpperLeft", "UpperRight", "LowerLeft", "LowerRight"};
    static const std::string_view axes[] = {"Horizontal", "Vertical"};
    static const std::string_view constraints[] = {"Flexible", "FixedColumnCount", "FixedRowCount"};
    startCorner = uijson::Enum(p, "startCorner", startCorner, corners);
    startAxis = uijson::Enum(p, "startAxis", startAxis, axes);
    cellSize = json::Get(p, "cellSize", cellSize, json::ToVector2);
    spacing = json::Get(p, "spacing", spacing, json::ToVector2);
    constraint = uijson::Enum(p, "constraint", constraint, constraints);
    constraintCount = std::max(1, p.value("constraintCount", constraintCount));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int n = static_cast<int>(rectChildren_.size());
    int minColumns = 0, preferredColumns = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount;
    } else if (constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = static_cast<int>(std::ceil(static_cast<float>(n) / constraintCount - 0.001f));
    } else {
        minColumns = 1;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    float pad = static_cast<float>(padding.horizontal());
    SetLayoutInputForAxis(pad + (cellSize.x + spacing.x) * minColumns - spacing.x,
                          pad + (cellSize.x + spacing.x) * preferredColumns - spacing.x, -1.f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int n = static_cast<int>(rectChildren_.size());
    int minRows = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = static_cast<int>(std::ceil(static_cast<float>(n) / constraintCount - 0.001f));
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = constraintCount;
    } else {
        float width = RectSize().x;
        int cellCountX = std::max(1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) /
                                                                 (cellSize.x + spacing.x))));
        minRows = static_cast<int>(std::ceil(static_cast<float>(n) / cellCountX));
    }
    float h = static_cast<float>(padding.vertical()) + (cellSize.y + spacing.y) * minRows - spacing.y;
    SetLayoutInputForAxis(h, h, -1.f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    for (auto* child : rectChildren_) {
        child->SetAnchors({0.f, 1.f}, {0.f, 1.f});
        child->SetSizeDelta(cellSize);
    }
}

void GridLayoutGroup::SetLayoutVertical() { SetCells(); }

void GridLayoutGroup::SetCells() {
    int n = static_cast<int>(rectChildren_.size());
    if (n == 0) return;
    Vector2 size = RectSize();
    int cellCountX = 1, cellCountY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellCountX = constraintCount;
        if (n > cellCountX) cellCountY = n / cellCountX + (n % cellCountX > 0 ? 1 : 0);
    } else if (constraint == Constraint::FixedRowCount) {
        cellCountY = constraintCount;
        if (n > cellCountY) cellCountX = n / cellCountY + (n % cellCountY > 0 ? 1 : 0);
    } else {
        cellCountX = cellSize.x + spacing.x <= 0.f
                         ? INT_MAX
                         : std::max(1, static_cast<int>(std::floor((size.x - padding.horizontal() + spacing.x + 0.001f) /
                                                                   (cellSize.x + spacing.x))));
        cellCountY = cellSize.y + spacing.y <= 0.f
                         ? INT_MAX
                         : std::max(1, static_cast<int>(std::floor((size.y - padding.vertical() + spacing.y + 0.001f) /
                                                                   (cellSize.y + spacing.y))));
    }
    int cornerX = static_cast<int>(startCorner) % 2;
    int cornerY = static_cast<int>(startCorner) / 2;
    int perMain, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        perMain = cellCountX;
        actualX = std::clamp(cellCountX, 1, n);
        actualY = std::clamp(cellCountY, 1, static_cast<int>(std::ceil(static_cast<float>(n) / perMain)));
    } else {
        perMain = cellCountY;
        actualY = std::clamp(cellCountY, 1, n);
        actualX = std::clamp(cellCountX, 1, static_cast<int>(std::ceil(static_cast<float>(n) / perMain)));
    }
    Vector2 required(actualX * cellSize.x + (actualX - 1) * spacing.x, actualY * cellSize.y + (actualY - 1) * spacing.y);
    Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < n; ++i) {
        int x = startAxis == Axis::Horizontal ? i % perMain : i / perMain;
        int y = startAxis == Axis::Horizontal ? i / perMain : i % perMain;
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        SetChildAlongAxis(*rectChildren_[i], 0, start.x + (cellSize.x + spacing.x) * x, cellSize.x);
        SetChildAlongAxis(*rectChildren_[i], 1, start.y + (cellSize.y + spacing.y) * y, cellSize.y);
    }
}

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

void ContentSizeFitter::Load(const nlohmann::json& p) {
    static const std::string_view modes[] = {"Unconstrained", "MinSize", "PreferredSize"};
    horizontalFit = uijson::Enum(p, "horizontalFit", horizontalFit, modes);
    verticalFit = uijson::Enum(p, "verticalFit", verticalFit, modes);
}

void ContentSizeFitter::Fit(int axis) {
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    auto* rt = rectTransform();
    if (mode == FitMode::Unconstrained || !rt) return;
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis) : LayoutUtility::GetPreferredSize(*rt, axis);
    rt->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

} // namespace engine
