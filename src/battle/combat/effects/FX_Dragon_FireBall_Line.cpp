/*
 * Bends a line renderer into a wave and scrolls both the wave and its texture. Awake measures the
 * line and gives it a material copy of its own; Update then rewrites the points from the curve and
 * moves the texture offset. The timer and offset carry over between frames, which keeps the motion
 * continuous.
 */
#include "battle/combat/effects/FX_Dragon_FireBall_Line.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace KV {

float FX_Dragon_FireBall_Line::Curve::Evaluate(float t) const {
    if (keys.empty()) return 0.f;
    if (keys.size() == 1) return keys.front().y;
    const float start = keys.front().x;
    const float span = keys.back().x - start;
    // Keys that share one time leave no period to repeat over, and fmod by zero would give NaN.
    if (span <= 0.f) return keys.front().y;
    // fmod keeps the sign of its first argument, so a negative remainder is moved up by one span.
    // With keys from 0 to 2, t = 5 gives 1 and t = -0.5 gives 1.5.
    float u = std::fmod(t - start, span);
    if (u < 0.f) u += span;
    u += start;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (u <= keys[i].x) {
            const glm::vec2 a = keys[i - 1], b = keys[i];
            const float w = b.x > a.x ? (u - a.x) / (b.x - a.x) : 0.f;
            return a.y + (b.y - a.y) * w;
        }
    }
    return keys.back().y;
}

void FX_Dragon_FireBall_Line::Load(const nlohmann::json& p) {
    loop = p.value("loop", loop);
    segments = p.value("segments", segments);
    widthScale = p.value("widthScale", widthScale);
    meshSpeed = p.value("meshSpeed", meshSpeed);
    materialSpeed = p.value("materialSpeed", materialSpeed);
    lineRenderer.Load(p, "lineRenderer");
    if (auto it = p.find("curve"); it != p.end() && it->is_array()) {
        curve.keys.clear();
        for (const auto& k : *it)
            if (k.is_array() && k.size() == 2) curve.keys.emplace_back(k[0].get<float>(), k[1].get<float>());
    }
}

void FX_Dragon_FireBall_Line::Awake() {
    lineRenderer.Resolve(transform());
    timer = 0.f;
    auto* line = lineRenderer.get();
    if (!line) return;
    // Read before SetPositionCount changes the points; Update spreads the new points from 0 to
    // this z.
    length = line->GetPosition(1).z;
    auto shared = line->sharedMaterial();
    material = shared ? std::make_shared<engine::Material>(*shared) : std::make_shared<engine::Material>("FireLine");
    line->SetSharedMaterial(material);
    offset = material->GetTextureOffset("_MainTex");
    line->SetPositionCount(std::max(segments, 2));
}

void FX_Dragon_FireBall_Line::Update() {
    auto* line = lineRenderer.get();
    if (!line || !material) return;
    const float dt = engine::Time::deltaTime();
    timer += meshSpeed * dt;
    // The same minimum of two as in Awake, which also keeps n - 1 below from being zero.
    const int n = std::max(segments, 2);
    for (int i = 0; i < n; ++i) {
        const float a = static_cast<float>(i) / static_cast<float>(n - 1);
        line->SetPosition(i, {curve.Evaluate(static_cast<float>(loop) * (a + timer)) * widthScale, 0.f, a * length});
    }
    offset.x -= materialSpeed * dt;
    material->SetTextureOffset("_MainTex", offset);
}

} // namespace KV
