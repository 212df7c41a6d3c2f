#pragma once
#include <cstdint>

namespace KV {

// What a run magic does (the Type of its record).
enum class MagicType : std::int32_t {
    AddBuff = 0,                // attached to units: buffs on units of a matching magic tag
    AddPreSetUnitProperty = 1,  // placement properties of matching line-up units
    AddPreSetUnitEdit = 2,      // only the magic-tag modifiers of its entries
    ChangeStar = 100,           // more battle stars in a battle's star reward
    SlotNum = 101,              // attached to units: more component slots
    UnitLevelUp = 102,          // offered units of unit packages are levelled up once
    CraftManRecover = 103,      // camp hit points a craftsman stop restores
    Wade = 104,                 // a buff while a creature is in water
    SpeedCompete = 105,         // creatures swap two buffs by their speed
    ChangeBullet = 106,         // units of a listed id fire another bullet
    Flames = 107,               // only the magic-tag modifiers of its entries
    GetReward = 108,            // rewards from drops when the magic is gained
};

} // namespace KV
