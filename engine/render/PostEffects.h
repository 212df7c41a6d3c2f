#pragma once
#include "engine/render/ImageEffect.h"

namespace engine {

// The screen effects a camera may carry. The backends draw flat images, so these
// keep their settings and pass the image on unchanged; switching them is what the
// game does with them.

// Glow around bright parts of the image: parts brighter than `threshold` glow with
// `intensity`, blurred over `blurSize`.
class BloomEffect : public ComponentOf<BloomEffect, ImageEffect> {
public:
    float threshold = 0.8f;
    float intensity = 1.f;
    float blurSize = 2.f;
    void Load(const nlohmann::json& properties) override;
    void OnRenderImage(RenderImage&) override {}
};

// Darkened screen corners: how dark (`intensity`) and how soft their edge (`blur`).
// `pulse` (0 to 1) is how far a passing darkening has gone beyond the resting
// intensity; the flat views show it as a dark tint over the world.
class VignetteEffect : public ComponentOf<VignetteEffect, ImageEffect> {
public:
    float intensity = 0.f;
    float blur = 0.f;
    float pulse = 0.f;
    void Load(const nlohmann::json& properties) override;
    void OnRenderImage(RenderImage&) override {}
};

// Outlines drawn around highlighted objects.
class OutlineEffect : public ComponentOf<OutlineEffect, ImageEffect> {
public:
    void OnRenderImage(RenderImage&) override {}
};

// A swirl over the whole screen: `DistortStrength` how far pixels move, `Angle` how
// far the swirl turns.
class DistortEffect : public ComponentOf<DistortEffect, ImageEffect> {
public:
    float DistortStrength = 0.f;
    float Angle = 0.f;
    void Load(const nlohmann::json& properties) override;
    void OnRenderImage(RenderImage&) override {}
};

} // namespace engine
