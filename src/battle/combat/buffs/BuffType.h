#pragma once
#include <cstdint>

namespace KV {

enum class BuffType : std::int32_t { Tag = 0, ChangeAttr = 1, ActionLimit = 2, PreStateSet = 3 };
enum class ActionLimitType : std::int32_t { None = 0, Stationary = 1, Disarm = 2, Protected = 4, Fall = 8 };
enum class PreStateType : std::int32_t { None = 0, DeployWithNoDeploy = 1 };
// The occasions on which a buff trigger fires.
enum class TriggerType : std::int32_t { Unlimited = 0, BulletTag = 1, SkillTag = 2, KillTarget = 3, Dead = 4, BeDamage = 5 };

} // namespace KV
