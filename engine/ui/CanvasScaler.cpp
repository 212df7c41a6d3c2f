/*
 * Works out a canvas's scale factor from the screen size. ScaleFor changes nothing, so Canvas can
 * use it to detect changes, while Handle writes the result to the canvas on the same object.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/ui/Canvas.h"
#include "engine/ui/UiJson.h"

namespace engine {

void CanvasScaler::Load(const nlohmann::json& p) {
    static const std::string_view modes[] = {"ConstantPixelSize", "ScaleWithScreenSize", "ConstantPhysicalSize"};
    static const std::string_view match[] = {"MatchWidthOrHeight", "Expand", "Shrink"};
    uiScaleMode = uijson::Enum(p, "uiScaleMode", uiScaleMode, modes);
    screenMatchMode = uijson::Enum(p, "screenMatchMode", screenMatchMode, match);
    scaleFactor = p.value("scaleFactor", scaleFactor);
    referenceResolution = json::Get(p, "referenceResolution", referenceResolution, json::ToVector2);
    matchWidthOrHeight = p.value("matchWidthOrHeight", matchWidthOrHeight);
    referencePixelsPerUnit = p.value("referencePixelsPerUnit", referencePixelsPerUnit);
}

float CanvasScaler::ScaleFor(Vector2 screen) const {
    switch (uiScaleMode) {
        case ScaleMode::ConstantPixelSize:
        case ScaleMode::ConstantPhysicalSize: return scaleFactor;
        case ScaleMode::ScaleWithScreenSize: break;
    }
    // Keeps zero and negative sizes out of the divisions and logarithms below.
    if (referenceResolution.x <= 0.f || referenceResolution.y <= 0.f || screen.x <= 0.f || screen.y <= 0.f) return 1.f;
    float w = screen.x / referenceResolution.x;
    float h = screen.y / referenceResolution.y;
    switch (screenMatchMode) {
        // With ratios of 2 and 1, Expand takes 1 and Shrink takes 2.
        case ScreenMatchMode::Expand: return std::min(w, h);
        case ScreenMatchMode::Shrink: return std::max(w, h);
        case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    // Blending logarithms lets opposite ratios cancel: 2 and 0.5 at a match of 0.5 give 1, where a
    // plain average gives 1.25. A match of 0 follows the width, 1 the height.
    float m = std::clamp(matchWidthOrHeight, 0.f, 1.f);
    float lw = std::log2(w), lh = std::log2(h);
    return std::pow(2.f, lw + (lh - lw) * m);
}

void CanvasScaler::Handle(Vector2 screen) {
    if (auto* c = GetComponent<Canvas>()) {
        c->SetScaleFactor(ScaleFor(screen));
        c->referencePixelsPerUnit = referencePixelsPerUnit;
    }
}

} // namespace engine
