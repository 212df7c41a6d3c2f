#pragma once

namespace KV {

class ICellEffectMap;

// Where combat finds the cell-effect map of the running fight. A service of the start
// (KV::Services), kept by the map's library.
class IRunningCellEffectMap {
public:
    virtual ~IRunningCellEffectMap() = default;
    // The running fight's cell-effect map; none between fights, and none while the
    // fight's map is not started or parked.
    virtual ICellEffectMap* Current() = 0;
};

} // namespace KV
