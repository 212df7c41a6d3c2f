#pragma once
#include "engine/ui/UIBehaviour.h"

namespace engine {

// The root of a UI tree drawn over the world view. A root canvas in a screen-space mode
// covers the screen: UI space is screen pixels, y up, origin at the lower left, and the
// canvas rectangle is the screen divided by the scale factor. A canvas below another
// one draws with its parent unless it overrides the sorting order.
class Canvas : public ComponentOf<Canvas, UIBehaviour> {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    void Load(const nlohmann::json& properties) override;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // Draw order among canvases: higher draws later (on top).
    int sortingOrder = 0;
    // A nested canvas with this set draws at its own sorting order.
    bool overrideSorting = false;
    float planeDistance = 100.f;
    float referencePixelsPerUnit = 100.f;

    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float f) { scaleFactor_ = f > 0.f ? f : 1.f; }
    bool isRootCanvas() const;
    // The root canvas of this tree (itself for a root).
    Canvas* rootCanvas() const;
    // Draws as a batch of its own (a root, or a nested canvas overriding the order).
    bool IsBatchRoot() const { return isRootCanvas() || overrideSorting; }
    // The order its batch draws at (a nested canvas without override: its root's).
    int EffectiveSortingOrder() const;
    // Order of registration, for stable sorting of equal orders.
    unsigned long long serial() const { return serial_; }

    // Fits a root screen-space canvas to the screen (UiSystem calls it each frame).
    void FitToScreen();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float scaleFactor_ = 1.f;
    unsigned long long serial_ = 0;
};

} // namespace engine
