#pragma once
#include <string_view>

#include "contracts/MapCellEffectType.h"
#include "engine/scene/Bounds.h"
#include "engine/scene/Math.h"

namespace engine {
class Transform;
}

namespace KV {

class AUnit;
class IBattleManager;

// What the building kinds share of their scene objects and of the battle's grid.
struct BuildingParts {
    // The first descendant of that name, depth first; none without one.
    static engine::Transform* FindDescendant(engine::Transform* root, std::string_view name);
    // Sets a state without countdown (-1) or clears it (-10) on the cells of the unit's
    // footprint, anchored at the cell of its position; nothing without a battle manager
    // and cell-effect map.
    static void MarkFootprint(const AUnit& unit, MapCellEffectType effect, float time, std::int32_t value,
                              std::int32_t identify, std::int32_t camp);
    // The ground area (world bounds, one unit high) of the cells of the unit's
    // footprint, anchored as `MarkFootprint` anchors it; without a battle manager the
    // footprint's low corner is the unit's position.
    static engine::Bounds FootprintBounds(const AUnit& unit);
    // The ground direction from one point to another (y set to 0).
    static engine::Vector3 Flat(const engine::Vector3& from, const engine::Vector3& to);
    // Turns the transform so that its forward axis looks along the ground direction.
    static void LookAlong(engine::Transform& t, const engine::Vector3& dir);
    // The world euler angles that make the forward axis look along the direction.
    static engine::Vector3 LookAngles(const engine::Vector3& dir);
};

} // namespace KV
