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
    // Merges stop at this star level.
    static constexpr std::int32_t MergeTopStar = 4;
    static constexpr int MergeTries = 4;
    // One step while no gesture is under way; true while it works on a move.
    bool Step(IBattleController& controller, IBattleManager& manager, ScreenTapper& tapper);
    // Two like troops standing on the field (same unit, same star level below the top;
    // not the hero, no building) are merged as a person merges them: a press on the
    // handle of one, a drag onto the other and a release there, which frees a placement
    // and keeps the army's strength; at most MergeTries gestures a deployment. True
    // while it works on that.
    bool MergeStep(IBattleController& controller, IBattleManager& manager, ScreenTapper& tapper);
    bool Merging() const { return merging_.has_value(); }
    // A new deployment may move a troop again.
    void Reset() {
        pending_.reset();
        done_ = false;
        merging_.reset();
        mergeTries_ = 0;
    }

    // Over the whole run: troops picked up on the field and dropped on another cell.
    int moved = 0;
    // Over the whole run: like troops on the field merged into one.
    int merged = 0;

private:
    struct Pending {
        std::int32_t unitId = 0;
        IBattleManager::Cell from{0, 0};
        IBattleManager::Cell to{0, 0};
        bool sent = false;
    };
    std::optional<Pending> pending_;
    bool done_ = false;
    // The merge under way: the dragged troop and the placements left before it.
    std::optional<std::pair<std::int32_t, std::int32_t>> merging_;
    int mergeTries_ = 0;
};

} // namespace KV
