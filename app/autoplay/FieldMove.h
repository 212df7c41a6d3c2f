#pragma once
#include <cstdint>
#include <optional>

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
    // A new deployment may move a troop again.
    void Reset() {
        pending_.reset();
        done_ = false;
    }

    // Over the whole run: troops picked up on the field and dropped on another cell.
    int moved = 0;

private:
    struct Pending {
        std::int32_t unitId = 0;
        IBattleManager::Cell from{0, 0};
        IBattleManager::Cell to{0, 0};
        bool sent = false;
    };
    std::optional<Pending> pending_;
    bool done_ = false;
};

} // namespace KV
