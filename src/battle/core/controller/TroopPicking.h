#pragma once
#include <cstdint>

#include "battle/core/controller/TroopDrag.h"
#include "contracts/IBattleController.h"

namespace engine {
class GameObject;
}

namespace KV {

class ComponentDrops;
class TroopDrops;

// The fight's touches on troops and bench entries: the press picks a bench stage, a
// placed troop's or an enemy's tap handle; a long enough move starts dragging the
// bench troop, the component or the field troop (with its previews and the stage
// highlight); the release settles the drag through the troop or component drops, or,
// for a tap, opens the unit or component sheet. Owned by the battle input controller.
// Main thread only.
class TroopPicking {
public:
    using Entry = IBattleController::CachedEntry;

    TroopPicking(const TroopDrag::Context& context, TroopDrops& drops, ComponentDrops& components);

    void PickSelectedUnit();
    void DragSelectUnit();
    void DropSelectUnit();
    // A bench troop, or the pressed placed troop, becomes the dragged selection.
    void StartDragCachedTroop(engine::GameObject* stage, const Entry& entry);
    void StartDragFieldTroop();
    // Opens the unit sheet of a tap handle.
    void ShowUnitProperty(engine::GameObject* handle);
    // Opens the unit sheet for the handle under the pointer (nothing calls it).
    void ShowSetUnit();
    // The press picked something of the field.
    bool PickedAny() const {
        return drag_.pickUnitSelectHandle || drag_.pickEnemySelectHandle || drag_.dragFromCachedStageGO;
    }

private:
    DeployBench& bench_;
    TroopPlacement& placement_;
    TroopDrag& drag_;
    ControllerHost& host_;
    TroopDrops& drops_;
    ComponentDrops& components_;
    std::uint32_t EarthLayer = 0;
};

} // namespace KV
