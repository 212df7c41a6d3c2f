#pragma once

namespace KV {

// Marks the systems of the core framework; the start-up calls it (with the other
// libraries' registration functions) before the event service starts.
struct CoreSystems {
    static void Register();
};

} // namespace KV
