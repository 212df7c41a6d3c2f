#pragma once
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Sets the scale factor of the canvas on its object from the screen size.
class CanvasScaler : public ComponentOf<CanvasScaler, UIBehaviour> {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    void Load(const nlohmann::json& properties) override;

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.f;
    Vector2 referenceResolution{800.f, 600.f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0 follows the width, 1 the height, in between a blend (in log space).
    float matchWidthOrHeight = 0.f;
    float referencePixelsPerUnit = 100.f;

    // The scale factor for a screen of this size.
    float ScaleFor(Vector2 screen) const;
    // Applies it to the canvas on the same object.
    void Handle(Vector2 screen);
};

} // namespace engine
