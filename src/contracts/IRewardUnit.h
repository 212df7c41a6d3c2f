#pragma once
#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace KV {

// What the reward offers and the in-run shop read of a built unit beyond IUnit. The
// units library's unit base implements it next to IUnit.
class IRewardUnit {
public:
    virtual ~IRewardUnit() = default;

    // The component slots of the unit's current attributes.
    virtual std::int32_t MaxComponentNum() const = 0;
    // The world position of the unit's transform.
    virtual glm::vec3 WorldPosition() const = 0;
    // Switches the unit's scene object on or off (offered units are shown by the
    // reward page only).
    virtual void SetSceneActive(bool active) = 0;
    // The record ids of the components mounted on the unit, in mounting order.
    virtual std::vector<std::int32_t> MountedComponentIds() const = 0;
};

} // namespace KV
