/*
 * Fills the component registry with the scripts that effect templates carry, so that a script
 * named in a template can be turned into an object of its class. It must run before the first
 * template using one of these names is loaded.
 */
#include "battle/combat/effects/EffectComponents.h"

#include "battle/combat/effects/FX_Arc_Line_Effector.h"
#include "battle/combat/effects/FX_Arc_Wave_Effector.h"
#include "battle/combat/effects/FX_Bat_Beam.h"
#include "battle/combat/effects/FX_Dragon_FireBall_Line.h"
#include "battle/combat/effects/FX_Freeze.h"
#include "battle/combat/effects/FX_Freeze_Cube.h"
#include "battle/combat/effects/FX_Freeze_Mesh.h"
#include "battle/combat/effects/FX_Hunter_Claw.h"
#include "battle/combat/effects/FX_Mortar_Explosion.h"
#include "battle/combat/effects/MonsterFitEffector.h"
#include "battle/combat/bullets/Monster_2_Bullet.h"
#include "battle/combat/effects/ParticleFromTargetSetter.h"
#include "battle/combat/effects/ParticleFlyEffector.h"
#include "engine/scene/ComponentRegistry.h"

namespace KV {

// Each string is the key under which the class is found and has to match the template data letter
// for letter; renaming a class means keeping its string or changing the data too. A new effect
// script needs its own line here, as does a bullet script such as Monster_2_Bullet.
void RegisterEffectComponents() {
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<ParticleFromTargetSetter>("ParticleFromTargetSetter");
    r.Register<FX_Mortar_Explosion>("FX_Mortar_Explosion");
    r.Register<Monster_8_FitEffector>("Monster_8_FitEffector");
    r.Register<Monster_10_FitEffector>("Monster_10_FitEffector");
    r.Register<FX_Arc_Line_Effector>("FX_Arc_Line_Effector");
    r.Register<FX_Arc_Wave_Effector>("FX_Arc_Wave_Effector");
    r.Register<FX_Freeze_Mesh>("FX_Freeze_Mesh");
    r.Register<FX_Freeze>("FX_Freeze");
    r.Register<FX_Freeze_Cube>("FX_Freeze_Cube");
    r.Register<FX_Bat_Beam>("FX_Bat_Beam");
    r.Register<Monster_2_Bullet>("Monster_2_Bullet");
    r.Register<FX_Dragon_FireBall_Line>("FX_Dragon_FireBall_Line");
    r.Register<FX_Hunter_Claw>("FX_Hunter_Claw");
    r.Register<ParticleFlyEffector>("ParticleFlyEffector");
}

} // namespace KV
