#pragma once

namespace KV {

// Marks the framework systems of the battlefield map library: the cell-effect map's
// and the target search queue's. The start-up calls it with the other libraries'.
struct MapSystems {
    static void Register();
};

} // namespace KV
