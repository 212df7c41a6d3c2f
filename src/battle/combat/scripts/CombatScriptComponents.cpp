/*
 * Maps name strings to script types in two registries: components go to the component registry,
 * and ResetAnimationSpeed goes to the separate one for animator state behaviours. Templates refer
 * to the strings, not to the C++ types, so when a class is renamed its string has to stay, or
 * templates with the old name no longer find it. The function has to run before templates that
 * name these scripts are loaded.
 */
#include "battle/combat/scripts/CombatScriptComponents.h"

#include "battle/combat/scripts/AnimPlay.h"
#include "battle/combat/scripts/AnimatorEvent.h"
#include "battle/combat/effects/ArrowParticleClear.h"
#include "battle/combat/scripts/CubeProjector.h"
#include "battle/combat/effects/DistortPostEffect.h"
#include "battle/combat/effects/FX_MaterialOffset.h"
#include "battle/combat/effects/PEDestroyTimed.h"
#include "battle/combat/scripts/ProjectorShadow.h"
#include "battle/combat/scripts/RegularMove.h"
#include "battle/combat/effects/RegularRandomParticles.h"
#include "battle/combat/scripts/RegularUIMove.h"
#include "battle/combat/scripts/ResetAnimationSpeed.h"
#include "battle/combat/scripts/RotationController.h"
#include "battle/combat/scripts/SpriteAtlasUVFilter.h"
#include "battle/combat/scripts/SpriteClickFlash.h"
#include "battle/combat/scripts/SpriteDark.h"
#include "battle/combat/scripts/SpriteDarkMask.h"
#include "engine/render/StateMachineBehaviour.h"
#include "engine/scene/ComponentRegistry.h"

namespace KV {

void RegisterCombatScriptComponents() {
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<SpriteClickFlash>("SpriteClickFlash");
    r.Register<SpriteDark>("SpriteDark");
    r.Register<SpriteDarkMask>("SpriteDarkMask");
    r.Register<SpriteAtlasUVFilter>("SpriteAtlasUVFilter");
    r.Register<AnimPlay>("AnimPlay");
    r.Register<AnimatorEvent>("AnimatorEvent");
    r.Register<RegularMove>("RegularMove");
    r.Register<RegularUIMove>("RegularUIMove");
    r.Register<RotationController>("RotationController");
    r.Register<RegularRandomParticles>("RegularRandomParticles");
    r.Register<ArrowParticleClear>("ArrowParticleClear");
    r.Register<FX_MaterialOffset>("FX_MaterialOffset");
    r.Register<PEDestroyTimed>("PEDestroyTimed");
    r.Register<ProjectorShadow>("ProjectorShadow");
    r.Register<CubeProjector>("CubeProjector");
    r.Register<DistortPostEffect>("DistortPostEffect");
    // This one belongs to animator states rather than to objects, so it is registered apart from
    // the components above.
    engine::StateMachineBehaviourRegistry::Instance().Register<ResetAnimationSpeed>("ResetAnimationSpeed");
}

} // namespace KV
