#pragma once

namespace KV {

// Files the kinds of this folder with the factories that build them: the camp bases
// and the deliver units with the unit factory, the assistants with the assistant
// factory.
struct CampKinds {
    static void Register();
};

} // namespace KV
