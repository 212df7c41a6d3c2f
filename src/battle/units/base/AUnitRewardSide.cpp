#include "battle/units/base/AUnit.h"
#include "battle/units/base/AUnitComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

// What the run's offers and the in-run shop read of a built unit.

namespace KV {

std::int32_t AUnit::MaxComponentNum() const { return curAttr_ ? curAttr_->MaxComponentNum() : 0; }

glm::vec3 AUnit::WorldPosition() const { return tf_ ? tf_->position() : glm::vec3(FarParking); }

void AUnit::SetSceneActive(bool active) {
    if (go_) go_->SetActive(active);
}

std::vector<std::int32_t> AUnit::MountedComponentIds() const {
    std::vector<std::int32_t> ids;
    ids.reserve(pickUnitComponents_.size());
    for (const AUnitComponent* component : pickUnitComponents_)
        if (component) ids.push_back(component->ID());
    return ids;
}

} // namespace KV
