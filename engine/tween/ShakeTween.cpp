/*
 * Moves a value along a chain of random swings around its origin. The first GoCycle calls Prepare,
 * which reads the origin and builds the swings; later loops and replays reuse both. Each GoCycle
 * then blends between two neighbouring swings and hands the result to the setter.
 */
#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "engine/tween/TweenManager.h"

namespace engine {

ShakeTween::ShakeTween(Getter getter, Setter setter, float duration, Vector3 strength, int vibrato, float randomness,
                       bool fadeOut)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      duration_(std::max(0.f, duration)),
      strength_(strength),
      vibrato_(std::max(1, vibrato)),
      randomness_(std::clamp(randomness, 0.f, 180.f)),
      fadeOut_(fadeOut) {
    // Replaces the OutQuad default, which would rush through the first swings and drag out the
    // last.
    SetEase(Ease::Linear);
}

void ShakeTween::Prepare() {
    ready_ = true;
    origin_ = getter_();
    std::mt19937 rng(TweenManager::Instance().NextSeed());
    std::uniform_real_distribution<float> unit(-1.f, 1.f);
    const float deg = std::numbers::pi_v<float> / 180.f;
    // A vibrato of 10 over 0.5 seconds gives 5 swings: four random ones, faded to 1, 0.8, 0.6 and
    // 0.4 with fadeOut_, and the closing zero.
    int count = std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato_) * duration_)));
    float angle = unit(rng) * std::numbers::pi_v<float>;
    float tilt = unit(rng) * std::numbers::pi_v<float> * 0.5f;
    swings_.clear();
    for (int i = 0; i < count - 1; ++i) {
        float decay = fadeOut_ ? 1.f - static_cast<float>(i) / static_cast<float>(count) : 1.f;
        Vector3 dir(std::cos(angle) * std::cos(tilt), std::sin(angle) * std::cos(tilt), std::sin(tilt));
        swings_.push_back(dir * strength_ * decay);
        // The next swing goes about the other way, turned by up to `randomness`.
        angle += std::numbers::pi_v<float> + unit(rng) * randomness_ * deg;
        tilt = -tilt + unit(rng) * randomness_ * deg * 0.5f;
    }
    // The closing zero leads the value back to the origin without a jump.
    swings_.push_back(Vector3(0.f));
}

void ShakeTween::GoCycle(float position, bool, int) {
    // A callback between two loops of the same step can destroy the target, so this is checked
    // before the getter or setter runs.
    if (hasTarget() && !TargetsAlive()) return;
    if (!ready_) Prepare();
    float p = duration_ > 0.f ? EasedProgress(position) : (zeroAtEnd() ? 1.f : 0.f);
    if (p <= 0.f || p >= 1.f) {
        setter_(origin_);
        return;
    }
    float s = p * static_cast<float>(swings_.size());
    auto i = static_cast<std::size_t>(s);
    // Just below the end, rounding can lift s to the full count, which would index past the last
    // swing.
    if (i >= swings_.size()) i = swings_.size() - 1;
    float f = s - static_cast<float>(i);
    // With 5 swings and p at 0.5, s is 2.5, so the value is halfway from swing 1 to swing 2; swing
    // 0 is reached from zero.
    Vector3 a = i == 0 ? Vector3(0.f) : swings_[i - 1];
    Vector3 b = swings_[i];
    setter_(origin_ + a + (b - a) * f);
}

} // namespace engine
