/*
 * Animates a UIGradient on the same object through its setters, which request the mesh rebuild.
 * StartGradientShine arms the swing; Update then turns the gradient and moves colorPoint up to 1
 * and back until it falls below 0, where the shine stops itself.
 */
#include "uikit/effect/UIGradientExtension.h"

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/scene/JsonValues.h"

namespace KV {

// The settings alone are copied. The gradient reference and the progress keep their defaults, so a
// copy starts idle and finds its own UIGradient.
UIGradientExtension::UIGradientExtension(const UIGradientExtension& other)
    : ComponentOf(other),
      angleSpeed(other.angleSpeed),
      shineSpeed(other.shineSpeed),
      color1End(other.color1End),
      color2End(other.color2End),
      color3End(other.color3End),
      color4End(other.color4End) {}

void UIGradientExtension::Load(const nlohmann::json& p) {
    using engine::json::Get;
    using engine::json::ToColor;
    angleSpeed = p.value("angleSpeed", angleSpeed);
    shineSpeed = p.value("shineSpeed", shineSpeed);
    color1End = Get(p, "color1End", color1End, ToColor);
    color2End = Get(p, "color2End", color2End, ToColor);
    color3End = Get(p, "color3End", color3End, ToColor);
    color4End = Get(p, "color4End", color4End, ToColor);
}

void UIGradientExtension::StartGradientShine() {
    isStartedShine = true;
    colorPoint = 0.001f;
    sign = 1.f;
}

void UIGradientExtension::Update() {
    if (!started_) {
        // Found on the first frame, once every component of the object is in place.
        started_ = true;
        // A gradient assigned before the first update is kept.
        if (gradient.IsEmpty()) gradient = GetComponent<UIGradient>();
    }
    auto* g = gradient.get();
    if (!isStartedShine || !g) return;
    float dt = engine::Time::deltaTime();
    float rotation = g->rotation() + angleSpeed * dt;
    // 180 and -180 degrees are the same direction, so the jump keeps the angle bounded; the excess
    // beyond 180 is dropped.
    if (rotation > 180.f) rotation = -180.f;
    g->SetRotation(rotation);

    // At the default speed of 1.5 the way up takes about 0.67 seconds, and the way back the same.
    colorPoint += shineSpeed * dt * sign;
    if (colorPoint < 0.f) {
        isStartedShine = false;
        colorPoint = 0.f;
    } else if (colorPoint >= 1.f) {
        sign = -1.f;
        colorPoint = 1.f;
    }
    const engine::Vector4 white(1.f);
    const engine::Vector4* ends[] = {&color1End, &color2End, &color3End, &color4End};
    // This also runs on the frame that ends the shine, with colorPoint at 0, so the gradient is
    // left exactly white.
    for (int i = 0; i < 4; ++i) g->SetColor(i + 1, glm::mix(white, *ends[i], colorPoint));
}

} // namespace KV
