#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "battle/map/EvaPair.h"
#include "battle/map/IntGrid.h"
#include "contracts/IBattleManager.h"
#include "data/tables/map/DeployAreaItem.h"
#include "data/tables/map/MapUnitItem.h"

namespace KV {

class MapData;
class ScreenTapper;

// At a terrain stop, one of the map's own pieces is moved as a person moves it: a press
// on the piece where the main camera shows it, a drag to the chosen cell and a release
// there, through the input service; the stop's OK is left to the page's handler. The
// piece goes where it makes the monsters' ways to the player's camp the longest without
// cutting them off (a water piece first: the monsters walk round it), or, when no move
// lengthens them, to the first cell an edit allows. The piece must then stand in the
// edit at that cell. When no finger can get there, the map stays as it is (nothing is
// done in its place). Reads game time only.
class TerrainEdit {
public:
    // Frames the camera stands still before the finger goes down.
    static constexpr int StillFrames = 5;
    struct Move {
        EvaPairPtr piece;
        IBattleManager::Cell to{0, 0};
        // The monsters' ways (summed cost) before and after the move.
        int before = 0;
        int after = 0;
    };

    // One step while the terrain stop's edit is open; true while it works on a move (a
    // gesture sent or its result awaited).
    bool Step(IBattleManager& manager, ScreenTapper& tapper);
    // The stop is left: the next one may move a piece again.
    void Reset() {
        pending_.reset();
        done_ = false;
        cameraAt_.reset();
        still_ = 0;
    }
    bool Done() const { return done_ && !pending_; }

    // The move a person makes on the open edit of `map`, given the units the map presets
    // (camp, enemy bases, birth points, stones) and the player's deploy areas, which it
    // keeps clear; only pieces of the tile types `affordable` takes (all without it).
    // None when no kept piece may move.
    static std::optional<Move> Choose(MapData& map, const std::vector<MapUnitItem>& preUnits,
                                      const std::vector<DeployAreaItem>& deployAreas,
                                      const std::function<bool(std::int32_t)>& affordable = {});
    // The summed cost (10 a side step, 14 a corner step) of the monsters' ways on `view`
    // from every place they come from to the player's camp; none when a way is cut off or
    // the map presets no camp.
    static std::optional<int> RouteSteps(const IntGrid& view, const std::vector<MapUnitItem>& preUnits,
                                         const IntGrid* waterShape);

    // Over the whole run: pieces moved at terrain stops.
    int moved = 0;

private:
    struct Pending {
        Move move;
        IBattleManager::Cell from{0, 0};
        bool sent = false;
    };
    std::optional<Pending> pending_;
    bool done_ = false;
    std::optional<glm::vec3> cameraAt_;
    int still_ = 0;
};

} // namespace KV
