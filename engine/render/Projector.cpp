/*
 * Reads a projector's settings from JSON, offering each current value as the fallback, so that a
 * second load changes just the keys it names.
 */
#include "engine/render/Projector.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/JsonValues.h"

namespace engine {

void Projector::Load(const nlohmann::json& p) {
    orthographic = json::Get(p, "orthographic", orthographic);
    orthographicSize = json::Get(p, "orthographicSize", orthographicSize);
    fieldOfView = json::Get(p, "fieldOfView", fieldOfView);
    aspectRatio = json::Get(p, "aspectRatio", aspectRatio);
    nearClipPlane = json::Get(p, "nearClipPlane", nearClipPlane);
    farClipPlane = json::Get(p, "farClipPlane", farClipPlane);
    ignoreLayers = json::Get(p, "ignoreLayers", ignoreLayers);
    if (auto it = p.find("material"); it != p.end()) {
        const std::string name = it->get<std::string>();
        // A failed load still replaces the earlier material with null; the warning is the only
        // sign, and the other settings stay as read.
        material = Resources::Load<Material>(name);
        if (!material) log::Warning("projector: no material \"{}\"", name);
    }
}

} // namespace engine
