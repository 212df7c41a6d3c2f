#pragma once
#include <cstdint>
#include <optional>
#include <utility>

#include "contracts/IBattleController.h"
#include "contracts/IBattleManager.h"
#include "engine/scene/Math.h"

namespace KV {

class ScreenTapper;

// Once a deployment, a troop standing on the field (not the hero) is moved as a person
// moves it: a press on its handle where the main camera shows it, a drag to the next
// proposed free cell and a release there, through the input service. The troop must
// then stand recorded at that cell. When no finger can get there, or the gesture has
// no effect, the troop stays where it is (nothing is done in its place). Reads game
// time only.
class FieldMove {
public:
    // One step while no gesture is under way; true while it works on a move.
    bool Step(IBattleController& controller, IBattleManager& manager, ScreenTapper& tapper);
    // Once a deployment, a troop standing on the field (a soldier: not the hero, a wall
    // or a tower) is taken back to an empty stage of the bench as a person does it (a
    // drag from its handle to the stage), which frees its placement. True while it
    // works on that.
    bool BenchStep(IBattleController& controller, IBattleManager& manager, ScreenTapper& tapper);
    // A troop was dragged to the bench and its result is not read yet.
    bool Benching() const { return benching_.has_value(); }
    // A new deployment may move and bench a troop again.
    void Reset() {
        pending_.reset();
        done_ = false;
        benching_.reset();
        benched_ = false;
    }

    // Over the whole run: troops picked up on the field and dropped on another cell.
    int moved = 0;
    // Over the whole run: troops taken off the field to the bench.
    int benched = 0;

private:
    struct Pending {
        std::int32_t unitId = 0;
        IBattleManager::Cell from{0, 0};
        IBattleManager::Cell to{0, 0};
        bool sent = false;
    };
    std::optional<Pending> pending_;
    bool done_ = false;
    // The troop being benched and the placements left before.
    std::optional<std::pair<std::int32_t, std::int32_t>> benching_;
    bool benched_ = false;
};

} // namespace KV
