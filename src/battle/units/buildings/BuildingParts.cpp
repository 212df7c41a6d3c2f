/*
 * Turns a unit's position and shape into grid cells and world bounds, and offers small helpers for
 * scene lookup and facing. MarkFootprint and FootprintBounds derive the anchor cell in the same
 * way, so the marked cells and the obstacle box line up; a change to the anchor in one has to be
 * made in the other.
 */
#include "battle/units/buildings/BuildingParts.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/combat/CombatBattle.h"
#include "battle/map/UnitTileMapManager.h"
#include "battle/units/base/AUnit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace KV {

// The root's own name is not tested. A child's whole subtree is searched before its next sibling,
// so a deep match under the first child wins over a direct second child.
engine::Transform* BuildingParts::FindDescendant(engine::Transform* root, std::string_view name) {
    if (!root) return nullptr;
    for (int i = 0; i < root->childCount(); ++i) {
        engine::Transform* child = root->GetChild(i);
        if (child->gameObject().name() == name) return child;
        if (engine::Transform* found = FindDescendant(child, name)) return found;
    }
    return nullptr;
}

void BuildingParts::MarkFootprint(const AUnit& unit, MapCellEffectType effect, float time, std::int32_t value,
                                  std::int32_t identify, std::int32_t camp) {
    IBattleBody* fight = unit.Fight();
    UnitTileMapManager* map = fight ? fight->Grid().UnitEffectMapManager() : nullptr;
    if (!map || !unit.TF()) return;
    std::int32_t ox = 0, oy = 0;
    // The 0.1 nudge in x and z keeps a position lying on a cell border from rounding into the
    // neighbouring cell.
    fight->Grid().LocationIndex(unit.Position() + glm::vec3(0.1f, 0.f, 0.1f), ox, oy);
    const AUnit::Shape& shape = unit.UnitShape();
    for (std::size_t i = 0; i < shape.size(); ++i)
        for (std::size_t j = 0; j < shape[i].size(); ++j)
            if (shape[i][j] == 1)
                map->SetCellState(ox + static_cast<int>(i), oy + static_cast<int>(j), effect, time, value, identify,
                                  camp);
}

engine::Bounds BuildingParts::FootprintBounds(const AUnit& unit) {
    constexpr float CellWidth = 1.f, CellDepth = 1.5f;
    const AUnit::Shape& shape = unit.UnitShape();
    std::size_t rows = 0;
    // The longest column sets the depth, so the box covers the full rectangle around the shape,
    // including entries that are not 1.
    for (const auto& column : shape) rows = std::max(rows, column.size());
    glm::vec3 low = unit.Position();
    if (IBattleBody* fight = unit.Fight()) {
        std::int32_t ox = 0, oy = 0;
        fight->Grid().LocationIndex(unit.Position() + glm::vec3(0.1f, 0.f, 0.1f), ox, oy);
        // The cell position stands 0.01 inside the cell's low corner.
        low = fight->Grid().LocationPosition(ox, oy) - glm::vec3(0.01f, 0.f, 0.01f);
    }
    low.y = 0.f;
    // Three columns of one cell give a size of (3, 1, 1.5); with the low corner at (4, 0, 6) the
    // centre is (5.5, 0.5, 6.75).
    const glm::vec3 size{CellWidth * static_cast<float>(shape.size()), 1.f, CellDepth * static_cast<float>(rows)};
    return engine::Bounds(low + 0.5f * size, size);
}

engine::Vector3 BuildingParts::Flat(const engine::Vector3& from, const engine::Vector3& to) {
    engine::Vector3 d = to - from;
    d.y = 0.f;
    return d;
}

engine::Vector3 BuildingParts::LookAngles(const engine::Vector3& dir) {
    // With x as the first argument the yaw is measured from the z axis: direction (0, 0, 1) gives
    // 0 degrees and (1, 0, 0) gives 90.
    const float yaw = std::atan2(dir.x, dir.z) * 180.f / 3.14159265f;
    return {0.f, yaw, 0.f};
}

void BuildingParts::LookAlong(engine::Transform& t, const engine::Vector3& dir) {
    // A direction without ground length has no yaw, so the transform keeps its present rotation.
    if (dir.x == 0.f && dir.z == 0.f) return;
    t.SetEulerAngles(LookAngles(dir));
}

} // namespace KV
