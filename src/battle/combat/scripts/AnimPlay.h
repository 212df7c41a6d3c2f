#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace KV {

// Plays what is put under its container: pulses the container's first animator's
// "trigger" to 2 for 0.1 s and plays its first particle system.
class AnimPlay : public engine::ComponentOf<AnimPlay> {
public:
    static constexpr float PulseTime = 0.1f;

    void PlayAni();

    // "AnimEffectContainer", an empty object made at the world origin on creation.
    engine::Ref<engine::Transform> Container;

protected:
    void Awake() override;
};

} // namespace KV
