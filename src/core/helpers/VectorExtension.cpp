/*
 * Measures distances on the ground plane and places points around a position. The range checks
 * shrink depth by DepthScale, while Dirs stretches it by 1.5; the two factors cancel almost
 * exactly, so a point RotateRoundFix puts at a given range also measures about that range with
 * NormalDistance.
 */
#include "core/helpers/VectorExtension.h"

#include <algorithm>
#include <cmath>

#include "core/helpers/Utils.h"
#include "engine/scene/Transform.h"

namespace KV {

float VectorExtension::NormalSquareDistance(const engine::Vector3& a, const engine::Vector3& b) {
    float dx = b.x - a.x;
    float dz = (b.z - a.z) * DepthScale;
    return dx * dx + dz * dz;
}

float VectorExtension::NormalDistance(const engine::Vector3& a, const engine::Vector3& b) {
    return std::sqrt(NormalSquareDistance(a, b));
}

int VectorExtension::InDistance(const engine::Vector3& a, const engine::Vector3& b, float compareDisMin,
                                float compareDisMax) {
    // Squares are compared to spare the root, which is why the bounds are clamped first: a
    // negative one would square to a positive. From the origin to (3, 0, 6), d2 is 9 + 4.0002
    // squared, about 25, so bounds 2 and 6 give 0.
    float d2 = NormalSquareDistance(a, b);
    float mn = std::max(compareDisMin, 0.f);
    float mx = std::max(compareDisMax, 0.f);
    if (d2 < mn * mn) return -1;
    if (d2 > mx * mx) return 1;
    return 0;
}

float VectorExtension::MyDistance(const engine::Vector3& a, const engine::Vector3& b) {
    float dx = b.x - a.x, dz = b.z - a.z;
    return std::sqrt(dx * dx + dz * dz);
}

float VectorExtension::MathAbs(const engine::Vector3& v) { return std::abs(v.x) + std::abs(v.y) + std::abs(v.z); }
float VectorExtension::MathAbs(const engine::Vector2& v) { return std::abs(v.x) + std::abs(v.y); }

const std::array<engine::Vector3, 12>& VectorExtension::Dirs() {
    static const std::array<engine::Vector3, 12> dirs = [] {
        std::array<engine::Vector3, 12> d{};
        for (int i = 0; i < 12; ++i) {
            engine::Vector3 v = engine::math::AngleAxis(static_cast<float>(i) * 30.f, engine::math::Up()) * engine::math::Right();
            v.z *= 1.5f;
            d[static_cast<std::size_t>(i)] = v;
        }
        return d;
    }();
    return dirs;
}

std::vector<engine::Vector3> VectorExtension::RotateRoundFix(const engine::Vector3& position, float range) {
    // Range 4 gives n = 3 and 36 points: slots 0-11 at distance 4, 12-23 at 2, 24-35 at 3. A small
    // range still gets its one ring.
    int n = std::max(static_cast<int>(std::floor(range - 0.5f)), 1);
    std::vector<engine::Vector3> points(static_cast<std::size_t>(n) * 12);
    const auto& dirs = Dirs();
    for (std::size_t i = 0; i < 12; ++i) {
        points[i] = position + dirs[i] * range;
        for (int r = 2; r <= n; ++r) points[i + 12 * static_cast<std::size_t>(r - 1)] = position + dirs[i] * static_cast<float>(r);
    }
    return points;
}

engine::Vector3 VectorExtension::RotateRound(const engine::Vector3& position, const engine::Vector3& center,
                                             const engine::Vector3& axis, float angle) {
    // The offset from the center is turned, then added back, so the distance to the center is
    // kept.
    return engine::math::AngleAxis(angle, axis) * (position - center) + center;
}

engine::Vector3 VectorExtension::MaxValue(const engine::Vector3&) { return Utils::max; }

void VectorExtension::ResetChildScale(engine::GameObject* go, const engine::Vector3& scale) {
    if (!go) return;
    engine::Transform& t = go->transform();
    // Direct children only; deeper objects keep their own local scale.
    for (int i = 0; i < t.childCount(); ++i) t.GetChild(i)->SetLocalScale(scale);
}

} // namespace KV
