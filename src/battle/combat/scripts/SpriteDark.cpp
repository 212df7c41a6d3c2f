/*
 * Darkens a sprite through its renderer's colour: a process of 0.25 gives 0.75 in red, green and
 * blue, with alpha held at 1.
 */
#include "battle/combat/scripts/SpriteDark.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/media/ResourceMgr.h"
#include "engine/scene/JsonValues.h"

namespace KV {

void SpriteDark::Load(const nlohmann::json& p) { DarkProcess = engine::json::Get(p, "DarkProcess", DarkProcess); }

void SpriteDark::Awake() {
    sprite = GetComponent<engine::SpriteRenderer>();
    if (auto shared = ResourceMgr::Load<engine::Material>(DarkMaterialPath))
        flushMaterial = std::make_shared<engine::Material>(*shared);
}

void SpriteDark::SetProcess(float darkProcess) {
    // The compare comes before the clamp: 1.5 after a stored 1 passes it and yields the same black
    // again.
    if (darkProcess == DarkProcess) return;
    DarkProcess = std::clamp(darkProcess, 0.f, 1.f);
    const float v = 1.f - DarkProcess;
    tempColor = engine::Vector4(v, v, v, 1.f);
    if (engine::SpriteRenderer* r = sprite.get()) r->color = tempColor;
}

} // namespace KV
