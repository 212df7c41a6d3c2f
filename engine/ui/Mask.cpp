/*
 * Reads one setting; a missing key keeps the current value.
 */
#include "engine/ui/Mask.h"

#include <nlohmann/json.hpp>

namespace engine {

void Mask::Load(const nlohmann::json& p) { showMaskGraphic = p.value("showMaskGraphic", showMaskGraphic); }

} // namespace engine
