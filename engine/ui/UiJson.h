#pragma once
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/scene/JsonValues.h"
#include "engine/ui/Rect.h"

namespace engine {

class Sprite;
class Material;
class Texture;
class Transform;

// Readers of the settings of UI components in templates.
namespace uijson {

// An enumerator by its name in `names` (or its number); `fallback` for anything else.
template <typename E, std::size_t N>
E Enum(const nlohmann::json& p, const char* key, E fallback, const std::string_view (&names)[N]) {
    auto it = p.find(key);
    if (it == p.end()) return fallback;
    if (it->is_number_integer()) {
        int v = it->get<int>();
        return v >= 0 && static_cast<std::size_t>(v) < N ? static_cast<E>(v) : fallback;
    }
    if (it->is_string()) {
        auto s = it->get<std::string>();
        for (std::size_t i = 0; i < N; ++i) {
            if (names[i] == s) return static_cast<E>(i);
        }
    }
    throw nlohmann::json::type_error::create(302, std::string("unknown value for ") + key, &*it);
}

TextAnchor Anchor(const nlohmann::json& p, const char* key, TextAnchor fallback);
RectOffset Padding(const nlohmann::json& p, const char* key, RectOffset fallback);
// "Atlas/UIAtlas:icon_Gold" (a sprite of an atlas) or "Textures/Dot" (a whole image).
std::shared_ptr<Sprite> LoadSprite(const std::string& name);
std::shared_ptr<Material> LoadMaterial(const std::string& name);
std::shared_ptr<Texture> LoadTexture(const std::string& name);

// An object named by a path from `from`: "" none, "." itself, "a/b" below it, ".."
// its parent ("../Sibling"), "/a/b" from the top of its tree.
Transform* Resolve(Transform& from, std::string_view path);

} // namespace uijson
} // namespace engine
