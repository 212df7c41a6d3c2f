#pragma once
#include "contracts/IRunningCellEffectMap.h"

namespace KV {

// The running fight's cell-effect map, looked up through the current battle model's
// manager each time it is asked for.
class RunningCellEffectMap final : public IRunningCellEffectMap {
public:
    ICellEffectMap* Current() override;
};

} // namespace KV
