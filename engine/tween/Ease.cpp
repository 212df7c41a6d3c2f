/*
 * Turns a tween's progress t into an eased value. Evaluate clamps t, settles the finished case and
 * picks the curve; bounce, elastic and flash curves go through helpers that the in, out and in-out
 * forms share. The overshoot argument changes meaning with the curve: the strength of the Back
 * curves, the amplitude of the Elastic ones and the number of swings of the Flash ones.
 * EaseFromName maps text to the same enum. Nothing is kept between calls besides the constant name
 * table.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {
namespace {
constexpr float Pi = std::numbers::pi_v<float>;

// Four arcs of one parabola, each shifted to its own lowest point. As n is d squared, the first
// reaches 1 at t = 1/d; the later ones dip to 0.75, 0.9375 and 0.984375 and come back to 1. The
// tests check upper bounds alone, so they must stay in rising order.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.f / d) return n * t * t;
    if (t < 2.f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Goes up and down `count` times; each swing shaped by `shape` (0..1 -> 0..1).
template <typename Shape>
float Flashes(float t, float count, Shape shape) {
    // The count is rounded and is at least 1. Going up and coming down are separate swings: with 4
    // swings, t = 0.3 gives s = 1.2, swing 1, which is falling, so a linear shape yields 0.8.
    int n = count < 1.f ? 1 : static_cast<int>(std::lround(count));
    float s = t * static_cast<float>(n);
    int k = static_cast<int>(std::floor(s));
    // At the end an odd number of swings stops at 1 and an even number back at 0.
    if (k >= n) return n % 2 == 1 ? 1.f : 0.f;
    float f = shape(s - static_cast<float>(k));
    return k % 2 == 0 ? f : 1.f - f;
}

float Elastic(float t, float amplitude, float period, bool in) {
    // The ends are returned outright, because the decaying power is still about 0.001 at the far
    // end and would leave a small offset.
    if (t <= 0.f) return 0.f;
    if (t >= 1.f) return 1.f;
    float p = period > 0.f ? period : 0.3f;
    // An amplitude below 1 would put 1/a outside the range of asin. The phase s makes the wave
    // meet the end value: for a = 1 it is a quarter period, 0.075 with the default 0.3.
    float a = amplitude < 1.f ? 1.f : amplitude;
    float s = p / (2.f * Pi) * std::asin(1.f / a);
    if (in) {
        float u = t - 1.f;
        return -(a * std::pow(2.f, 10.f * u) * std::sin((u - s) * (2.f * Pi) / p));
    }
    return a * std::pow(2.f, -10.f * t) * std::sin((t - s) * (2.f * Pi) / p) + 1.f;
}
} // namespace

float Evaluate(Ease ease, float t, float overshoot, float period) {
    if (t <= 0.f) t = 0.f;
    // Flash curves are let through because they may end at 0; Flashes decides that itself. For the
    // other curves this gives exactly 1 at the end, and the formulas below can count on t below 1,
    // as the square roots of the Circ curves need.
    if (t >= 1.f && ease != Ease::Flash && ease != Ease::InFlash && ease != Ease::OutFlash && ease != Ease::InOutFlash)
        return 1.f;
    const float s = overshoot;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.f - std::cos(t * Pi / 2.f);
        case Ease::OutSine: return std::sin(t * Pi / 2.f);
        case Ease::InOutSine: return -(std::cos(Pi * t) - 1.f) / 2.f;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2.f - t);
        // The in-out forms shrink the in curve into the first half and mirror it into the second:
        // t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
        case Ease::InOutQuad: return t < 0.5f ? 2.f * t * t : 1.f - std::pow(-2.f * t + 2.f, 2.f) / 2.f;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1.f - std::pow(1.f - t, 3.f);
        case Ease::InOutCubic: return t < 0.5f ? 4.f * t * t * t : 1.f - std::pow(-2.f * t + 2.f, 3.f) / 2.f;
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: return 1.f - std::pow(1.f - t, 4.f);
        case Ease::InOutQuart: return t < 0.5f ? 8.f * t * t * t * t : 1.f - std::pow(-2.f * t + 2.f, 4.f) / 2.f;
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: return 1.f - std::pow(1.f - t, 5.f);
        case Ease::InOutQuint: return t < 0.5f ? 16.f * std::pow(t, 5.f) : 1.f - std::pow(-2.f * t + 2.f, 5.f) / 2.f;
        // The power alone would start at about 0.001, so 0 is handled apart.
        case Ease::InExpo: return t == 0.f ? 0.f : std::pow(2.f, 10.f * t - 10.f);
        case Ease::OutExpo: return 1.f - std::pow(2.f, -10.f * t);
        case Ease::InOutExpo:
            if (t == 0.f) return 0.f;
            return t < 0.5f ? std::pow(2.f, 20.f * t - 10.f) / 2.f : (2.f - std::pow(2.f, -20.f * t + 10.f)) / 2.f;
        case Ease::InCirc: return 1.f - std::sqrt(1.f - t * t);
        case Ease::OutCirc: return std::sqrt(1.f - (t - 1.f) * (t - 1.f));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.f - std::sqrt(1.f - 4.f * t * t)) / 2.f
                            : (std::sqrt(1.f - std::pow(-2.f * t + 2.f, 2.f)) + 1.f) / 2.f;
        // Falls below 0 before rising, so callers must accept values outside 0..1: with s = 1, t =
        // 0.25 gives -0.03125.
        case Ease::InBack: return t * t * ((s + 1.f) * t - s);
        case Ease::OutBack: {
            float u = t - 1.f;
            return u * u * ((s + 1.f) * u + s) + 1.f;
        }
        case Ease::InOutBack: {
            float s2 = s * 1.525f;
            float u = t * 2.f;
            if (u < 1.f) return 0.5f * (u * u * ((s2 + 1.f) * u - s2));
            // Shifts the second half to run from -1 to 0, the form the out curve expects.
            u -= 2.f;
            return 0.5f * (u * u * ((s2 + 1.f) * u + s2) + 2.f);
        }
        case Ease::InElastic: return Elastic(t, s, period, true);
        case Ease::OutElastic: return Elastic(t, s, period, false);
        case Ease::InOutElastic:
            // Each half is a full elastic curve at half height; they join at 0.5.
            return t < 0.5f ? 0.5f * Elastic(t * 2.f, s, period, true)
                            : 0.5f * Elastic(t * 2.f - 1.f, s, period, false) + 0.5f;
        // The in form is the out form played backwards and upside down.
        case Ease::InBounce: return 1.f - OutBounce(1.f - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return t < 0.5f ? (1.f - OutBounce(1.f - 2.f * t)) / 2.f : (1.f + OutBounce(2.f * t - 1.f)) / 2.f;
        case Ease::Flash: return Flashes(t, s, [](float f) { return f; });
        case Ease::InFlash: return Flashes(t, s, [](float f) { return f * f; });
        case Ease::OutFlash: return Flashes(t, s, [](float f) { return f * (2.f - f); });
        case Ease::InOutFlash: return Flashes(t, s, [](float f) { return f < 0.5f ? 2.f * f * f : 1.f - 2.f * (1.f - f) * (1.f - f); });
    }
    // Reached only by a value that has no case above, which then behaves as linear.
    return t;
}

bool EaseFromName(std::string_view name, Ease& out) {
    // The array size has to grow with each added entry, or the initializer does not compile.
    static const std::array<std::pair<std::string_view, Ease>, 35> names{{
        {"Linear", Ease::Linear}, {"InSine", Ease::InSine}, {"OutSine", Ease::OutSine}, {"InOutSine", Ease::InOutSine},
        {"InQuad", Ease::InQuad}, {"OutQuad", Ease::OutQuad}, {"InOutQuad", Ease::InOutQuad},
        {"InCubic", Ease::InCubic}, {"OutCubic", Ease::OutCubic}, {"InOutCubic", Ease::InOutCubic},
        {"InQuart", Ease::InQuart}, {"OutQuart", Ease::OutQuart}, {"InOutQuart", Ease::InOutQuart},
        {"InQuint", Ease::InQuint}, {"OutQuint", Ease::OutQuint}, {"InOutQuint", Ease::InOutQuint},
        {"InExpo", Ease::InExpo}, {"OutExpo", Ease::OutExpo}, {"InOutExpo", Ease::InOutExpo},
        {"InCirc", Ease::InCirc}, {"OutCirc", Ease::OutCirc}, {"InOutCirc", Ease::InOutCirc},
        {"InBack", Ease::InBack}, {"OutBack", Ease::OutBack}, {"InOutBack", Ease::InOutBack},
        {"InElastic", Ease::InElastic}, {"OutElastic", Ease::OutElastic}, {"InOutElastic", Ease::InOutElastic},
        {"InBounce", Ease::InBounce}, {"OutBounce", Ease::OutBounce}, {"InOutBounce", Ease::InOutBounce},
        {"Flash", Ease::Flash}, {"InFlash", Ease::InFlash}, {"OutFlash", Ease::OutFlash}, {"InOutFlash", Ease::InOutFlash},
    }};
    for (const auto& [n, e] : names) {
        // The match is exact, including upper and lower case. With no match, out keeps the
        // caller's value.
        if (n == name) {
            out = e;
            return true;
        }
    }
    return false;
}

} // namespace engine
