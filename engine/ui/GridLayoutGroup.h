#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in cells of one size, filled row by row (or column by column) from a corner,
// with a free, fixed column or fixed row count.
class GridLayoutGroup : public ComponentOf<GridLayoutGroup, LayoutGroup> {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    void Load(const nlohmann::json& properties) override;

    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Vector2 cellSize{100.f, 100.f};
    Vector2 spacing{0.f, 0.f};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    bool LayoutSettingsChanged() override {
        bool base = LayoutGroup::LayoutSettingsChanged();
        bool own = Changed(seen_, std::tuple{startCorner, startAxis, cellSize, spacing, constraint, constraintCount});
        return base || own;
    }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    void SetCells();

    std::tuple<Corner, Axis, Vector2, Vector2, Constraint, int> seen_{};
};

} // namespace engine
