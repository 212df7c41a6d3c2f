#pragma once
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"

namespace KV {

// Sizes a column or a grid to its active children every frame: the sum (or the
// largest) of their heights, or the rows of a grid, plus the margins, the spacing and
// `PlusValue`, kept between `MinValue` and `MaxValue` (the maximum wins when they
// cross). Filters on direct children are driven by this one and compute first.
class LayoutVerticalElementFilter : public engine::ComponentOf<LayoutVerticalElementFilter, engine::UIBehaviour> {
public:
    enum class FitValueMode { Add = 0, Max = 1 };
    enum class FitMode { None = 0, GridLayoutGroupMode = 1, VerticalLayoutGroupMode = 2 };

    LayoutVerticalElementFilter() { WantUpdate(); }
    LayoutVerticalElementFilter(const LayoutVerticalElementFilter& other)
        : ComponentOf(other),
          ValueMode(other.ValueMode),
          PlusValue(other.PlusValue),
          MinValue(other.MinValue),
          MaxValue(other.MaxValue) {}
    void Load(const nlohmann::json& properties) override;

    FitValueMode ValueMode = FitValueMode::Add;
    int PlusValue = 0;
    int MinValue = 0;
    int MaxValue = 10000;
    std::vector<engine::Ref<engine::GameObject>> childGOs;
    std::vector<engine::Ref<engine::RectTransform>> childsRTs;
    engine::Ref<engine::RectTransform> rtf;
    int top = 0;
    int bottom = 0;
    float space = 0.f;
    bool isVerticalElementFilterChildren = false;
    FitMode fitMode = FitMode::None;
    std::vector<engine::Ref<LayoutVerticalElementFilter>> vChildrenFilters;
    float GroupFixedHeight = 0.f;
    int GroupFixedWidth = 0;
    int enableChildren = 0;

    // `forceCalculate` is handed on to the nested filters; `o` is a nested filter to skip.
    void Execute(bool forceCalculate = false, LayoutVerticalElementFilter* o = nullptr);
    // Resizes a rectangle to `newSize` around its pivot.
    static void SetRectTransformSize(engine::RectTransform& trans, engine::Vector2 newSize);

protected:
    void Awake() override;
    void OnEnable() override { enableChildren = 0; }
    void Update() override;
};

} // namespace KV
