#pragma once
#include <cstdint>

#include "core/hub/AObject.h"
#include "engine/scene/Math.h"

namespace KV {

// A ballistic arc from one point to another at a given horizontal speed under a given
// vertical pull (negative pulls down): the position and the flight direction after any
// horizontal distance along it. Poolable.
class DestinyParabolaRay : public AObject {
public:
    using Vector2 = engine::Vector2;
    using Vector3 = engine::Vector3;

    DestinyParabolaRay();

    // Sets the arc up. Refused (logged, false, the arc left cleared) when the two points
    // share their ground position or the speed is not positive: there is no flight time
    // to divide by.
    bool SetFromEnd(const Vector3& _form, const Vector3& _to, float _v, float _g);
    // The position and the velocity (as a facing direction) after the horizontal
    // distance z. Without a set-up arc both are zero.
    void GetPosition(float z, Vector3& pos, Vector3& rot);

    void OnDormancy();
    void OnDispose() override;

    float time = 0.f;
    Vector3 from{0.f};
    Vector3 to{0.f};
    float vertical_v = 0.f;
    Vector2 vertical_Vct{0.f};
    float g = 0.f;
    float b = 0.f;
    Vector2 temVX{0.f};
    bool Active = false;

private:
    void Clear();
};

} // namespace KV
