#pragma once

namespace KV {

// Files the tower, wall and environment-piece factories with the unit factory.
struct BuildingKinds {
    static void Register();
};

} // namespace KV
