#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace content_check {

// The rules that the chests, the farm, the equipment level-up, the in-run shop and the
// lobby's unit lists read from the loaded tables: chest and farm offers roll what they
// promise, equipment levels cost equipment fragments and sit on a hero's slot, the
// perks the shop sells have the record it shows, heroes are filed in the hero list, and
// every unit a card can show has its picture in the UI atlas under `resources`.
void CheckProgression(const std::filesystem::path& resources, std::vector<std::string>& problems);

} // namespace content_check
