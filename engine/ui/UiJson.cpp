/*
 * Turns template JSON into UI values, resource names into shared resources, and paths into objects
 * of the transform tree. The JSON readers return the caller's fallback when the key is absent,
 * while a value of an unusable kind throws. The loaders return null both for an empty name and for
 * a failed lookup, but only the failed lookup logs a warning.
 */
#include "engine/ui/UiJson.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Transform.h"

namespace engine::uijson {

TextAnchor Anchor(const nlohmann::json& p, const char* key, TextAnchor fallback) {
    static const std::string_view names[] = {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                             "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
    return Enum(p, key, fallback, names);
}

RectOffset Padding(const nlohmann::json& p, const char* key, RectOffset fallback) {
    auto it = p.find(key);
    if (it == p.end()) return fallback;
    // Needs four entries, since at() throws on a missing one; further entries are ignored.
    if (it->is_array()) {  // [left, right, top, bottom]
        return {it->at(0).get<int>(), it->at(1).get<int>(), it->at(2).get<int>(), it->at(3).get<int>()};
    }
    if (it->is_number()) {
        int v = it->get<int>();
        return {v, v, v, v};
    }
    // Sides absent from the object keep their fallback: {"left": 4} over 1, 1, 1, 1 gives 4, 1, 1,
    // 1.
    return {it->value("left", fallback.left), it->value("right", fallback.right), it->value("top", fallback.top),
            it->value("bottom", fallback.bottom)};
}

std::shared_ptr<Sprite> LoadSprite(const std::string& name) {
    if (name.empty()) return nullptr;
    auto sprite = Resources::LoadSprite(name);
    if (!sprite) log::Warning("UI: sprite \"{}\" was not found", name);
    return sprite;
}

std::shared_ptr<Material> LoadMaterial(const std::string& name) {
    if (name.empty()) return nullptr;
    auto m = Resources::Load<Material>(name);
    if (!m) log::Warning("UI: material \"{}\" was not found", name);
    return m;
}

std::shared_ptr<Texture> LoadTexture(const std::string& name) {
    if (name.empty()) return nullptr;
    auto t = Resources::Load<Texture>(name);
    if (!t) log::Warning("UI: texture \"{}\" was not found", name);
    return t;
}

Transform* Resolve(Transform& from, std::string_view path) {
    if (path.empty()) return nullptr;
    Transform* at = &from;
    if (path.front() == '/') {
        at = from.root();
        path.remove_prefix(1);
        if (path.empty()) return at;
        // The first name may be the top object itself.
        auto slash = path.find('/');
        // With a top object named "Root", "/Root/a" and "/a" both look for "a" below it.
        if (path.substr(0, slash) == at->gameObject().name()) {
            if (slash == std::string_view::npos) return at;
            path.remove_prefix(slash + 1);
        }
    }
    // Empty names are skipped, so "a//b" and "a/b/" work like "a/b". A failed step leaves `at`
    // null, which ends the walk and is the result.
    while (!path.empty() && at) {
        auto slash = path.find('/');
        std::string_view head = path.substr(0, slash);
        if (head == "..") {
            at = at->parent();
        } else if (head != "." && !head.empty()) {
            at = at->Find(head);
        }
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return at;
}

} // namespace engine::uijson
