#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace KV {

// A rectangular grid of ints indexed [x, y]: Length(0) columns by Length(1) rows.
class IntGrid {
public:
    IntGrid() = default;
    IntGrid(int columns, int rows, std::int32_t fill = 0)
        : columns_(columns), rows_(rows), cells_(static_cast<std::size_t>(columns * rows), fill) {}

    // Length(0): the columns (first index); Length(1): the rows (second index).
    int Length(int dimension) const { return dimension == 0 ? columns_ : rows_; }
    bool InBounds(int x, int y) const { return x >= 0 && y >= 0 && x < columns_ && y < rows_; }

    std::int32_t& operator()(int x, int y) { return cells_[Index(x, y)]; }
    std::int32_t operator()(int x, int y) const { return cells_[Index(x, y)]; }
    // The cell, or `fallback` off the grid.
    std::int32_t Get(int x, int y, std::int32_t fallback) const { return InBounds(x, y) ? (*this)(x, y) : fallback; }

    // The cheapest walk cost from (x, y) to every cell over the nonzero cells, moving to
    // the eight neighbours (10 a side step, 14 a corner step, a corner only where both
    // side cells are open too); -1 where no walk reaches.
    IntGrid WalkCosts(int x, int y) const;

    friend bool operator==(const IntGrid&, const IntGrid&) = default;

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y * columns_ + x); }

    int columns_ = 0;
    int rows_ = 0;
    std::vector<std::int32_t> cells_;
};

} // namespace KV
