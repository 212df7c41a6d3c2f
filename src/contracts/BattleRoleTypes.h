#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/AssistantType.h"
#include "contracts/BattleForward.h"
#include "contracts/BattleManagerMode.h"
#include "contracts/Combater.h"
#include "contracts/FootStepsShapeType.h"
#include "contracts/IUnit.h"
#include "contracts/ITroop.h"
#include "contracts/ShadowCasterMode.h"
#include "core/collections/Delegate.h"
#include "core/collections/DoubleMap.h"
#include "core/collections/Pair.h"
#include "core/collections/TripleDictionary.h"

namespace KV {

// The names the battle's role interfaces share. Positions are world positions; a cell
// is (column, row); a side passed as int is a Combater value; a save string is a unit's
// save text and may be empty. Registries hold the units of the field, which their pools
// own.
struct BattleRoleTypes {
    // A terrain piece: anchor cell and piece type. Registries keyed by pieces compare
    // by identity, so every holder keys with the map service's own pair objects.
    using EvaPair = Pair<glm::ivec2, std::int32_t>;
    using EvaPairPtr = std::shared_ptr<EvaPair>;
    // A unit footprint: [column][row], 1 marks a covered cell.
    using Shape = std::vector<std::vector<std::int32_t>>;
    using Cell = glm::ivec2;
    using UnitMap = std::map<std::uint64_t, IUnit*>;
    using IdList = std::vector<std::uint64_t>;
    using IdLists = std::map<std::int32_t, std::vector<std::int32_t>>;
    using SetTimesSignalAction = Delegate<std::int32_t, std::int32_t>;
    using SumSetTimesSignalAction = Delegate<std::int32_t>;
    using EffectMap = std::map<IUnit*, std::vector<AEffect*>>;
    using MassifMap = TripleDictionary<std::int32_t, std::int32_t, std::shared_ptr<Pair<std::int32_t, engine::GameObject*>>>;
    using RewardList = std::vector<std::shared_ptr<Reward>>;
};

} // namespace KV
