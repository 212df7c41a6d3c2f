/*
 * Edits a height field by copying out a block of samples, changing the copy and writing it back.
 * Points become sample indexes first, then BrushSquare fits the brush to the map, and Move or
 * Smooth changes the samples inside. Stored heights are fractions of the terrain's height, so
 * world heights are divided by size().y on the way in and multiplied by it on the way out. Raising
 * and sinking share Move and differ in the sign of the change.
 */
#include "battle/map/TerrainUtil.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace KV {

// Scales the offset from the terrain's origin to samples and truncates: 25.3 units along a
// 100-unit side with 200 samples gives 50.6, so 50. The result is not clamped, and a point on the
// far edge gives an index one past the last sample.
TerrainUtil::Index TerrainUtil::GetHeightmapIndex(const HeightField& terrain, const glm::vec3& point) {
    const glm::vec3& origin = terrain.position();
    const glm::vec3& size = terrain.size();
    const float column = (point.x - origin.x) / size.x * static_cast<float>(terrain.heightmapWidth());
    const float row = (point.z - origin.z) / size.z * static_cast<float>(terrain.heightmapHeight());
    return {static_cast<int>(column), static_cast<int>(row)};
}

glm::vec3 TerrainUtil::GetRelativePosition(const HeightField& terrain, const engine::GameObject& go) {
    return go.transform().position() - terrain.position();
}

float TerrainUtil::GetPointHeight(const HeightField& terrain, const glm::vec3& point, bool vertex) {
    if (!vertex) return terrain.SampleHeight(point);
    const Index index = GetHeightmapIndex(terrain, point);
    // The index is (column, row) while Sample takes the row first, hence the swap.
    return terrain.Sample(index[1], index[0]) * terrain.size().y;
}

HeightBlock TerrainUtil::GetHeightMap(const HeightField& terrain, int xBase, int yBase, int width, int height) {
    if (xBase + yBase + width + height == 0) {
        width = terrain.heightmapWidth();
        height = terrain.heightmapHeight();
    }
    return terrain.GetHeights(xBase, yBase, width, height);
}

void TerrainUtil::SetHeights(HeightField& terrain, const HeightBlock& heights, int xBase, int yBase) {
    terrain.SetHeights(xBase, yBase, heights);
}

// Fits the brush to the map. At the low edge it shifts: size 5 at column 1 covers columns 0 to 4.
// At the high edge it shrinks: size 5 at column 99 of 100 starts at 97 and is 3 wide. A centre far
// enough past the high edge gives a width or row count of 0 or less, which callers must check.
TerrainUtil::Square TerrainUtil::BrushSquare(const HeightField& terrain, const Index& index, int size) {
    Square sq;
    sq.xBase = std::max(0, index[0] - size / 2);
    sq.width = std::min(size, terrain.heightmapWidth() - sq.xBase);
    sq.yBase = std::max(0, index[1] - size / 2);
    sq.rows = std::min(size, terrain.heightmapHeight() - sq.yBase);
    return sq;
}

void TerrainUtil::Move(HeightField& terrain, const Index& index, float delta, int size, bool amass) {
    const Square sq = BrushSquare(terrain, index, size);
    if (sq.width <= 0 || sq.rows <= 0) return;
    HeightBlock block = terrain.GetHeights(sq.xBase, sq.yBase, sq.width, sq.rows);
    // The centre's height; a centre off the map takes the nearest sample.
    const int row = std::clamp(index[1], 0, terrain.heightmapHeight() - 1);
    const int column = std::clamp(index[0], 0, terrain.heightmapWidth() - 1);
    const float initHeight = terrain.Sample(row, column);
    ExpandBrush(block, delta / terrain.size().y, initHeight, sq.rows, sq.width, amass);
    terrain.SetHeights(sq.xBase, sq.yBase, block);
}

void TerrainUtil::Rise(HeightField& terrain, const glm::vec3& point, float opacity, int size, bool amass) {
    Rise(terrain, GetHeightmapIndex(terrain, point), opacity, size, amass);
}
void TerrainUtil::Rise(HeightField& terrain, const Index& index, float opacity, int size, bool amass) {
    Move(terrain, index, opacity, size, amass);
}
void TerrainUtil::Sink(HeightField& terrain, const glm::vec3& point, float opacity, int size, bool amass) {
    Sink(terrain, GetHeightmapIndex(terrain, point), opacity, size, amass);
}
void TerrainUtil::Sink(HeightField& terrain, const Index& index, float opacity, int size, bool amass) {
    Move(terrain, index, -opacity, size, amass);
}

// With amass each sample moves by the full change. Without it a sample moves only while short of
// the target: from a centre of 0.5 with a change of 0.1 the target is 0.6, so 0.2 becomes 0.3,
// 0.55 becomes 0.65 and 0.7 stays.
void TerrainUtil::Step(float& h, float deltaHeight, float initHeight, bool amass) {
    if (amass) {
        h += deltaHeight;
        return;
    }
    const float target = initHeight + deltaHeight;
    if (deltaHeight > 0.f ? h < target : h > target) h += deltaHeight;
}

void TerrainUtil::ExpandBrush(HeightBlock& heights, float deltaHeight, float initHeight, int row, int column,
                              bool amass) {
    // The limits are capped by the block's own size, so larger counts cannot index outside it.
    for (int i = 0; i < std::min(row, heights.Rows()); ++i)
        for (int k = 0; k < std::min(column, heights.Columns()); ++k) Step(heights(i, k), deltaHeight, initHeight, amass);
}

void TerrainUtil::Smooth(HeightField& terrain, const glm::vec3& point, float opacity, int size) {
    Smooth(terrain, GetHeightmapIndex(terrain, point), opacity, size);
}

void TerrainUtil::Smooth(HeightField& terrain, const Index& index, float opacity, int size) {
    if (opacity > 1.f || opacity <= 0.f) {
        opacity = std::clamp(opacity, 0.05f, 1.f);
        engine::log::Error("Smooth: the opacity must lie in [0.05, 1]; it is set to {}", opacity);
    }
    const Square sq = BrushSquare(terrain, index, size);
    if (sq.width <= 0 || sq.rows <= 0) return;
    HeightBlock block = terrain.GetHeights(sq.xBase, sq.yBase, sq.width, sq.rows);
    const int h = sq.rows, w = sq.width;
    // Taken before the loop changes the block, so every sample is pulled toward the same height.
    const float mean = (block(0, 0) + block(0, w - 1) + block(h - 1, 0) + block(h - 1, w - 1)) / 4.f;
    const float halfW = static_cast<float>(w) / 2.f, halfH = static_cast<float>(h) / 2.f;
    const float centreRow = static_cast<float>(h - 1) / 2.f, centreColumn = static_cast<float>(w - 1) / 2.f;
    // d x n / (half - n); a sample whose denominator is 0 gets weight 0.
    auto edge = [](float d, int n, float half) {
        const float denominator = half - static_cast<float>(n);
        return denominator == 0.f ? 0.f : d * static_cast<float>(n) / denominator;
    };
    for (int i = 0; i < h; ++i)
        for (int k = 0; k < w; ++k) {
            float d = std::hypot(static_cast<float>(i) - centreRow, static_cast<float>(k) - centreColumn);
            // Distances to the far sides, counted from the full brush size; k and i are those to
            // the near sides. The branches below use them to split the square along its diagonals
            // and pick one side per sample.
            const int a = size - k, t = size - i;
            float e = 0.f;
            // The centre gets weight 1 and moves by the full opacity.
            if (i == h / 2 && k == w / 2) {
                e = 1.f;
                d = 0.f;
            } else if (k <= i && i <= a) {
                e = edge(d, k, halfW);
            } else if (i > k) {
                e = edge(d, t, halfH);
            } else if (a < i) {
                e = edge(d, a, halfW);
            } else {
                e = edge(d, i, halfH);
            }
            // Away from the centre this reduces to n / half, so the pull grows evenly from the
            // side inward. In an 8 x 8 square, row 3 and column 1 give n = 1, half = 4 and weight
            // 0.25. The zero test avoids dividing 0 by 0.
            const float weight = e + d == 0.f ? 0.f : e / (e + d);
            block(i, k) += opacity * (mean - block(i, k)) * weight;
        }
    terrain.SetHeights(sq.xBase, sq.yBase, block);
}

void TerrainUtil::Flatten(HeightField& terrain, float height) {
    // For example, a height of 30 on a terrain 120 high fills the map with 0.25.
    const HeightBlock flat(terrain.heightmapHeight(), terrain.heightmapWidth(), height / terrain.size().y);
    terrain.SetHeights(0, 0, flat);
}

void TerrainUtil::Rise_Old(HeightField& terrain, const std::vector<int>& index, float opacity, int size,
                           bool amass) const {
    if (index.size() != 2) {
        engine::log::Error("TerrainUtil: wrong arguments");
        return;
    }
    // Reads and later writes the whole height map, however small the brush is.
    HeightBlock map = GetHeightMap(terrain);
    ExpandBrush_Old(map, index, opacity / terrain.size().y, size, amass, terrain.heightmapWidth(),
                    terrain.heightmapHeight());
    terrain.SetHeights(0, 0, map);
}

void TerrainUtil::ExpandBrush_Old(HeightBlock& heights, const std::vector<int>& index, float deltaHeight, int size,
                                  bool amass, int /*xMax*/, int /*yMax*/) const {
    if (index.size() != 2 || !heights.InBounds(index[0], index[1])) {
        engine::log::Error("TerrainUtil: wrong arguments");
        return;
    }
    // The loops run from -half to half, so sizes 4 and 5 both cover 5 samples a side. Samples off
    // the map are skipped.
    const int half = size / 2;
    // Copied before the loop because the centre itself is raised partway through, which would
    // otherwise shift the target for later samples.
    const float initHeight = heights(index[0], index[1]);
    for (int i = -half; i <= half; ++i)
        for (int j = -half; j <= half; ++j)
            if (heights.InBounds(index[0] + i, index[1] + j))
                Step(heights(index[0] + i, index[1] + j), deltaHeight, initHeight, amass);
}

} // namespace KV
