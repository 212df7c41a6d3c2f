#pragma once
#include <cstdint>
#include <string>

namespace KV {

// The animations a unit plays through its animator's int parameter "trigger".
enum class AnimationType : std::int32_t { None = 0, Idle = 1, Attack = 2, Move = 3, Skill = 4, Die = 5 };

// The value given to "trigger" for an animation (each type maps to its own number).
inline std::int32_t AnimationCondition(AnimationType anim) { return static_cast<std::int32_t>(anim); }

// The clip name of an animation: "idle", "attack", "move", "skill", "die" ("" for none).
inline std::string AnimationClipName(AnimationType anim) {
    switch (anim) {
        case AnimationType::Idle: return "idle";
        case AnimationType::Attack: return "attack";
        case AnimationType::Move: return "move";
        case AnimationType::Skill: return "skill";
        case AnimationType::Die: return "die";
        case AnimationType::None: break;
    }
    return {};
}

} // namespace KV
