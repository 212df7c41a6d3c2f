// The layer names of "Layers.json" as the resources read them: the JSON text, then the
// table {"Layers": {"8": "Unit", ...}} over the built-in names. No text may throw; a
// refused table changes no name, and every named layer is found again by its name.
#include <nlohmann/json.hpp>

#include <string>

#include "engine/scene/LayerMask.h"
#include "fuzz/FuzzSupport.h"

using engine::LayerMask;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Init();
    LayerMask::ResetNames();
    const nlohmann::json doc = nlohmann::json::parse(fuzz::Text(data, size), nullptr, false);
    if (doc.is_discarded()) return 0;
    std::string before[32];
    for (int layer = 0; layer < 32; ++layer) before[layer] = LayerMask::LayerToName(layer);
    const bool read = LayerMask::LoadNames(doc, "Layers.json");
    for (int layer = 0; layer < 32; ++layer) {
        const std::string name = LayerMask::LayerToName(layer);
        if (!read) fuzz::Check(name == before[layer], "layers: a refused table changed a name");
        if (name.empty()) continue;
        const int found = LayerMask::NameToLayer(name);
        fuzz::Check(found >= 0 && found < 32 && LayerMask::LayerToName(found) == name,
                    "layers: a named layer is not found by its name");
    }
    return 0;
}
