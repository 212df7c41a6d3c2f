#pragma once
#include <memory>

#include "battle/combat/effects/IceBlockParts.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Material.h"
#include "engine/scene/Component.h"

namespace KV {

// An animated ice block: grows for 0.25 s, holds its shape, breaks at the end.
class FX_Freeze_Cube : public engine::ComponentOf<FX_Freeze_Cube>, public IceBlockParts {
public:
    FX_Freeze_Cube() { WantUpdate(); }
    FX_Freeze_Cube(const FX_Freeze_Cube& other);
    void Load(const nlohmann::json& p) override;
    void OnCloned(const engine::CloneMap& map) override;

    void Play(float freezeDuration);
    void OnShattered();
    void OnBreakFinished();

    float timer = 0.f;
    float duration = 0.f;
    // Whether the per-frame step is set.
    bool updateAction = false;
    // The template's materials, remembered at the first play.
    std::shared_ptr<engine::Material> iceCubeMaterial;
    std::shared_ptr<engine::Material> iceFloorMaterial;

protected:
    void Awake() override;
    void Update() override;
};

} // namespace KV
