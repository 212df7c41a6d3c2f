#pragma once
#include <cstdint>
#include <map>

#include "contracts/BattleManagerMode.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"


namespace KV {

class IBattleManager;

// The markers under the player's units while the battle is in placement (state Set):
// one clone of the assist template "AssignUnitSignObject" per active unit, at the
// unit's scene position and scaled to its footprint (columns, 1, rows).
class PlacementMarkers {
public:
    using MarkerMap = std::map<std::uint64_t, engine::Ref<engine::GameObject>>;
    static constexpr const char* Template = "AssignUnitSignObject";

    ~PlacementMarkers();

    // Re-places the markers; only in state Set.
    void RefreshUnitsAssignObject(IBattleManager& manager);
    // Shows the markers on entering Set, removes them on leaving it; nothing in None.
    void Update(IBattleManager& manager);
    // Destroys every marker.
    void Clear();

    bool isUnitsAssignShow() const { return isUnitsAssignShow_; }
    const MarkerMap& UnitsAssignObject() const { return UnitsAssignObject_; }

private:
    MarkerMap UnitsAssignObject_;
    MarkerMap UnitsAssignObjectCache_;
    bool isUnitsAssignShow_ = false;
};

} // namespace KV
