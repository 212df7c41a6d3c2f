/*
 * Writes the animator's own speed, so the value stays after the state ends.
 */
#include "battle/combat/scripts/ResetAnimationSpeed.h"

#include "engine/render/Animator.h"

namespace KV {

void ResetAnimationSpeed::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    animator.speed = 1.f;
}

} // namespace KV
