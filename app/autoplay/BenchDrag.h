#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "contracts/IBattleController.h"
#include "contracts/IBattleManager.h"
#include "engine/scene/Math.h"

namespace engine {
class GameObject;
}

namespace KV {

class ScreenTapper;

// The troops waiting on the deploy bench, put on the field as a person does it: a
// press on the troop's bench stage (where the main camera shows it), a drag over a few
// frames to the next proposed cell of the deploy area and a release there, through the
// input service. After the gesture the troop must stand recorded at that cell; when no
// finger can get there (the stage or the cell off the screen or under the UI), when the
// controller cannot take the troop (no placement left) or after Tries gestures without
// effect, the troop is placed by the game's own placement instead. A stage under the
// tutorial's guidance waits (the player follows the guide first). Reads game time only.
class BenchDrag {
public:
    // Gestures at one troop before the game's placement takes it.
    static constexpr int Tries = 3;
    // Unscaled seconds the stage must keep its place on the screen before a press:
    // the bench slides in at the start of the deployment.
    static constexpr float SettleTime = 0.3f;
    // Unscaled seconds a bench may take to come to rest before its troop is placed.
    static constexpr float SettleLimit = 10.f;

    // One step of the deployment while no gesture is under way. True while it works
    // on a troop (a gesture sent, or the bench still coming to rest); false when the
    // bench holds no troop it can still do something with now (its troop waits under
    // the tutorial's guidance, or none is left).
    bool Step(IBattleController& controller, IBattleManager& manager, ScreenTapper& tapper);
    // Forgets the troop under way and the troops given up (a new deployment).
    void Reset() {
        pending_.reset();
        givenUp_.clear();
    }

    // Cells of the game's proposal looked through for a free one.
    static constexpr std::int32_t ProposedCells = 8;
    // Merges stop at this star level.
    static constexpr std::int32_t MergeTopStar = 4;

    int dragged = 0;
    // Of those, troops dropped onto a like troop on the field and merged with it.
    int merged = 0;
    // Troops the game's placement put on the field in place of a drag.
    int placed = 0;

private:
    struct Pending {
        engine::GameObject* stage = nullptr;
        IBattleController::CachedEntry entry;
        IBattleManager::Cell cell{0, 0};
        engine::Vector2 seen{-1.f};
        float steadySince = 0.f;
        float since = 0.f;
        // When the troop's stage was last looked at.
        float lookedAt = 0.f;
        int tries = 0;
        bool sent = false;
        // Dropped onto the like troop at `cell` (of star level `star`) to merge with it.
        bool merge = false;
        std::int32_t star = 0;
        // Waited under the tutorial's guidance (logged once).
        bool guided = false;
        // The drop onto the like troop came back: the like troop is dragged from the
        // field onto this troop's stage instead, where the two merge.
        bool reverse = false;
    };

    bool Choose(IBattleController& controller, IBattleManager& manager);
    // The cell of a placed troop the bench troop merges with, if any.
    static std::optional<IBattleManager::Cell> LikeTroop(IBattleController& controller,
                                                         const IBattleController::CachedEntry& entry);
    // The deploy resource does not cover the troop yet but will grow to it.
    static bool QiShort(const IBattleManager& manager, std::int32_t unitId);
    bool Landed(IBattleController& controller, const IBattleManager& manager) const;
    // The field handle of the like troop a merge aims at.
    static engine::GameObject* LikeHandle(IBattleController& controller, const Pending& troop);
    // The like troop left the field and the troop's stage holds the unit: merged.
    bool MergedOnBench(IBattleController& controller) const;
    void FallBack(IBattleController& controller, IBattleManager& manager, const std::string& why);

    std::optional<Pending> pending_;
    // Troops neither a drag nor the game's placement could put on the field.
    std::vector<IBattleController::CachedEntry> givenUp_;
};

} // namespace KV
