#pragma once

namespace KV {

class IBattleManager;
class ScreenTapper;

// In the fight, the player's cannon is aimed and fired as a person does it: once its
// cooldown has run out and the battle holds shells, a finger presses on the open field
// a little short of the enemy creature nearest the cannon (one that stands and fights
// first), drags onto it and lifts there, through the input service; the battle's
// controller turns the gesture into the aim and the shot. Where no finger can press
// (the point lies under the UI, off the screen or on a handle of the field) no gesture
// is made.
class CannonAim {
public:
    // One step while no gesture is under way; true when a gesture was made.
    bool Step(IBattleManager& manager, ScreenTapper& tapper);

    // Over the whole run: aim gestures made.
    int gestures = 0;
};

} // namespace KV
