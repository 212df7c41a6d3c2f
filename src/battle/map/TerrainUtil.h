#pragma once
#include <array>
#include <vector>

#include <glm/vec3.hpp>

#include "battle/map/HeightBlock.h"
#include "battle/map/HeightField.h"

namespace engine {
class GameObject;
}

namespace KV {

// Height brushes for a height field: raise, sink, smooth and flatten a square of the
// height map around a point, and the conversions between world points and sample
// indexes. An index is (column, row).
class TerrainUtil {
public:
    using Index = std::array<int, 2>;

    static Index GetHeightmapIndex(const HeightField& terrain, const glm::vec3& point);
    static glm::vec3 GetRelativePosition(const HeightField& terrain, const engine::GameObject& go);
    // The world height at a point: the sample at its index when `vertex`, else interpolated.
    static float GetPointHeight(const HeightField& terrain, const glm::vec3& point, bool vertex);
    // A block of the height map; the whole map when the four numbers add up to 0.
    static HeightBlock GetHeightMap(const HeightField& terrain, int xBase = 0, int yBase = 0, int width = 0,
                                    int height = 0);
    static void SetHeights(HeightField& terrain, const HeightBlock& heights, int xBase, int yBase);

    // Raise (sink) the brush square of `size` samples by `opacity` world units; without
    // `amass` only the samples still short of the centre's new height move.
    static void Rise(HeightField& terrain, const glm::vec3& point, float opacity, int size, bool amass);
    static void Rise(HeightField& terrain, const Index& index, float opacity, int size, bool amass);
    static void Sink(HeightField& terrain, const glm::vec3& point, float opacity, int size, bool amass);
    static void Sink(HeightField& terrain, const Index& index, float opacity, int size, bool amass);
    // Pulls the square toward the mean of its four corners; opacity is held to 0.05..1.
    static void Smooth(HeightField& terrain, const glm::vec3& point, float opacity, int size);
    static void Smooth(HeightField& terrain, const Index& index, float opacity, int size);
    // Sets every sample to one world height.
    static void Flatten(HeightField& terrain, float height);
    // The brush step on the first `row` rows and `column` columns of a block.
    static void ExpandBrush(HeightBlock& heights, float deltaHeight, float initHeight, int row, int column, bool amass);

    // The older whole-map raise; the index must hold exactly two numbers, the first
    // taken as the row.
    void Rise_Old(HeightField& terrain, const std::vector<int>& index, float opacity, int size, bool amass) const;
    void ExpandBrush_Old(HeightBlock& heights, const std::vector<int>& index, float deltaHeight, int size, bool amass,
                         int xMax, int yMax) const;

private:
    struct Square {
        int xBase = 0, yBase = 0, width = 0, rows = 0;
    };
    static Square BrushSquare(const HeightField& terrain, const Index& index, int size);
    static void Move(HeightField& terrain, const Index& index, float delta, int size, bool amass);
    // One sample's brush step.
    static void Step(float& h, float deltaHeight, float initHeight, bool amass);
};

} // namespace KV
