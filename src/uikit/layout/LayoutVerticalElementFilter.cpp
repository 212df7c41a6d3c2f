/*
 * Computes a column's or grid's height from child lists gathered in Awake. Awake also reads
 * margins, spacing and cell size from the layout group, so later changes to the group go unseen
 * until it wakes again. Update starts Execute on the outermost filter only; Execute first runs the
 * nested filters, whose heights it then reads.
 */
#include "uikit/layout/LayoutVerticalElementFilter.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiJson.h"

namespace KV {

void LayoutVerticalElementFilter::Load(const nlohmann::json& p) {
    // The names stand in the order of FitValueMode's values. A key missing from the JSON leaves
    // its field as it was.
    static const std::string_view modes[] = {"Add", "Max"};
    ValueMode = engine::uijson::Enum(p, "ValueMode", ValueMode, modes);
    PlusValue = p.value("PlusValue", PlusValue);
    MinValue = p.value("MinValue", MinValue);
    MaxValue = p.value("MaxValue", MaxValue);
}

void LayoutVerticalElementFilter::Awake() {
    isVerticalElementFilterChildren = false;
    rtf = rectTransform();
    childGOs.clear();
    childsRTs.clear();
    vChildrenFilters.clear();
    for (int i = 0; i < transform().childCount(); ++i) {
        engine::Transform* child = transform().GetChild(i);
        childGOs.emplace_back(&child->gameObject());
        childsRTs.emplace_back(dynamic_cast<engine::RectTransform*>(child));
        if (auto* nested = child->gameObject().GetComponent<LayoutVerticalElementFilter>()) {
            // The mark stops the nested filter's own Update from computing, so its parent decides
            // when it runs.
            nested->isVerticalElementFilterChildren = true;
            vChildrenFilters.emplace_back(nested);
        }
    }
    top = bottom = 0;
    fitMode = FitMode::None;
    if (auto* group = GetComponent<engine::LayoutGroup>()) {
        top = group->padding.top;
        bottom = group->padding.bottom;
        if (auto* column = dynamic_cast<engine::VerticalLayoutGroup*>(group)) {
            fitMode = FitMode::VerticalLayoutGroupMode;
            space = column->spacing;
        } else if (auto* grid = dynamic_cast<engine::GridLayoutGroup*>(group)) {
            fitMode = FitMode::GridLayoutGroupMode;
            space = grid->spacing.y;
            GroupFixedHeight = grid->cellSize.y;
            if (grid->constraint == engine::GridLayoutGroup::Constraint::FixedRowCount)
                GroupFixedWidth = 1;
            else if (grid->constraint == engine::GridLayoutGroup::Constraint::FixedColumnCount)
                GroupFixedWidth = grid->constraintCount;
        }
    }
    Execute();
}

void LayoutVerticalElementFilter::Update() {
    if (!isVerticalElementFilterChildren) Execute(false, nullptr);
}

void LayoutVerticalElementFilter::Execute(bool forceCalculate, LayoutVerticalElementFilter* o) {
    if (childGOs.empty()) {
        // With no children there is nothing to measure, so the component switches itself off and
        // its height stays as it is.
        SetEnabled(false);
        return;
    }
    for (auto& ref : vChildrenFilters) {
        auto* nested = ref.get();
        // The skip reaches direct children only, since null is passed further down.
        if (!nested || nested == o) continue;
        // The nested filter may have woken after this one and cleared the mark.
        nested->isVerticalElementFilterChildren = true;
        nested->Execute(forceCalculate, nullptr);
    }
    int n = 0;
    std::vector<int> heights;
    for (std::size_t i = 0; i < childGOs.size(); ++i) {
        auto* go = childGOs[i].get();
        auto* rt = childsRTs[i].get();
        if (!go || !rt || !go->activeSelf()) continue;
        ++n;
        heights.push_back(static_cast<int>(rt->sizeDelta().y));
    }
    int b = n;
    int a = 0;
    if (fitMode == FitMode::GridLayoutGroupMode) {
        if (n >= 1) {
            if (ValueMode == FitValueMode::Add) {
                // Integer division rounded up: with 3 cells per row, 6 children give 5 / 3 + 1 = 2
                // rows and 7 give 6 / 3 + 1 = 3.
                int rows = GroupFixedWidth > 0 ? (n - 1) / GroupFixedWidth + 1 : 1;
                a = static_cast<int>(static_cast<float>(rows) * GroupFixedHeight);
            } else {
                a = std::max(0, static_cast<int>(GroupFixedHeight));
            }
        }
    } else if (ValueMode == FitValueMode::Add) {
        for (int h : heights) {
            a += h;
            if (h == 0) --b;  // an empty child adds no spacing
        }
    } else {
        for (int h : heights) a = std::max(a, h);
    }
    // A column with heights 40, 0 and 60, spacing 10 and margins of 5 each has a = 100 and b = 2,
    // so the height is 100 + 10 + 10 = 120 before the limits apply.
    int height = a + PlusValue + top + bottom + static_cast<int>(static_cast<float>(b - 1) * space);
    height = std::min(std::max(height, MinValue), MaxValue);
    auto* self = rtf.get();
    // The height is a whole number held in a float, so the exact comparison settles after one
    // write and an unchanged layout is not touched again.
    if (self && self->sizeDelta().y != static_cast<float>(height))
        self->SetSizeDelta({self->sizeDelta().x, static_cast<float>(height)});
    enableChildren = n;
}

// The growth is split by the pivot so that the pivot point stays in place. Going from height 100
// to 140 with pivot y 0.25, the bottom edge moves down 10 and the top edge up 30.
void LayoutVerticalElementFilter::SetRectTransformSize(engine::RectTransform& trans, engine::Vector2 newSize) {
    engine::Vector2 delta = newSize - trans.rect().size();
    engine::Vector2 pivot = trans.pivot();
    trans.SetOffsetMin(trans.offsetMin() - delta * pivot);
    trans.SetOffsetMax(trans.offsetMax() + delta * (engine::Vector2(1.f) - pivot));
}

} // namespace KV
