#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>


#include "data/tables/framework/AConfigStruct.h"

namespace KV {

// A bullet record of "/Bullet.json": what a shot looks like, whom it collects and the
// skills, effects and sounds it applies.
struct BulletVO : AConfigStruct {
    std::int32_t Appearance = 0;
    std::int32_t AppearanceType = 0;
    std::int32_t LaunchPoint = 0;
    float Size = 0.f;
    std::int32_t Tag = 0;
    std::int32_t Type = 0;
    std::int32_t SubType = 0;
    std::int32_t Rebound = 0;
    std::int32_t Speed = 0;
    std::int32_t RangeType = 0;
    std::int32_t Camp = 0;
    std::int32_t Object = 0;
    float AttackAngle = 0.f;
    float RangeValue = 0.f;
    float RangeMax = 0.f;
    std::vector<std::int32_t> Skill;
    std::vector<std::int32_t> Effect;
    std::vector<std::int32_t> Sound;
    float EffectBornTime = 0.f;
    float HitTime = 0.f;
    float DelayDestroy = 0.f;
    std::int32_t ScreenShock = 0;

    // A copy that belongs to the caller.
    BulletVO Clone() const { return *this; }
};

void ReadConfig(const nlohmann::json& j, BulletVO& vo);

} // namespace KV
