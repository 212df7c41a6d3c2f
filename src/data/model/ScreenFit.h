#pragma once
#include <glm/vec4.hpp>

namespace KV {

// How the main camera fits a screen: the margins of tall screens, the side bars of
// wide ones, and the fitted aspect, rate and orthographic size.
struct ScreenFit {
    // The design aspect (width over height) above which a screen gets side bars.
    static constexpr float DesignAspect = 0.5622189f;
    // The aspect at which the fit rate is 1.
    static constexpr float BaseAspect = 0.4618227f;
    // The aspect span over which the orthographic size grows by 1.2.
    static constexpr float AspectSpan = 0.1003962f;
    // Height over width above which a screen counts as tall.
    static constexpr double TallScreen = 1.86;

    float FullScreenUpFix = 0.f;
    float FullScreenDownFix = 0.f;
    float FullScreenCameraOffsetZ = 0.f;
    bool isScreenScaleFit = false;
    // The camera viewport: x, y, width, height in normalized screen units.
    glm::vec4 ScreenScaleTRect{0.f, 0.f, 1.f, 1.f};
    // The camera's aspect after fitting (at most DesignAspect).
    float Aspect = 0.f;
    float ScreenFitRate = 1.f;
    float OrthographicSize = 0.f;

    static ScreenFit Compute(int pixelWidth, int pixelHeight);
};

} // namespace KV
