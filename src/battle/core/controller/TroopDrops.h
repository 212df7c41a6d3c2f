#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "battle/core/controller/TroopDrag.h"
#include "contracts/IBattleController.h"
#include "core/collections/Pair.h"

namespace engine {
class GameObject;
}

namespace KV {

class IUnit;

// The release of a dragged troop: sold, merged, put on or swapped with a bench stage,
// placed, moved or swapped on the field, or put back where it came from. Every path
// returns one placement permission for each troop it takes off the field and takes one
// for each troop it builds, so the manager's pool counts the free field places; no
// path loses the dragged troop or the one it displaces. Owned by the battle input
// controller. Main thread only.
class TroopDrops {
public:
    using Entry = IBattleController::CachedEntry;
    using EntryPair = Pair<std::int32_t, std::string>;
    using Cell = glm::ivec2;

    explicit TroopDrops(const TroopDrag::Context& context);

    // The bench stage under the pointer (the hit object or its parent), or none.
    engine::GameObject* CastStage();
    // The parent of the troop or enemy handle under the pointer, or none.
    engine::GameObject* CastTroopHandle();

    // Release of a troop dragged from a bench stage.
    void DropCachedTroop();
    // Release of a troop dragged from the field.
    void DropFieldTroop();
    // The dragged bench troop goes back to the stage it came from.
    void BackToCache();
    // The dragged field troop is rebuilt where it stood.
    void PutBackFieldTroop();
    // Sells the dragged troop when the pointer is on the sell button; true when sold.
    bool TrySellTroop(bool fromField);
    // Merges the dragged troop onto the placed troop of `target`; `fromField` frees a place.
    void MergeOntoFieldTroop(engine::GameObject* target, bool fromField);
    // A bench troop placed at `point`; the one troop under it, if any, goes to the bench.
    void PlaceCachedTroop(const glm::vec3& point, const Cell& cell, std::deque<engine::GameObject*> handles);
    // A field troop moved to `point`, swapping with the one troop under it, if any.
    void MoveFieldTroop(const glm::vec3& point, const Cell& from, const Cell& to,
                        std::deque<engine::GameObject*> handles);
    void DropFieldTroopOnStage(engine::GameObject* stage);
    // The dragged troop merged with the like troop of a bench stage.
    void MergeIntoStage(engine::GameObject* stage, const Entry& there);
    // Builds the troop at `point`; the build takes one permission. `giveBack`: one is
    // given back for it first (and taken again when nothing is built). `charge`: it
    // comes from the bench and pays its cost; a troop moved on the field pays nothing.
    std::vector<IUnit*> PlaceAgain(std::int32_t unitId, const glm::vec3& point, const std::string& save,
                                   bool giveBack, bool charge);

    // Whether like units of that id merge: troops do (when the rules let them);
    // buildings and skill deliverers never.
    bool Merges(std::int32_t unitId) const;
    // Sale value of a troop: 6 x 2^star.
    static std::int32_t TroopSaleValue(std::int32_t starLevel);
    // First UI object under the pointer is the deploy page's call-or-sell button.
    static bool PointerOnSellButton();
    void RefreshCallPageIfShown();
    // The info panel of the component a merge rolled, at a position.
    static void ShowMergeResult(const std::string& merged, const glm::vec3& position);
    void ShowTutorialMerge() const;

private:
    ControllerHost& host_;
    DeployBench& bench_;
    TroopPlacement& placement_;
    TroopDrag& drag_;
    std::uint32_t SelectUnitHandle = 0;
    std::uint32_t ControllerCacheHandle = 0;
    std::uint32_t EarthLayer = 0;
};

} // namespace KV
