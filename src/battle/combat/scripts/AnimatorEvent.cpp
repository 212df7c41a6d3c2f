/*
 * Resets the trigger, or does nothing when there is no animator.
 */
#include "battle/combat/scripts/AnimatorEvent.h"

namespace KV {

void AnimatorEvent::AnimatorIn() {
    if (engine::Animator* a = animator.get()) a->SetInteger("trigger", 0);
}

} // namespace KV
