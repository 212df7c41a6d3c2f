/*
 * Gives Play an empty default body, so subclasses need not override it.
 */
#include "battle/combat/effects/ParticleFromTargetSetter.h"

namespace KV {

void ParticleFromTargetSetter::Play(const glm::vec3&, const glm::vec3&, float) {}

} // namespace KV
