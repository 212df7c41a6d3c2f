#pragma once
#include <vector>

#include "engine/scene/Math.h"

namespace KV {

// The ballistic arc between two points: uniform horizontal motion and a vertical
// throw under `gravity` (negative) that tops out h above the higher end, where
// h = (|dz| + 1.5 |dx|) / 10, so a longer (and a sideways) throw arcs higher.
class ParabolaPath {
public:
    using Vector3 = engine::Vector3;

    ParabolaPath(const Vector3& start, const Vector3& end, float height = 10.f, float gravity = -9.8f);
    // `height` is not used: the apex height follows from the ends.
    void Init(const Vector3& start, const Vector3& end, float height = 10.f, float gravity = -9.8f);

    // Exactly the start at 0 and exactly the end at the total time.
    Vector3 GetPosition(float time) const;
    Vector3 GetVelocity(float time) const;
    // `num` points at even times after the start; the last at the total time.
    std::vector<Vector3> GetPathPoint(int num) const;

    bool isClampStartEnd = false;

    const Vector3& start() const { return m_start; }
    const Vector3& end() const { return m_end; }
    float height() const { return m_height; }
    float gravity() const { return m_gravity; }
    float upTime() const { return m_upTime; }
    float downTime() const { return m_downTime; }
    float totalTime() const { return m_totalTime; }
    const Vector3& velocityStart() const { return m_velocityStart; }
    const Vector3& position() const { return m_position; }
    Vector3 top() const { return GetPosition(m_upTime); }
    Vector3 velocity() const { return GetVelocity(m_time); }
    float time() const { return m_time; }
    // Clamped to [0, total time] with `isClampStartEnd`; moves the current point.
    void SetTime(float t);

private:
    Vector3 m_start{0.f};
    Vector3 m_end{0.f};
    float m_height = 0.f;
    float m_gravity = -9.8f;
    float m_upTime = 0.f;
    float m_downTime = 0.f;
    float m_totalTime = 0.f;
    Vector3 m_velocityStart{0.f};
    Vector3 m_position{0.f};
    float m_time = 0.f;
};

} // namespace KV
