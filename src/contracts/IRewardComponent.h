#pragma once
#include <cstdint>

namespace KV {

// The unit a component is meant for while it is offered, beyond IUnitComponent.
// The units library's component base implements it next to IUnitComponent.
class IRewardComponent {
public:
    virtual ~IRewardComponent() = default;

    // The unit id the component is planned for; 0 when none.
    virtual std::int32_t PlannedUnit() const = 0;
    virtual void PlanToSetUnit(std::int32_t unitId) = 0;
};

} // namespace KV
