#pragma once
#include <cstdint>

#include "contracts/UnitComponentType.h"

namespace KV {

struct ComponentVO;

// A part that can be mounted on a unit, as the libraries below the units see it.
// Owned by the component pools.
class IUnitComponent {
public:
    virtual ~IUnitComponent() = default;

    virtual KV::UnitComponentType UnitComponentType() const = 0;
    virtual std::int32_t Quality() const = 0;
    // The component record's id.
    virtual std::int32_t ID() const = 0;
    // The component record (shared with the table); none before set-up.
    virtual const ComponentVO* VO() const = 0;
};

} // namespace KV
