#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace KV {

// How a unit's HP bar follows its hit points: nearly full bars jump, others slide.
struct HpBarFill {
    // The slide time to a new ratio; none sets the fill at once (above 0.9). An emptied
    // bar (0.0001 or less) slides in 0.2 s, any other in 0.3 s.
    static std::optional<float> SlideTime(float ratio);
    // Moves the fill image of the owner's HUD object of that tag to the ratio (kept in 0..1).
    static void Set(std::uint64_t owner, const std::string& tag, float ratio);
};

} // namespace KV
