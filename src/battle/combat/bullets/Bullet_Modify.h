/*
 * Numbers the bullet record fields that an edit can address, in steps of 10 from 2010 to 2180; the
 * explicit values keep a code independent of declaration order.
 */
#pragma once
#include <cstdint>

namespace KV {

// Edit codes of bullet record fields.
enum class Bullet_Modify : std::int32_t {
    Tag = 2010,
    Type = 2020,
    SubType = 2030,
    Speed = 2040,
    RangeMax = 2050,
    RangeType = 2060,
    RangeValue = 2070,
    Camp = 2080,
    Object = 2090,
    Skill = 2100,
    AppearanceType = 2110,
    Appearance = 2120,
    DelayDestroy = 2130,
    Size = 2140,
    HitTime = 2150,
    Effect = 2160,
    EffectBornTime = 2170,
    ScreenShock = 2180,
};

} // namespace KV
