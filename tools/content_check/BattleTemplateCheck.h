#pragma once
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace content_check {

// The battle set's templates the map view and the input controller take by name: for
// every map theme the ground cells "Massifs/Earth/{theme}/Earth_N" (N from 0 to the
// highest ground value) on the layer "Earth" with a collider, the terrain pieces an edit
// moves "Massifs/Titles/{theme}/Title_2" to "Title_5" on "Earth" and with a part on
// "EvaObjBox", and the deploy bench
// "DeployPlatform/DeployPlatform{theme}" with its stages on the layer "ControllerCache";
// the markers in "AssistObject", the troop and enemy handles with a part on the layer
// "SelectHandle"; and the layer names in "Layers.json".
void CheckBattleTemplates(const std::filesystem::path& contentRoot, const std::set<std::int32_t>& themes,
                          std::int32_t maxGround, std::vector<std::string>& problems);

} // namespace content_check
