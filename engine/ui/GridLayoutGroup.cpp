/*
 * Reports the grid's size one axis at a time and then puts the children into equal cells. The
 * passes build on each other: the horizontal one runs the base class first, and the vertical one
 * derives its row count from the width the element has by then. The horizontal layout step only
 * sets anchors and sizes. Positions on both axes wait for the vertical step, since a flexible grid
 * needs the final width and height to know how many cells fit.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiJson.h"

namespace engine {

void GridLayoutGroup::Load(const nlohmann::json& p) {
    LayoutGroup::Load(p);
    // The name tables follow the order of the enums in the header, so a new enumerator must be
    // added at the same place in both.
    static const std::string_view corners[] = {"UpperLeft", "UpperRight", "LowerLeft", "LowerRight"};
    static const std::string_view axes[] = {"Horizontal", "Vertical"};
    static const std::string_view constraints[] = {"Flexible", "FixedColumnCount", "FixedRowCount"};
    startCorner = uijson::Enum(p, "startCorner", startCorner, corners);
    startAxis = uijson::Enum(p, "startAxis", startAxis, axes);
    cellSize = json::Get(p, "cellSize", cellSize, json::ToVector2);
    spacing = json::Get(p, "spacing", spacing, json::ToVector2);
    constraint = uijson::Enum(p, "constraint", constraint, constraints);
    // At least 1, because the layout code divides by this count.
    constraintCount = std::max(1, p.value("constraintCount", constraintCount));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int n = static_cast<int>(rectChildren_.size());
    int minColumns = 0, preferredColumns = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount;
    } else if (constraint == Constraint::FixedRowCount) {
        // Seven children in 3 rows give 2.33, so 3 columns. The small subtraction keeps a quotient
        // that rounding pushed just above a whole number from adding a column.
        minColumns = preferredColumns = static_cast<int>(std::ceil(static_cast<float>(n) / constraintCount - 0.001f));
    } else {
        minColumns = 1;
        // With no fixed count the preferred shape is close to a square: 10 children ask for 4
        // columns, while the minimum stays at one.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    float pad = static_cast<float>(padding.horizontal());
    // Each column brings one spacing, but there is no gap after the last, so one is taken off: 3
    // columns of 100 with spacing 10 need 330 - 10 = 320 plus padding.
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
        // Depends on the width already being set. Adding one spacing makes up for the gap the last
        // cell lacks: width 320, cell 100 and spacing 10 give 330 / 110 = 3 cells. The 0.001 keeps
        // an exact fit from being rounded down.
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
        // Both anchors on the top left corner, so that the size delta is the whole size of the
        // cell.
        child->SetAnchors({0.f, 1.f}, {0.f, 1.f});
        child->SetSizeDelta(cellSize);
    }
}

void GridLayoutGroup::SetLayoutVertical() { SetCells(); }

void GridLayoutGroup::SetCells() {
    int n = static_cast<int>(rectChildren_.size());
    // Also keeps the clamps below valid, as they use the number of children as an upper bound that
    // must not be under 1.
    if (n == 0) return;
    Vector2 size = RectSize();
    int cellCountX = 1, cellCountY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellCountX = constraintCount;
        // Integer division rounded up: 7 children in 3 columns give 2 + 1 = 3 rows.
        if (n > cellCountX) cellCountY = n / cellCountX + (n % cellCountX > 0 ? 1 : 0);
    } else if (constraint == Constraint::FixedRowCount) {
        cellCountY = constraintCount;
        if (n > cellCountY) cellCountX = n / cellCountY + (n % cellCountY > 0 ? 1 : 0);
    } else {
        // A cell step of zero or less cannot be divided by, so the count is then unlimited; it is
        // cut down to the number of children below.
        cellCountX = cellSize.x + spacing.x <= 0.f
                         ? INT_MAX
                         : std::max(1, static_cast<int>(std::floor((size.x - padding.horizontal() + spacing.x + 0.001f) /
                                                                   (cellSize.x + spacing.x))));
        cellCountY = cellSize.y + spacing.y <= 0.f
                         ? INT_MAX
                         : std::max(1, static_cast<int>(std::floor((size.y - padding.vertical() + spacing.y + 0.001f) /
                                                                   (cellSize.y + spacing.y))));
    }
    // Relies on the order of Corner: odd values are the right corners, and values from 2 up are
    // the lower ones.
    int cornerX = static_cast<int>(startCorner) % 2;
    int cornerY = static_cast<int>(startCorner) / 2;
    int perMain, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        // The cells in use, not the cells that fit, set the size of the block to align: with room
        // for 5 columns and only 3 children, the block is 3 columns wide.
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
        // The remainder runs along the start axis and the quotient counts the full lines: with 3
        // per row, child 4 lands in column 1 of row 1.
        int x = startAxis == Axis::Horizontal ? i % perMain : i / perMain;
        int y = startAxis == Axis::Horizontal ? i / perMain : i % perMain;
        // Starting from the right or the bottom mirrors the index inside the used block: of 3
        // columns, 0 becomes 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        SetChildAlongAxis(*rectChildren_[i], 0, start.x + (cellSize.x + spacing.x) * x, cellSize.x);
        SetChildAlongAxis(*rectChildren_[i], 1, start.y + (cellSize.y + spacing.y) * y, cellSize.y);
    }
}

} // namespace engine
