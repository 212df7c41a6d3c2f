#include "battle/units/base/AUnit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

// What the run's offers and the in-run shop read of a built unit.

namespace KV {

glm::vec3 AUnit::WorldPosition() const { return tf_ ? tf_->position() : glm::vec3(FarParking); }

void AUnit::SetSceneActive(bool active) {
    if (go_) go_->SetActive(active);
}

} // namespace KV
