#pragma once
#include "engine/render/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace KV {

// Lets bound events put its object's animator's "trigger" back to 0.
class AnimatorEvent : public engine::ComponentOf<AnimatorEvent> {
public:
    void AnimatorIn();

    engine::Ref<engine::Animator> animator;

protected:
    void Awake() override { animator = GetComponent<engine::Animator>(); }
};

} // namespace KV
