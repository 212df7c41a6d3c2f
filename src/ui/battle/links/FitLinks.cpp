/*
 * Picks the mount or replace link by comparing the unit's pre-set component count with its
 * maximum.
 */
#include "ui/battle/links/FitLinks.h"

#include "battle/units/base/AUnit.h"

namespace KV {

// The count reaching the maximum is already full: 3 of 3 gives OnReplaceComp, 2 of 3 OnMountComp.
// The result refers to the member itself, which may be an empty function, so test it before
// calling.
const FitLinks::MountLink& FitLinks::MountOrReplace(AUnit& unit) const {
    const bool full = unit.OwnBattleManagerPreSetComponentsCount() >= unit.CurAttr().MaxComponentNub();
    return full ? OnReplaceComp : OnMountComp;
}

} // namespace KV
