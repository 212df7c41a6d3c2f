#pragma once

namespace KV {

// Files the kinds of this folder with the factories that build them: the camp bases
// and the deliver units with the unit factory, the assistants with the assistant
// factory. The base cannon is no kind of the unit factory: no battle places it.
struct CampKinds {
    static void Register();
};

} // namespace KV
