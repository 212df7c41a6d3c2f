#pragma once
#include <cstdint>

#include "engine/scene/Math.h"

namespace KV {

// The geometry of the deploy page's hero carousel over its horizontal normalised
// position: n cards, card i at i x step with step = 1 / (n - 1). The centred card is
// 342 x 500 at full scale, a card one step away 342 x 450 at scale 0.7.
struct DeployCarousel {
    static constexpr float SetIndexTime = 0.3f;
    static constexpr float SnapTime = 0.2f;
    static constexpr float SmallScale = 0.7f;
    static constexpr float BigScale = 1.f;

    static engine::Vector2 CentredSize() { return {342.f, 500.f}; }
    static engine::Vector2 SideSize() { return {342.f, 450.f}; }

    // 0 when there are fewer than two cards (nothing moves then).
    static float Step(std::int32_t count);
    // The card nearest to `position`: the smallest k >= 0 with
    // position + step / 2 - (k + 1) x step <= 0 (halfway goes to the lower card),
    // within 0..count - 1; 0 for fewer than two cards.
    static std::int32_t Nearest(float position, std::int32_t count);
    // Where a move to card `index` ends: the index kept within the cards.
    static float PositionOf(std::int32_t index, std::int32_t count);

    // The look of the card nearest to the position and of its neighbour on the side
    // of the position, by how far the position is off the nearest card (0 to 0.5 steps).
    struct Look {
        std::int32_t nearest = 0;
        // -1 when the position is on the nearest card's far side of either end.
        std::int32_t neighbour = -1;
        engine::Vector2 nearestSize;
        float nearestScale = 1.f;
        engine::Vector2 neighbourSize;
        float neighbourScale = SmallScale;
    };
    static Look LookAt(float position, std::int32_t count);
};

} // namespace KV
