#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/Math.h"

namespace engine::json {

// Readers of the value kinds that templates and assets use. Each throws
// nlohmann::json::exception (type_error) for a value of the wrong shape.
Vector2 ToVector2(const nlohmann::json& value);
Vector3 ToVector3(const nlohmann::json& value);
Vector4 ToVector4(const nlohmann::json& value);
// Three numbers are Euler angles in degrees; four are a quaternion x, y, z, w.
Quaternion ToRotation(const nlohmann::json& value);
// Four numbers 0..1 (r, g, b, a; a may be left out), or a text "#RRGGBB" / "#RRGGBBAA".
Vector4 ToColor(const nlohmann::json& value);

// The value under `key` read with `read`, or `fallback` when the key is absent.
template <typename T, typename Read>
T Get(const nlohmann::json& object, const char* key, const T& fallback, Read read) {
    auto it = object.find(key);
    return it == object.end() ? fallback : read(*it);
}
template <typename T>
T Get(const nlohmann::json& object, const char* key, const T& fallback) {
    auto it = object.find(key);
    return it == object.end() ? fallback : it->template get<T>();
}

} // namespace engine::json
