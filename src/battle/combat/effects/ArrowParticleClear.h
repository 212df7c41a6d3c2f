#pragma once
#include "core/hub/qo_Timer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace KV {

// Keeps its particles cleared while hidden and restarts them shortly after being
// shown, with a short particle life.
class ArrowParticleClear : public engine::ComponentOf<ArrowParticleClear> {
public:
    static constexpr float StartDelay = 0.15f;
    static constexpr float ShownLifetime = 0.75f;

    engine::Ref<engine::ParticleSystem> pparticleSystem;
    qo_Timer::Handle handle;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { handle.Cancel(); }
};

} // namespace KV
