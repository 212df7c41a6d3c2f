// The save text of a tower or a wall. The component ids of a text are written in the
// same form, read again and must come back the same; no text may throw.
#include <string>

#include "battle/units/buildings/BuildingSave.h"
#include "fuzz/FuzzSupport.h"

using KV::BuildingSave;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Init();
    const auto ids = BuildingSave::ComponentIds(fuzz::Text(data, size), "fuzzed building save text");
    const std::string written = BuildingSave::Format(ids, 100);
    fuzz::Check(BuildingSave::ComponentIds(written, "written building save text") == ids,
                "building save: written, read and written again differs");
    return 0;
}
