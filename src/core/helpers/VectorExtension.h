#pragma once
#include <array>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"

namespace KV {

// The ground distance of range checks (depth scaled by 0.6667, height ignored), twelve
// fixed directions and rings of points around a position.
struct VectorExtension {
    static constexpr float DepthScale = 0.6667f;

    static float NormalSquareDistance(const engine::Vector3& a, const engine::Vector3& b);
    static float NormalDistance(const engine::Vector3& a, const engine::Vector3& b);
    // -1 closer than the minimum, 1 farther than the maximum, else 0 (negative bounds count as 0).
    static int InDistance(const engine::Vector3& a, const engine::Vector3& b, float compareDisMin,
                          float compareDisMax = -1.f);
    // Plain ground-plane distance.
    static float MyDistance(const engine::Vector3& a, const engine::Vector3& b);
    static float MathAbs(const engine::Vector3& v);
    static float MathAbs(const engine::Vector2& v);
    // Direction i: the x axis turned by i x 30 degrees about the vertical, z then times 1.5.
    static const std::array<engine::Vector3, 12>& Dirs();
    // Rings of twelve points: the first at `range`, then at 2, 3, ... up to floor(range - 0.5).
    static std::vector<engine::Vector3> RotateRoundFix(const engine::Vector3& position, float range);
    static engine::Vector3 RotateRound(const engine::Vector3& position, const engine::Vector3& center,
                                       const engine::Vector3& axis, float angle);
    static engine::Vector3 MaxValue(const engine::Vector3& vector);
    static void ResetChildScale(engine::GameObject* go, const engine::Vector3& scale);
};

} // namespace KV
