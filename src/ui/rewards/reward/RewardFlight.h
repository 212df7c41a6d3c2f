#pragma once
#include <functional>
#include <memory>

#include "battle/combat/effects/EffectType.h"

namespace engine {
class Sprite;
class Transform;
} // namespace engine

namespace KV {

// A reward flight of the reward pages: a particle-fly effect built at `from` whose
// particles show `sprite` (its rectangle of the atlas texture) and home in on `to`.
// `count` particles of `size`; their height over width is the sprite's, 1 without
// one. `arrived` runs once for the first particle that lands (none: no end action).
// Nothing flies without a source, a target or an effect; then `arrived` runs at once,
// so that what it settles is never left pending.
struct RewardFlight {
    using Arrived = std::function<void()>;

    static constexpr float Life = 5.f;

    static void Fly(EffectType type, engine::Transform* from, engine::Transform* to,
                    const std::shared_ptr<engine::Sprite>& sprite, int count, float size, Arrived arrived = {});
    // The sprite's height over its width within its texture; 1 without a sprite.
    static float HeightOverWidth(const std::shared_ptr<engine::Sprite>& sprite);
};

} // namespace KV
