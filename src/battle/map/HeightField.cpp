/*
 * Holds a terrain's normalised heights and gives them back as blocks or as interpolated world
 * heights. Reads and writes test the bounds sample by sample, so a block may hang over the edge.
 * Rows follow z and columns follow x, which is why the y base comes first in each index.
 */
#include "battle/map/HeightField.h"

#include <algorithm>
#include <cmath>

namespace KV {

// Each count is raised to at least 1, so sample (0, 0) exists even for an empty request.
HeightField::HeightField(int heightmapWidth, int heightmapHeight, glm::vec3 size, glm::vec3 position)
    : size_(size), position_(position), heights_(std::max(heightmapHeight, 1), std::max(heightmapWidth, 1)) {}

float HeightField::Sample(int row, int column) const {
    return heights_.InBounds(row, column) ? heights_(row, column) : 0.f;
}

HeightBlock HeightField::GetHeights(int xBase, int yBase, int width, int height) const {
    HeightBlock block(std::max(height, 0), std::max(width, 0));
    for (int r = 0; r < block.Rows(); ++r)
        for (int c = 0; c < block.Columns(); ++c) block(r, c) = Sample(yBase + r, xBase + c);
    return block;
}

void HeightField::SetHeights(int xBase, int yBase, const HeightBlock& heights) {
    for (int r = 0; r < heights.Rows(); ++r)
        for (int c = 0; c < heights.Columns(); ++c)
            if (heights_.InBounds(yBase + r, xBase + c))
                heights_(yBase + r, xBase + c) = std::clamp(heights(r, c), 0.f, 1.f);
}

float HeightField::SampleHeight(const glm::vec3& point) const {
    const int columns = heights_.Columns(), rows = heights_.Rows();
    // Maps a world coordinate to a fractional sample index: with 5 samples over an extent of 8
    // from 0, world 3 gives 3 / 8 * 4 = 1.5, halfway between samples 1 and 2.
    auto axis = [](float world, float origin, float extent, int samples) {
        if (samples < 2 || extent <= 0.f) return 0.f;
        return std::clamp((world - origin) / extent, 0.f, 1.f) * static_cast<float>(samples - 1);
    };
    const float u = axis(point.x, position_.x, size_.x, columns);
    const float v = axis(point.z, position_.z, size_.z, rows);
    const int c0 = static_cast<int>(std::floor(u)), r0 = static_cast<int>(std::floor(v));
    // On the far edge c0 is already the last column, so c1 is held there, and r1 likewise.
    const int c1 = std::min(c0 + 1, columns - 1), r1 = std::min(r0 + 1, rows - 1);
    const float fu = u - static_cast<float>(c0), fv = v - static_cast<float>(r0);
    const float low = Sample(r0, c0) * (1.f - fu) + Sample(r0, c1) * fu;
    const float high = Sample(r1, c0) * (1.f - fu) + Sample(r1, c1) * fu;
    return (low * (1.f - fv) + high * fv) * size_.y;
}

} // namespace KV
