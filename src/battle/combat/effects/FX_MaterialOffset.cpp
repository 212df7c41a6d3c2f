/*
 * Gives the renderer a private material in Awake, then moves one texture's offset a little further
 * each frame.
 */
#include "battle/combat/effects/FX_MaterialOffset.h"

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/scene/JsonValues.h"

namespace KV {

void FX_MaterialOffset::Load(const nlohmann::json& p) {
    textureName = engine::json::Get(p, "textureName", textureName);
    speed = engine::json::Get(p, "speed", speed, engine::json::ToVector2);
}

void FX_MaterialOffset::Awake() {
    offset = engine::Vector2(0.f);
    if (!targetRenderer.get()) targetRenderer = GetComponent<engine::Renderer>();
    engine::Renderer* r = targetRenderer.get();
    if (!r || !r->sharedMaterial()) return;
    // Scrolling the shared material would move the texture on other renderers that use it.
    material = std::make_shared<engine::Material>(*r->sharedMaterial());
    r->SetSharedMaterial(material);
}

void FX_MaterialOffset::Update() {
    offset += speed * engine::Time::deltaTime();
    if (!material) return;
    const std::string st = textureName + "_ST";
    // The scale is kept, or taken as 1 when the property is absent; the old offset is replaced,
    // since scrolling starts from zero.
    const engine::Vector4 old = material->HasProperty(st) ? material->GetVector(st) : engine::Vector4(1.f, 1.f, 0.f, 0.f);
    material->SetVector(st, engine::Vector4(old.x, old.y, offset.x, offset.y));
}

} // namespace KV
