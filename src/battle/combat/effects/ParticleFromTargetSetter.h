#pragma once
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace KV {

// A visual stretched from one world point to another for a time; bullets that fly
// from the shooter to the target play it. The base shows nothing.
class ParticleFromTargetSetter : public engine::ComponentOf<ParticleFromTargetSetter> {
public:
    virtual void Play(const glm::vec3& startPos, const glm::vec3& enPos, float Duration);
};

} // namespace KV
