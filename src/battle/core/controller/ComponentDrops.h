#pragma once
#include <glm/vec2.hpp>

#include <cstdint>
#include <functional>
#include <string>

#include "battle/core/controller/PlacedTroop.h"
#include "battle/core/controller/TroopDrag.h"
#include "contracts/IBattleController.h"
#include "core/collections/Pair.h"

namespace engine {
class GameObject;
}

namespace KV {

class TroopDrops;

// Dragging a component from the deploy bench and dropping it: sold, moved to another
// stage, plugged into a bench troop or mounted on a placed troop (after a question
// when the units have no slot of its kind). Owned by the battle input controller.
// Main thread only.
class ComponentDrops {
public:
    using Entry = IBattleController::CachedEntry;
    using EntryPair = Pair<std::int32_t, std::string>;
    using UnitList = PlacedTroop::UnitList;
    using Cell = glm::ivec2;

    ComponentDrops(const TroopDrag::Context& context, TroopDrops& drops);

    // Starts dragging the component entry of a stage.
    void StartDragComponent(engine::GameObject* stage, const Entry& entry);
    // Moves the drag card with the pointer.
    void DragComponent();
    // Settles a component drag.
    void DropComponent();
    // Appends the component to a bench troop's save text and confirms.
    void PlugComponentToCachedTroop(engine::GameObject* stage, std::int32_t componentId, bool direct);
    // Mounts the component on each unit of a placed troop and records its new state.
    void MountComponentOnTroop(const UnitList& units, std::int32_t componentId, const Cell& cell);

private:
    // Asks whether to plug a component into units without its slot; `plug` runs on yes.
    void AskToPlug(std::function<void()> plug);

    ControllerHost& host_;
    DeployBench& bench_;
    TroopPlacement& placement_;
    TroopDrag& drag_;
    TroopDrops& drops_;
};

} // namespace KV
