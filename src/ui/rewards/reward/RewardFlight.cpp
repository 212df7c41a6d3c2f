/*
 * Starts a particle flight between two transforms and makes sure its end action runs once, whether
 * a particle lands or the flight can't start.
 */
#include "ui/rewards/reward/RewardFlight.h"

#include <memory>
#include <utility>

#include "battle/combat/effects/EffectFactory.h"
#include "battle/combat/effects/ParticleFlyEffect.h"
#include "battle/combat/effects/ParticleFlyEffector.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Texture.h"
#include "engine/scene/Transform.h"

namespace KV {

// A sprite 128 wide and 64 high gives 0.5. An empty rectangle counts as square, which also avoids
// dividing by zero.
float RewardFlight::HeightOverWidth(const std::shared_ptr<engine::Sprite>& sprite) {
    if (!sprite || sprite->rect.z <= 0.f || sprite->rect.w <= 0.f) return 1.f;
    return sprite->rect.w / sprite->rect.z;
}

void RewardFlight::Fly(EffectType type, engine::Transform* from, engine::Transform* to,
                       const std::shared_ptr<engine::Sprite>& sprite, int count, float size, Arrived arrived) {
    // An effect that is missing or of another class leaves fly null and takes the immediate path
    // below.
    auto* fly = from && to ? dynamic_cast<ParticleFlyEffect*>(EffectFactory::BuildEffect(type, from->position(), Life))
                           : nullptr;
    ParticleFlyEffector* effector = fly ? fly->Effector() : nullptr;
    if (!effector) {
        if (arrived) arrived();
        return;
    }
    effector->ShowSprite(sprite);
    ParticleFlyEffector::EndAction end;
    if (arrived) {
        // Every particle that lands reports; the action runs for the first.
        end = [arrived = std::make_shared<Arrived>(std::move(arrived))](const engine::Particle&) {
            if (*arrived) {
                // Moved out and cleared before the call, so a call that leads back here finds
                // nothing to run.
                Arrived once = std::move(*arrived);
                *arrived = nullptr;
                once();
            }
        };
    }
    // If Set refuses, no particle will land, so the end action is run by hand; the particle passed
    // is a blank one it ignores.
    if (!effector->Set(*from, *to, glm::vec3(0.f), glm::vec3(0.f), count, HeightOverWidth(sprite), end, size) && end)
        end(engine::Particle{});
}

} // namespace KV
