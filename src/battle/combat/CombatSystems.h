#pragma once

namespace KV {

// Marks the systems of combat (buff updates, buff and skill dormancy) and registers its
// scene scripts with the component registry; the start-up calls it with the other
// libraries' registration functions.
struct CombatSystems {
    static void Register();
};

} // namespace KV
