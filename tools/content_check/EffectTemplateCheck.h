#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "data/tables/effect/EffectVO.h"

namespace content_check {

// Every effect record names a kind the effect factory builds, and every kind it
// builds has its template "Resources/Effects/KIND.prefab.json" named after the kind.
void CheckEffectTemplates(const std::filesystem::path& contentRoot, const std::map<std::int32_t, KV::EffectVO>& effects,
                          std::vector<std::string>& problems);

} // namespace content_check
