#pragma once
#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class GameObject;
}

namespace KV {

class ControllerHost;
class DeployBench;
class TroopPlacement;

// The touch under way in the fight's deployment: what was pressed (a bench stage, a
// placed troop's or an enemy's tap handle), what is dragged (a bench troop, a field
// troop or a component) with its unit id, save text and star level, and the stage the
// pointer is over.
struct TroopDrag {
    // What the battle lets a drop do with troops; the defaults are the normal battle's.
    struct Rules {
        // A troop dropped on a like troop (same unit, same star level) merges with it.
        bool mergesTroops = true;
        // A dragged troop shows its sale on the troop button and is sold over it.
        bool sellsTroops = true;
    };
    Rules rules;

    engine::GameObject* pickUnitSelectHandle = nullptr;
    glm::vec3 PickUnitSelectPosition{0.f};
    std::optional<std::string> PickUnitSave;
    std::int32_t PickUnitStarLevel = 0;
    // Unit id of the troop being dragged.
    std::int32_t pickUnitId_ = -1;
    engine::GameObject* pickEnemySelectHandle = nullptr;
    bool isDragUnitInBattle = false;
    engine::GameObject* dragFromCachedStageGO = nullptr;
    engine::GameObject* dragOnCacheStageGO = nullptr;
    bool isDragUnitFromCachedStage = false;
    std::int32_t pickComponent = 0;
    bool isDragComponentFromCached = false;

    // The parts a drag works on, owned by the controller.
    struct Context {
        ControllerHost& host;
        DeployBench& bench;
        TroopPlacement& placement;
        TroopDrag& drag;
    };
};

} // namespace KV
