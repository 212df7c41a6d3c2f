/*
 * Writes one process value into both brightness and alpha: 0.25 gives (0.75, 0.75, 0.75, 0.25), so
 * the colour grows darker and more opaque together.
 */
#include "battle/combat/scripts/SpriteDarkMask.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/scene/JsonValues.h"

namespace KV {

void SpriteDarkMask::Load(const nlohmann::json& p) {
    DarkProcess = engine::json::Get(p, "DarkProcess", DarkProcess);
}

void SpriteDarkMask::Awake() {
    sprite = GetComponent<engine::SpriteRenderer>();
    // Until SetProcess is called, tempColor holds the colour the renderer had at this point.
    if (engine::SpriteRenderer* r = sprite.get()) tempColor = r->color;
}

void SpriteDarkMask::SetProcess(float darkProcess) {
    float p = darkProcess;
    if (std::fabs(p - DarkProcess) >= 0.05f) p = std::clamp(p, 0.f, 1.f);
    DarkProcess = p;
    tempColor = engine::Vector4(1.f - p, 1.f - p, 1.f - p, p);
    if (engine::SpriteRenderer* r = sprite.get()) r->color = tempColor;
}

} // namespace KV
