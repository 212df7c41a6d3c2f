#pragma once
#include <nlohmann/json.hpp>

#include "battle/combat/effects/EffectScriptRef.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Transform.h"

namespace KV {

// The parts of an ice block template that the freeze scripts drive: the block, its
// floor, the two smokes, the debris and the block's animator.
struct IceBlockParts {
    EffectScriptRef<engine::ParticleSystem> iceCube;
    EffectScriptRef<engine::ParticleSystem> iceFloor;
    EffectScriptRef<engine::ParticleSystem> iceSmoke_popup;
    EffectScriptRef<engine::ParticleSystem> iceSmoke_break;
    EffectScriptRef<engine::ParticleSystem> iceDebris;
    EffectScriptRef<engine::Animator> iceCubeAnimator;

    // Reads the template's paths, remaps a copy's references, finds named parts.
    void LoadParts(const nlohmann::json& p);
    void RemapParts(const engine::CloneMap& map);
    void ResolveParts(engine::Transform& from);
};

} // namespace KV
