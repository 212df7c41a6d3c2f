/*
 * Turns JSON values into vectors, rotations and colours. The readers first check the shape through
 * RequireArray, then convert the elements with At, so a wrong length or a non-number ends in a
 * JSON exception and no partial result.
 */
#include "engine/scene/JsonValues.h"

#include <cctype>
#include <cstdlib>

namespace engine::json {
namespace {
using nlohmann::json;

float At(const json& v, std::size_t i) { return v.at(i).get<float>(); }

void RequireArray(const json& v, std::size_t min, std::size_t max, const char* what) {
    if (!v.is_array() || v.size() < min || v.size() > max)
        throw json::type_error::create(302, std::string("expected ") + what + ", got " + v.dump(), &v);
}
} // namespace

Vector2 ToVector2(const json& v) {
    RequireArray(v, 2, 2, "[x, y]");
    return {At(v, 0), At(v, 1)};
}

Vector3 ToVector3(const json& v) {
    RequireArray(v, 3, 3, "[x, y, z]");
    return {At(v, 0), At(v, 1), At(v, 2)};
}

Vector4 ToVector4(const json& v) {
    RequireArray(v, 4, 4, "[x, y, z, w]");
    return {At(v, 0), At(v, 1), At(v, 2), At(v, 3)};
}

Quaternion ToRotation(const json& v) {
    RequireArray(v, 3, 4, "[x, y, z] degrees or [x, y, z, w]");
    if (v.size() == 3) return math::Euler(ToVector3(v));
    // The quaternion constructor takes w first, while the JSON holds it last. Dividing by the
    // length accepts unnormalised input, and a near-zero one becomes the identity.
    Quaternion q(At(v, 3), At(v, 0), At(v, 1), At(v, 2));
    float len = glm::length(q);
    return len > math::Epsilon ? q / len : math::Identity();
}

Vector4 ToColor(const json& v) {
    if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#';
        // Each digit is checked here because strtol would quietly stop at a bad character.
        for (std::size_t i = 1; ok && i < s.size(); ++i) ok = std::isxdigit(static_cast<unsigned char>(s[i])) != 0;
        if (!ok) throw json::type_error::create(302, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got " + s, &v);
        // Reads two hex digits: "#FF8000" gives 1, 128/255 (about 0.502), 0, and alpha 1.
        auto byte = [&](std::size_t at) { return static_cast<float>(std::strtol(s.substr(at, 2).c_str(), nullptr, 16)) / 255.f; };
        return {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.f};
    }
    RequireArray(v, 3, 4, "[r, g, b, a]");
    return {At(v, 0), At(v, 1), At(v, 2), v.size() == 4 ? At(v, 3) : 1.f};
}

} // namespace engine::json
