/*
 * Creates, shows, hides and destroys the scene objects that mark deploy areas, closed enemy-base
 * areas and proposed unit cells. Positions come from BattleGrid, and CloneMarker makes the
 * objects. The three containers hold raw pointers to scene objects, so a marker has to be
 * destroyed through this class; one destroyed elsewhere would leave a dangling pointer for the
 * next call.
 */
#include "battle/core/BattleMarkers.h"

#include <algorithm>

#include "battle/map/OutlineHighlighter.h"
#include "core/hub/Source.h"
#include "core/media/GameObjectExtension.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace KV {
namespace {

engine::GameObject* CloneMarker(const char* name, const glm::vec3& position, const glm::vec3& scale) {
    // A missing template and a failed clone both give null, and callers then store nothing, so the
    // containers hold no null markers.
    const engine::GameObject* prefab = Source::Find(Source::Battle::AssignPrefabs, name);
    engine::GameObject* marker = prefab ? GameObjectExtension::Clone(prefab) : nullptr;
    if (!marker) return nullptr;
    marker->transform().SetPosition(position);
    marker->transform().SetLocalScale(scale);
    return marker;
}

} // namespace

void BattleMarkers::ShowDeployArea(const BattleGrid& grid) {
    // Clearing comes before the check, so a battle without deploy areas also loses the markers of
    // the previous one.
    ClearDeployArea();
    const auto& config = grid.DeployAreas();
    if (!config || config->empty()) {
        engine::log::Debug("No deployment area");
        return;
    }
    // From here DeployAreas() returns a list even if no marker could be cloned; it may be empty.
    areas_.emplace();
    for (const DeployAreaItem& area : *config) {
        glm::vec3 at = grid.LocationPosition(area.X, area.Y);
        // Lifts the box above height 0, which LocationPosition returns.
        at.y = 0.2f;
        const glm::vec3 scale(static_cast<float>(area.Width), 1.f, static_cast<float>(area.Length));
        if (engine::GameObject* marker = CloneMarker("AssignDenyObject", at, scale)) areas_->push_back(marker);
    }
}

void BattleMarkers::GrayDeployArea() {
    if (!areas_) return;
    for (engine::GameObject* marker : *areas_) marker->SetActive(false);
}

void BattleMarkers::FlashDeployArea() {
    if (!areas_) return;
    for (engine::GameObject* marker : *areas_) marker->SetActive(true);
}

void BattleMarkers::FlashDeployAreaHighlighted(const glm::vec4& start, const glm::vec4& end) {
    if (!areas_) return;
    for (engine::GameObject* marker : *areas_) {
        marker->SetActive(true);
        OutlineHighlighter* highlighter = marker->GetComponentInChildren<OutlineHighlighter>(true);
        if (!highlighter) return;
        highlighter->FlashingParams(start, end);
        highlighter->FlashingOn();
    }
}

void BattleMarkers::ClearDeployArea() {
    if (areas_)
        for (engine::GameObject* marker : *areas_) GameObjectExtension::Destroy(marker, 0.f);
    areas_.reset();
}

void BattleMarkers::ShowDenyAreas(const BattleGrid& grid, const std::vector<BattleGrid::DenyArea>& areas) {
    ClearDenyAreas();
    for (const BattleGrid::DenyArea& a : areas) {
        // The ends are exclusive, so the difference is the number of cells: [2, 10) gives 8. An
        // area clipped at the map edge gets a smaller box.
        const glm::vec3 scale(static_cast<float>(a.x1 - a.x0), 0.05f, static_cast<float>(a.z1 - a.z0));
        if (engine::GameObject* marker = CloneMarker("AssignDenyObject", grid.LocationPosition(a.x0, a.z0), scale))
            deny_[a.baseId] = marker;
    }
}

void BattleMarkers::ClearDenyAreas() {
    for (auto& [id, marker] : deny_) GameObjectExtension::Destroy(marker, 0.f);
    deny_.clear();
}

void BattleMarkers::ViewNewSetPosition(const BattleGrid& grid, std::int32_t unitId, std::int32_t x, std::int32_t z) {
    // The sign stands in the middle of a 2 x 2 block anchored at the cell, the same offset
    // LocationPositionGridCenter uses for types 2 and 3.
    const glm::vec3 at = grid.LocationPosition(x, z) + glm::vec3(1.f, 0.f, 1.5f);
    // The anchor cell is stored, not the shifted position, so removal must be asked for with the
    // same x and z. Signs repeated on one cell pile up, and each removal takes one.
    if (engine::GameObject* marker = CloneMarker("AssignTowerObject", at, glm::vec3(1.f)))
        signs_[unitId].emplace_back(Cell(x, z), marker);
}

void BattleMarkers::UnViewNewSetPosition(std::int32_t unitId, std::int32_t x, std::int32_t z) {
    auto it = signs_.find(unitId);
    if (it == signs_.end()) return;
    auto at = std::find_if(it->second.begin(), it->second.end(), [&](const auto& s) { return s.first == Cell(x, z); });
    if (at == it->second.end()) return;
    // Destroy first: erase invalidates the iterator that holds the marker pointer.
    GameObjectExtension::Destroy(at->second, 0.f);
    it->second.erase(at);
}

void BattleMarkers::ClearAllNewSetViews() {
    for (auto& [id, queue] : signs_)
        for (auto& [cell, marker] : queue) GameObjectExtension::Destroy(marker, 0.f);
    signs_.clear();
}

} // namespace KV
