/*
 * Replaces the local scale on each call, so repeated calls do not compound.
 */
#include "battle/combat/effects/UniformScaleEffect.h"

void UniformScaleEffect::SetRange(float range) {
    if (engine::Transform* t = TF()) t->SetLocalScale(glm::vec3(1.f) * factor_ * range);
}
