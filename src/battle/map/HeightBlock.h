/*
 * Keeps the samples in one vector, row after row, with unchecked access, so callers test InBounds
 * first where an index may be outside.
 */
#pragma once
#include <cstddef>
#include <vector>

namespace KV {

// A block of height samples indexed [row, column]: rows along z, columns along x.
class HeightBlock {
public:
    HeightBlock() = default;
    // Sizes must not be negative: a negative product would convert to a huge element count.
    HeightBlock(int rows, int columns, float fill = 0.f)
        : rows_(rows), columns_(columns), samples_(static_cast<std::size_t>(rows * columns), fill) {}

    int Rows() const { return rows_; }
    int Columns() const { return columns_; }
    bool InBounds(int row, int column) const { return row >= 0 && column >= 0 && row < rows_ && column < columns_; }
    float& operator()(int row, int column) { return samples_[Index(row, column)]; }
    float operator()(int row, int column) const { return samples_[Index(row, column)]; }

private:
    // With 4 columns, row 2 and column 1 give element 2 * 4 + 1 = 9.
    std::size_t Index(int row, int column) const { return static_cast<std::size_t>(row * columns_ + column); }

    int rows_ = 0;
    int columns_ = 0;
    std::vector<float> samples_;
};

} // namespace KV
