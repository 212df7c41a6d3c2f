#pragma once
#include "battle/units/buildings/ATower.h"

namespace KV {

// The state steps the tower kinds share.
struct TowerStates {
    // Whether the battle runs in its Playing mode.
    static bool Playing(const AUnit& tower);
    // Frame time counted off the cooldown.
    static void CountDown(ATower& tower);
    // Dead: the death step, with its log line.
    static void Die(ATower& tower);
    // Any state a kind does not use.
    static void Wrong(const ATower& tower);
    // Disarm: the target is held while it is set, wanted and alive, else released and
    // the tower searches again.
    static void Disarmed(ATower& tower, bool targetHeld);
    static bool IsDisarmed(ATower& tower);
    // The machine of the towers that search for a goal and attack it: Idle searches at
    // once, Searching takes the goal found, Attack attacks (and turns towards) a target
    // that `holds` keeps and lets go of any other, then the shared Disarm and Dead.
    static void SearchAndAttack(ATower& tower, bool (*holds)(ATower& tower, ICombatUnit& target));
};

} // namespace KV
