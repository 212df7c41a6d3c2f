#pragma once
#include "engine/render/ImageEffect.h"

namespace engine {

// The screen effects a camera may carry. The backends draw flat images, so these
// keep their settings and pass the image on unchanged; switching them is what the
// game does with them.

// Glow around bright parts of the image.
class BloomEffect : public ComponentOf<BloomEffect, ImageEffect> {
public:
    void OnRenderImage(RenderImage&) override {}
};

// Darkened screen corners.
class VignetteEffect : public ComponentOf<VignetteEffect, ImageEffect> {
public:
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
