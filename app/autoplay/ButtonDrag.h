#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "contracts/IBattleManager.h"

namespace engine {
class GameObject;
}

namespace KV {

class ScreenTapper;
struct UnitVO;
class UIBattleSetter;

// The units a player drags from the HUD's unit buttons onto the field, as a person
// does it: a press on the button, a drag over a few frames to a proposed cell of the
// deploy area (ChooseCell) and a release there, through the input service. In the
// deployment: the hero (while it is not on the field) and the buildings (towers,
// walls) that still have a placement once the bench's troops took theirs; the hero
// first, then a first tower, a wall, a tower of each other kind and further towers
// (among towers alike, the kind set the fewest times this run first: a person tries
// the tower a new card brought); in the fight: the deliverers' skills. Each
// unit is tried Tries times a deployment; a drag that puts nothing on the field is
// given up, nothing is done in its place. Reads game time only.
class ButtonDrag {
public:
    static constexpr int Tries = 3;
    // Proposed cells a tower that shoots at the enemy chooses from.
    static constexpr int FrontChoices = 6;
    // Proposed cells a cure or aura tower and a wall choose from.
    static constexpr int FieldChoices = 12;

    // One step while no gesture is under way; true while it works on a unit (a
    // gesture sent or its result awaited).
    bool Step(UIBattleSetter& hud, IBattleManager& manager, ScreenTapper& tapper, bool fighting);
    // Whether a hero or building waits for a placement while none is left (a person
    // then merges two like troops on the field to make room).
    bool WantsPlacement(UIBattleSetter& hud, IBattleManager& manager) const;
    // Unit ids in the order a person sets them, given which of them stand on the field
    // and how often each was set before this run.
    static std::vector<std::int32_t> InOrder(std::vector<std::int32_t> ids,
                                             const std::function<bool(std::int32_t)>& standing,
                                             const std::function<int(std::int32_t)>& setBefore = {});
    // A new deployment or fight: every unit may be tried again.
    void Reset() {
        pending_.reset();
        tried_.clear();
        refused_.clear();
    }

    // Over the whole run: units that stood on the field after a drag from their button.
    int dragged = 0;

private:
    struct Pending {
        std::int32_t unitId = 0;
        int before = 0;
        std::int32_t x = 0, y = 0;  // the cell aimed at
    };
    // A cell where a drop of that unit put nothing on the field.
    struct Refusal {
        std::int32_t unitId = 0;
        std::int32_t x = 0, y = 0;
        bool operator==(const Refusal&) const = default;
    };
    // The cell a person drops that unit on: a tower that shoots at the enemy up the
    // field, a cure or aura tower among the most of the player's creatures, a wall where
    // it lengthens the monsters' routes the most without cutting them off (none when
    // every proposed cell would), anything else on the first proposed cell.
    std::optional<IBattleManager::Cell> ChooseCell(IBattleManager& manager, const UnitVO& vo) const;
    // Whether a person would drag that unit now (with `placed`, only while a placement is left).
    static bool Wanted(IBattleManager& manager, std::int32_t unitId, bool fighting, bool placed);
    // The HUD's unit ids in the order a person sets them.
    std::vector<std::int32_t> InOrder(UIBattleSetter& hud, const IBattleManager& manager) const;
    // The units of that record on the field, and (for a deliverer) at work.
    static int OnField(const IBattleManager& manager, std::int32_t unitId);

    std::optional<Pending> pending_;
    // Tries this deployment or fight, by unit id.
    std::vector<std::int32_t> tried_;
    // Refused drops this deployment: the next try aims at another proposed cell.
    std::vector<Refusal> refused_;
    // Over the whole run: drags from its button that put the unit on the field, by unit id.
    std::map<std::int32_t, int> set_;
};

} // namespace KV
