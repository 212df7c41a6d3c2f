#pragma once
#include <glm/vec3.hpp>

#include "battle/map/HeightBlock.h"

namespace KV {

// A height-field terrain: heightmapWidth x heightmapHeight samples of normalised height
// 0..1 (world height / size.y) over a box of `size` standing at `position`. Sample
// (row, column) lies at column / (heightmapWidth - 1) of the width and row /
// (heightmapHeight - 1) of the depth.
class HeightField {
public:
    HeightField(int heightmapWidth, int heightmapHeight, glm::vec3 size, glm::vec3 position = glm::vec3(0.f));

    int heightmapWidth() const { return heights_.Columns(); }
    int heightmapHeight() const { return heights_.Rows(); }
    const glm::vec3& size() const { return size_; }
    const glm::vec3& position() const { return position_; }
    void SetPosition(const glm::vec3& position) { position_ = position; }

    // The normalised sample; 0 off the map.
    float Sample(int row, int column) const;
    // A block of `height` rows and `width` columns from (yBase, xBase); samples off the map read 0.
    HeightBlock GetHeights(int xBase, int yBase, int width, int height) const;
    // Writes a block at (yBase, xBase); samples off the map are dropped, the others clamped to 0..1.
    void SetHeights(int xBase, int yBase, const HeightBlock& heights);
    // The world height above the terrain's position at a world point, interpolated
    // between the four samples around it (the point is held to the terrain's area).
    float SampleHeight(const glm::vec3& point) const;

private:
    glm::vec3 size_;
    glm::vec3 position_;
    HeightBlock heights_;
};

} // namespace KV
