#pragma once
#include <optional>
#include <string_view>

namespace KV {

// The kinds of cell effect of the battlefield map that have a scene template.
enum class MapCellEffectGameObject { None = 0, RedFire = 1, BlueFire = 2 };

// A kind by its name ("RedFire") or its number ("1"); none for anything else.
std::optional<MapCellEffectGameObject> ParseMapCellEffectGameObject(std::string_view text);

} // namespace KV
