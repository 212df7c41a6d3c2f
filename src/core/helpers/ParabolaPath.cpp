/*
 * Solves a throw between two points once in Init, then answers position and velocity for a given
 * time from the stored start velocity and gravity. SetTime also stores the current time and point.
 */
#include "core/helpers/ParabolaPath.h"

#include <algorithm>
#include <cmath>

namespace KV {

ParabolaPath::ParabolaPath(const Vector3& start, const Vector3& end, float height, float gravity) {
    Init(start, end, height, gravity);
}

void ParabolaPath::Init(const Vector3& start, const Vector3& end, float, float gravity) {
    m_start = start;
    m_end = end;
    // A gravity that is not downwards would make the times imaginary.
    m_gravity = gravity < 0.f ? gravity : -9.8f;
    m_height = (std::fabs(end.z - start.z) + 1.5f * std::fabs(end.x - start.x)) / 10.f;
    // Measured from the higher end, so neither root below gets a negative argument.
    float apex = std::max(start.y, end.y) + m_height;
    // Time to fall a height h is sqrt(2h / g). For level ends 20 apart in z, the height is 2 and
    // each half takes about 0.64 s.
    m_upTime = std::sqrt(-2.f / m_gravity * (apex - start.y));
    m_downTime = std::sqrt(-2.f / m_gravity * (apex - end.y));
    m_totalTime = m_upTime + m_downTime;
    // Both ends at one place: no flight at all rather than a division by zero.
    float inv = m_totalTime > 0.f ? 1.f / m_totalTime : 0.f;
    // The upward speed is just what gravity uses up by m_upTime, so the vertical velocity is zero
    // at the top.
    m_velocityStart = Vector3((end.x - start.x) * inv, -m_gravity * m_upTime, (end.z - start.z) * inv);
    m_position = start;
    m_time = 0.f;
}

ParabolaPath::Vector3 ParabolaPath::GetPosition(float t) const {
    if (t == 0.f) return m_start;
    // Returning the stored end avoids rounding error in the formula. Other times, even outside the
    // flight, follow the same parabola.
    if (t == m_totalTime) return m_end;
    return m_start + m_velocityStart * t + Vector3(0.f, m_gravity * t * t * 0.5f, 0.f);
}

ParabolaPath::Vector3 ParabolaPath::GetVelocity(float t) const {
    if (t == 0.f) return m_velocityStart;
    return m_velocityStart + Vector3(0.f, m_gravity * t, 0.f);
}

void ParabolaPath::SetTime(float t) {
    if (isClampStartEnd) t = std::clamp(t, 0.f, m_totalTime);
    m_time = t;
    m_position = GetPosition(t);
}

std::vector<ParabolaPath::Vector3> ParabolaPath::GetPathPoint(int num) const {
    std::vector<Vector3> out;
    if (num <= 0) return out;
    out.reserve(static_cast<std::size_t>(num));
    // Four points over a 2 s flight fall at 0.5, 1, 1.5 and 2 s; the start is left out.
    for (int i = 1; i <= num; ++i) out.push_back(GetPosition(m_totalTime / static_cast<float>(num) * static_cast<float>(i)));
    return out;
}

} // namespace KV
