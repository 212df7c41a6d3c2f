#pragma once

namespace KV {

// Files the warrior and monster factories with the unit factory; the start-up calls it
// with the other kinds' registrations.
struct CreatureKinds {
    static void Register();
};

} // namespace KV
