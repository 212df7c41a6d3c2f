#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// x right, y up, z forward. Angles are in degrees at the interface.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

namespace math {

inline constexpr float Epsilon = 1e-5f;

inline Quaternion Identity() { return Quaternion(1.f, 0.f, 0.f, 0.f); }
inline Vector3 Zero() { return Vector3(0.f); }
inline Vector3 One() { return Vector3(1.f); }
inline Vector3 Up() { return Vector3(0.f, 1.f, 0.f); }
inline Vector3 Right() { return Vector3(1.f, 0.f, 0.f); }
inline Vector3 Forward() { return Vector3(0.f, 0.f, 1.f); }

// A turn by z about the z axis, then x about x, then y about y.
Quaternion Euler(const Vector3& degrees);
inline Quaternion Euler(float x, float y, float z) { return Euler(Vector3(x, y, z)); }
// The angles Euler() would need for `q`, each in [0, 360).
Vector3 EulerAngles(const Quaternion& q);
Quaternion AngleAxis(float degrees, const Vector3& axis);
// The rotation whose forward (+z) is `forward` and whose up is as close to `up` as possible;
// identity for a zero forward.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Up());
// True when the two values differ by less than a small relative tolerance.
bool Approximately(float a, float b);
bool Approximately(const Vector3& a, const Vector3& b, float tolerance = 1e-4f);
// A critically damped spring from `current` towards `target` over `dt` seconds, its
// speed kept in `velocity`; it never overshoots the target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);

} // namespace math
} // namespace engine
