#pragma once
#include "core/hub/qo_Timer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace KV {

// Replays its particles at random intervals while enabled, each time with a random
// particle limit when `minNum` .. `maxNum` is a real range.
class RegularRandomParticles : public engine::ComponentOf<RegularRandomParticles> {
public:
    RegularRandomParticles() = default;
    RegularRandomParticles(const RegularRandomParticles& other);
    void Load(const nlohmann::json& properties) override;

    engine::Ref<engine::ParticleSystem> ParticleSystem;
    int minNum = 0;
    int maxNum = 0;
    float minTime = 5.f;
    float maxTime = 10.f;
    qo_Timer::Handle startHandle;

protected:
    void Awake() override { ParticleSystem = GetComponent<engine::ParticleSystem>(); }
    void OnEnable() override { StartLoop(); }
    void OnDisable() override;
    void OnDestroy() override { startHandle.Cancel(); }

private:
    void StartLoop();
    void PlayOnce();
};

} // namespace KV
