/*
 * Maps between a scroll position, a card index and the look of the cards, without keeping any
 * state. Step is the common unit, and its 0 for fewer than two cards keeps the divisions in LookAt
 * from running.
 */
#include "ui/battle/deploy/DeployCarousel.h"

#include <algorithm>
#include <cmath>

namespace KV {
namespace {

engine::Vector2 Lerp(const engine::Vector2& a, const engine::Vector2& b, float t) { return a + (b - a) * t; }
float Lerp(float a, float b, float t) { return a + (b - a) * t; }

} // namespace

float DeployCarousel::Step(std::int32_t count) { return count > 1 ? 1.f / static_cast<float>(count - 1) : 0.f; }

std::int32_t DeployCarousel::Nearest(float position, std::int32_t count) {
    const float step = Step(count);
    if (step <= 0.f) return 0;
    // With three cards the step is 0.5: position 0.25 gives card 0, position 0.3 card 1.
    for (std::int32_t k = 0; k < count - 1; ++k)
        if (position + step / 2.f - static_cast<float>(k + 1) * step <= 0.f) return k;
    return count - 1;
}

float DeployCarousel::PositionOf(std::int32_t index, std::int32_t count) {
    if (count <= 1) return 0.f;
    return static_cast<float>(std::clamp(index, 0, count - 1)) * Step(count);
}

DeployCarousel::Look DeployCarousel::LookAt(float position, std::int32_t count) {
    Look look;
    look.nearest = Nearest(position, count);
    const float step = Step(count);
    const float at = static_cast<float>(look.nearest) * step;
    // For three cards at position 0.3, card 1 is 0.4 steps off, so it scales to 0.88 and card 0 to
    // 0.82. The cap holds when the position runs past either end.
    const float off = step > 0.f ? std::min(std::fabs(position - at) / step, 0.5f) : 0.f;
    look.nearestSize = Lerp(CentredSize(), SideSize(), off);
    look.nearestScale = Lerp(BigScale, SmallScale, off);
    const std::int32_t side = position < at ? look.nearest - 1 : look.nearest + 1;
    if (step > 0.f && side >= 0 && side < count) look.neighbour = side;
    look.neighbourSize = Lerp(SideSize(), CentredSize(), off);
    look.neighbourScale = Lerp(SmallScale, BigScale, off);
    return look;
}

} // namespace KV
