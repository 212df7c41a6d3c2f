#pragma once
#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

namespace KV {

class AUnit;

// The grid cells a unit covers, from its shape mask and its transforms, through the
// battle's map grid. Without a battle every cell is the none cell; without a scene
// object or a mask a unit covers no cell.
class UnitFootprint {
public:
    using Cell = glm::ivec2;

    explicit UnitFootprint(const AUnit& unit) : unit_(unit) {}

    // The cell under the pivot.
    Cell GetLocation() const;
    // The cells under the body: the mask laid around the pivot, snapped to the grid.
    void GetLocationBodySquare(std::vector<Cell>& locations) const;
    // The mask's cells from the root's cell, grown by the radii on every side.
    void GetLocationShapeSquare(std::int32_t radiusx, std::int32_t radiusy, std::vector<Cell>& locations) const;
    // The grown square's cells whose centres lie within the radius of the mask's centre.
    void GetLocationCircle(float radius, std::vector<Cell>& locations) const;

private:
    const AUnit& unit_;
};

} // namespace KV
