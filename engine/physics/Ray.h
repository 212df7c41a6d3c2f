#pragma once
#include "engine/scene/Math.h"

namespace engine {

// A half-line: an origin and a unit direction.
struct Ray {
    Vector3 origin{0.f};
    Vector3 direction{0.f, 0.f, 1.f};

    Ray() = default;
    Ray(const Vector3& o, const Vector3& d) : origin(o), direction(glm::length(d) > 0.f ? glm::normalize(d) : d) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace engine
