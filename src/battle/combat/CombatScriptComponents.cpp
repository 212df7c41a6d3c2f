/*
 * Binds combat script types to text keys in two shared registries: ordinary components go to the
 * component registry, and one animator state behaviour goes to a registry of its own. Each key is
 * spelled like its C++ type but is an independent string, so renaming a class leaves the key as it
 * was and the compiler cannot notice a mismatch. A script has to be in this list for this function
 * to make it available by name.
 */
#include "battle/combat/CombatScriptComponents.h"

#include "battle/combat/AnimPlay.h"
#include "battle/combat/AnimatorEvent.h"
#include "battle/combat/ArrowParticleClear.h"
#include "battle/combat/CubeProjector.h"
#include "battle/combat/DistortPostEffect.h"
#include "battle/combat/FX_MaterialOffset.h"
#include "battle/combat/PEDestroyTimed.h"
#include "battle/combat/ProjectorShadow.h"
#include "battle/combat/RegularMove.h"
#include "battle/combat/RegularRandomParticles.h"
#include "battle/combat/RegularUIMove.h"
#include "battle/combat/ResetAnimationSpeed.h"
#include "battle/combat/RotationController.h"
#include "battle/combat/SpriteAtlasUVFilter.h"
#include "battle/combat/SpriteClickFlash.h"
#include "battle/combat/SpriteDark.h"
#include "battle/combat/SpriteDarkMask.h"
#include "engine/render/StateMachineBehaviour.h"
#include "engine/scene/ComponentRegistry.h"

namespace KV {

void RegisterCombatScriptComponents() {
    // Taken by reference, so the entries land in the shared registry and not in a local copy.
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
    // This type belongs to animator states rather than to scene objects, so it needs the other
    // registry.
    engine::StateMachineBehaviourRegistry::Instance().Register<ResetAnimationSpeed>("ResetAnimationSpeed");
}

} // namespace KV
