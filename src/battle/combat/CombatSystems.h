#pragma once

namespace KV {

// Marks the systems of combat (buff updates, bullet flights, buff, skill and bullet
// dormancy, the effects' awake, update and dormancy) and registers the effect and
// presentation scripts with the component registry; the start-up calls it with the
// other libraries' registration functions.
struct CombatSystems {
    static void Register();
};

} // namespace KV
