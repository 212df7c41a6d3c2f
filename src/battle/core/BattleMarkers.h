#pragma once
#include <glm/vec4.hpp>

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "battle/core/BattleGrid.h"

namespace engine {
class GameObject;
}

namespace KV {

// The marker objects of the deploy phase: one box per player deploy area and per
// enemy-base deny area (template "AssignDenyObject", scaled to its cells) and the
// signs at proposed troop cells (template "AssignTowerObject"). Markers are made from
// the battle's marker templates; without a template no marker is made. The scene
// owns the markers; the Clear operations destroy them.
class BattleMarkers {
public:
    using Cell = IBattleManager::Cell;

    // One marker per deploy area of the grid, in area order, replacing the old ones.
    void ShowDeployArea(const BattleGrid& grid);
    void GrayDeployArea();
    // Shows every deploy-area marker again.
    void FlashDeployArea();
    // Shows the deploy-area markers in order and sets the highlighter of each (on the
    // marker or a child) flashing from `start` to `end`; the pass stops at the first
    // marker without a highlighter, and the later ones stay as they were.
    void FlashDeployAreaHighlighted(const glm::vec4& start, const glm::vec4& end);
    void HideDeployArea() { GrayDeployArea(); }
    void ClearDeployArea();
    const std::vector<engine::GameObject*>* DeployAreas() const { return areas_ ? &*areas_ : nullptr; }

    // One marker per closed enemy-base area, replacing the old ones.
    void ShowDenyAreas(const BattleGrid& grid, const std::vector<BattleGrid::DenyArea>& areas);
    void ClearDenyAreas();
    const std::map<std::uint64_t, engine::GameObject*>& DenyAreas() const { return deny_; }

    // A sign at a proposed cell of the unit id, and its removal (the first at that cell).
    void ViewNewSetPosition(const BattleGrid& grid, std::int32_t unitId, std::int32_t x, std::int32_t z);
    void UnViewNewSetPosition(std::int32_t unitId, std::int32_t x, std::int32_t z);
    void ClearAllNewSetViews();
    const std::map<std::int32_t, std::deque<std::pair<Cell, engine::GameObject*>>>& NewSetSigns() const {
        return signs_;
    }

private:
    std::optional<std::vector<engine::GameObject*>> areas_;
    std::map<std::uint64_t, engine::GameObject*> deny_;
    std::map<std::int32_t, std::deque<std::pair<Cell, engine::GameObject*>>> signs_;
};

} // namespace KV
