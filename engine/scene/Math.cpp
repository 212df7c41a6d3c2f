/*
 * Rotation and smoothing helpers on top of glm, taking and giving degrees. Euler and EulerAngles
 * share the order y, x, z and must change together.
 */
#include "engine/scene/Math.h"

#include <algorithm>
#include <cmath>

namespace engine::math {

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    float len = glm::length(axis);
    if (len < Epsilon) return Identity();
    return glm::angleAxis(glm::radians(degrees), axis / len);
}

Quaternion Euler(const Vector3& d) {
    return AngleAxis(d.y, Up()) * AngleAxis(d.x, Right()) * AngleAxis(d.z, Forward());
}

namespace {
float Wrap360(float deg) {
    float r = std::fmod(deg, 360.f);
    if (r < 0.f) r += 360.f;
    // Adding 360 to a tiny negative angle can round to 360 itself, so values this close become 0
    // and the range stays half-open.
    if (r >= 360.f - 1e-4f) r = 0.f;
    return r;
}
} // namespace

Vector3 EulerAngles(const Quaternion& q) {
    // R = Ry * Rx * Rz; glm matrices are indexed [column][row].
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // For this order the element equals -sin(x). The clamp keeps rounding from pushing asin out of
    // its domain.
    float m12 = m[2][1];
    float x = std::asin(std::clamp(-m12, -1.f, 1.f));
    float y;
    float z;
    // The limit is reached at about 89.74 degrees of x; beyond it the atan2 arguments of the
    // normal branch approach zero.
    if (std::abs(m12) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold the z turn into y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.f;
    }
    return Vector3(Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z)));
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    float len = glm::length(forward);
    if (len < Epsilon) return Identity();
    Vector3 f = forward / len;
    Vector3 r = glm::cross(up, f);
    if (glm::length(r) < Epsilon) {
        // Forward parallel to up: pick any right-hand axis.
        r = glm::cross(std::abs(f.x) < 0.9f ? Right() : Forward(), f);
    }
    r = glm::normalize(r);
    Vector3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

bool Approximately(float a, float b) {
    // The absolute floor of 8e-6 rules up to magnitude 8; above that the tolerance grows, to 0.001
    // at 1000.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-6f * 8.f);
}

bool Approximately(const Vector3& a, const Vector3& b, float tolerance) {
    return glm::length(a - b) <= tolerance;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.f / smoothTime;
    float x = omega * dt;
    float e = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // Reaching or passing the target snaps to it and clears the velocity, so the next call starts
    // from rest.
    if ((target - current > 0.f) == (out > target)) {
        out = target;
        velocity = 0.f;
    }
    return out;
}

} // namespace engine::math
