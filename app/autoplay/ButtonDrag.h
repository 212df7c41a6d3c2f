#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "contracts/IBattleManager.h"

namespace engine {
class GameObject;
}

namespace KV {

class ScreenTapper;
class UIBattleSetter;

// The units a player drags from the HUD's unit buttons onto the field, as a person
// does it: a press on the button, a drag over a few frames to the next proposed cell
// of the deploy area and a release there, through the input service. In the
// deployment: the hero (while it is not on the field) and the buildings (towers,
// walls) that still have a placement, a tower that shoots at the enemy on the proposed
// cell furthest up the field; the hero first, then a first tower, a wall, a tower of
// each other kind and further towers; in the fight: the deliverers' skills. Each
// unit is tried Tries times a deployment; a drag that puts nothing on the field is
// given up, nothing is done in its place. Reads game time only.
class ButtonDrag {
public:
    static constexpr int Tries = 3;
    // Proposed cells a tower that shoots at the enemy chooses from.
    static constexpr int FrontChoices = 6;

    // One step while no gesture is under way; true while it works on a unit (a
    // gesture sent or its result awaited).
    bool Step(UIBattleSetter& hud, IBattleManager& manager, ScreenTapper& tapper, bool fighting);
    // Whether a hero or building waits for a placement while none is left (a person
    // then takes a troop off the field to make room).
    bool WantsPlacement(UIBattleSetter& hud, IBattleManager& manager) const;
    // Unit ids in the order a person sets them, given which of them stand on the field.
    static std::vector<std::int32_t> InOrder(std::vector<std::int32_t> ids,
                                             const std::function<bool(std::int32_t)>& standing);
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
    // Whether a person would drag that unit now (with `placed`, only while a placement is left).
    static bool Wanted(IBattleManager& manager, std::int32_t unitId, bool fighting, bool placed);
    // The HUD's unit ids in the order a person sets them.
    static std::vector<std::int32_t> InOrder(UIBattleSetter& hud, const IBattleManager& manager);
    // The units of that record on the field, and (for a deliverer) at work.
    static int OnField(const IBattleManager& manager, std::int32_t unitId);

    std::optional<Pending> pending_;
    // Tries this deployment or fight, by unit id.
    std::vector<std::int32_t> tried_;
    // Refused drops this deployment: the next try aims at another proposed cell.
    std::vector<Refusal> refused_;
};

} // namespace KV
