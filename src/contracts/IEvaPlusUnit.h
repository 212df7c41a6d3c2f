#pragma once

#include "contracts/EvaPlusType.h"

namespace KV {

// A unit standing on a terrain piece (AEvaPlus), as the map libraries see it.
class IEvaPlusUnit {
public:
    virtual ~IEvaPlusUnit() = default;
    virtual KV::EvaPlusType EvaPlusType() const = 0;
    // The unit takes part in the path weights.
    virtual bool isMapWeightUnit() const = 0;
};

} // namespace KV
