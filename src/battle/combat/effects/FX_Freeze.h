#pragma once
#include <memory>

#include "battle/combat/effects/IceBlockParts.h"
#include "core/hub/qo_Timer.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Material.h"
#include "engine/scene/Component.h"

namespace KV {

// An ice block that shows, holds for a time, then breaks into debris and smoke.
class FX_Freeze : public engine::ComponentOf<FX_Freeze>, public IceBlockParts {
public:
    FX_Freeze() = default;
    FX_Freeze(const FX_Freeze& other);
    ~FX_Freeze() override;
    void Load(const nlohmann::json& p) override;
    void OnCloned(const engine::CloneMap& map) override;

    void Play(float freezeDuration);
    void OnShattered();
    void OnBreakFinished();
    // Whether a shatter is pending.
    bool IsFreezing() const { return freezeHandle.Active(); }

    float timer = 0.f;
    float duration = 0.f;
    std::shared_ptr<engine::Material> iceCubeMaterial;
    std::shared_ptr<engine::Material> iceFloorMaterial;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Shatter();

    qo_Timer::Handle freezeHandle;
};

} // namespace KV
