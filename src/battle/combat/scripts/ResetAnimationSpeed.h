#pragma once
#include "engine/render/StateMachineBehaviour.h"

namespace KV {

// Carried by an animator state: entering the state puts the animator's playback
// speed back to 1.
class ResetAnimationSpeed : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

} // namespace KV
