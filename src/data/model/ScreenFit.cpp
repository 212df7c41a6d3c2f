/*
 * Turns a screen's pixel size into margins, viewport and camera values; the rate and size use the
 * aspect after its cap at DesignAspect.
 */
#include "data/model/ScreenFit.h"

#include <algorithm>

namespace KV {

ScreenFit ScreenFit::Compute(int pixelWidth, int pixelHeight) {
    ScreenFit fit;
    if (pixelWidth <= 0 || pixelHeight <= 0) return fit;
    if (static_cast<double>(pixelHeight) / static_cast<double>(pixelWidth) > TallScreen) {
        fit.FullScreenUpFix = 40.f;
        fit.FullScreenDownFix = 80.f;
        fit.FullScreenCameraOffsetZ = 3.f;
    }
    fit.Aspect = static_cast<float>(pixelWidth) / static_cast<float>(pixelHeight);
    if (fit.Aspect > DesignAspect) {
        fit.isScreenScaleFit = true;
        // A 1200 by 1600 screen has aspect 0.75, so k is about 0.75 and each bar takes about
        // 0.125.
        float k = DesignAspect / fit.Aspect;
        fit.ScreenScaleTRect = {(1.f - k) * 0.5f, 0.f, k, 1.f};
        fit.Aspect = DesignAspect;
    }
    fit.ScreenFitRate = BaseAspect / fit.Aspect;
    float t = std::clamp((fit.Aspect - BaseAspect) / AspectSpan, 0.f, 1.f);
    fit.OrthographicSize = (t * 1.2f + 18.f) * fit.ScreenFitRate;
    return fit;
}

} // namespace KV
