#include "battle/core/UnitMerging.h"

#include <algorithm>
#include <optional>

#include "battle/units/base/AUnit.h"
#include "battle/units/base/AUnitComponent.h"
#include "battle/units/creatures/CreatureSaveText.h"
#include "battle/units/creatures/Troop.h"
#include "battle/units/support/CacheUnit.h"
#include "contracts/IBattleController.h"
#include "core/hub/SingletonHub.h"
#include "core/media/AudioSystem.h"
#include "data/tables/drop/DropVODictionary.h"
#include "data/tables/framework/WeightedDraw.h"
#include "data/tables/item/ComponentVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Log.h"
#include "progression/run/RunNeighbours.h"

namespace KV {
namespace {

using Owned = std::map<std::int32_t, std::int32_t>;
using Candidates = std::vector<const DropDetailVO*>;

bool Contains(const std::vector<std::int32_t>& ids, std::int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The component's record; none, quietly, for an id of another kind (a drop group may
// also offer units).
const ComponentVO* ComponentRecord(std::int32_t id) {
    const auto& records = Singleton<ComponentVODictionary>::Dock().m_MapComponentVO;
    auto it = records.find(id);
    return it == records.end() ? nullptr : &it->second;
}

// The player's components: those of every placed troop and those mounted on the
// first unit of every unit entry of the bench.
Owned OwnedComponents(const UnitMerging::Neighbours& n) {
    Owned owned;
    if (n.placed)
        for (const auto& [unitId, troops] : *n.placed)
            for (const std::vector<std::int32_t>& components : troops)
                for (std::int32_t id : components) ++owned[id];
    if (!n.controller) return owned;
    const IBattleController::CachedUnitsMap* bench = n.controller->DeployCachedUnitsDic();
    if (!bench) return owned;
    for (const auto& [stage, entry] : *bench) {
        if (!entry || entry->CacheUnitType != CacheUnitType::Unit || entry->Units.empty() || !entry->Units.front())
            continue;
        for (const AUnitComponent* component : entry->Units.front()->PickedUnitComponents())
            if (component) ++owned[component->ID()];
    }
    return owned;
}

// True when the outcome may not be rolled: its component is held up to its copy
// limit, a line-up unit it names rejects it, or it names units none of which is in
// the line-up.
bool Rejects(const DropDetailVO& detail, const Owned& owned, const Troop* lineUp) {
    if (const ComponentVO* component = ComponentRecord(detail.RewardValue); component && component->MaxCount > 0) {
        auto held = owned.find(detail.RewardValue);
        if (held != owned.end() && held->second >= component->MaxCount) return true;
    }
    if (detail.UnlockUnit.empty()) return false;
    if (!lineUp) return true;
    bool rejected = false;
    lineUp->ForEach([&](std::int32_t unitId) {
        if (rejected || !Contains(detail.UnlockUnit, unitId)) return;
        const auto rejects = RunNeighbours::RejectionComponents(unitId);
        rejected = rejects && Contains(*rejects, detail.RewardValue);
    });
    if (rejected) return true;
    return std::none_of(detail.UnlockUnit.begin(), detail.UnlockUnit.end(),
                        [lineUp](std::int32_t unitId) { return lineUp->GetTroopTypeById(unitId) != -1; });
}

// The component a first merge gives: a group drawn from the merge drop, then one of
// its outcomes the player may still take and the unit can mount. None when nothing
// is left to roll.
std::optional<std::int32_t> RollComponent(const UnitVO& unit, const UnitMerging::Neighbours& n) {
    const DropVODictionary& drops = Singleton<DropVODictionary>::Dock();
    const DropVO* drop = drops.GetDropVOByID(n.combineDropId);
    if (!drop) return std::nullopt;
    std::vector<std::int32_t> groupWeights;
    for (const DropItem& item : drop->Detail) groupWeights.push_back(item.Probability);
    const int group = n.random ? WeightedDraw::PickFromOne(*n.random, groupWeights) : WeightedDraw::PickFromOne(groupWeights);
    if (group < 0) return std::nullopt;
    const std::vector<DropDetailVO>* details = drops.GetDropDetailVOByGroupID(drop->Detail[group].GroupID);
    if (!details) return std::nullopt;

    const Owned owned = OwnedComponents(n);
    Candidates candidates;
    for (const DropDetailVO& detail : *details)
        if (!Rejects(detail, owned, n.lineUp)) candidates.push_back(&detail);
    // A component without a record has no slot type to mount in.
    std::erase_if(candidates, [&unit](const DropDetailVO* detail) {
        const ComponentVO* component = ComponentRecord(detail->RewardValue);
        return !component || !Contains(unit.ComponentSlot, component->Type);
    });

    std::vector<std::int32_t> weights;
    for (const DropDetailVO* detail : candidates) weights.push_back(detail->Probability);
    const int at = n.random ? WeightedDraw::PickFromZero(*n.random, weights) : WeightedDraw::PickFromZero(weights);
    if (at < 0) return std::nullopt;
    return candidates[at]->RewardValue;
}

} // namespace

std::string UnitMerging::Combine(std::int32_t unitId, std::string_view first, std::string_view second,
                                 const Neighbours& neighbours) {
    const UnitVO unit = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(unitId);
    if (SingletonHub::Instance().Find<AudioSystem>())
        Singleton<AudioSystem>::Dock().PlayAudio("SE_UI_LevelUp", false, 0.f, AudioType::AE);

    const CreatureSaveText a = CreatureSaveText::Read(first);
    const CreatureSaveText b = CreatureSaveText::Read(second);

    // The plugs of both, in order, up to the unit's plug slots; the rest to the bench.
    std::vector<std::int32_t> plugs = a.plugs;
    plugs.insert(plugs.end(), b.plugs.begin(), b.plugs.end());
    const auto keep = static_cast<std::size_t>(std::max(unit.ComponentMax, 0));
    if (plugs.size() > keep) {
        for (std::size_t i = keep; i < plugs.size(); ++i)
            if (neighbours.controller) neighbours.controller->PushNewCachedComponent(plugs[i]);
            else engine::log::Warning("Unit merge of {}: no bench for the surplus plug {}", unitId, plugs[i]);
        plugs.resize(keep);
    }

    if (!a.components.empty()) {
        std::vector<std::int32_t> components = a.components;
        for (std::int32_t id : b.components) {
            const ComponentVO* component = ComponentRecord(id);
            if (!component) continue;
            if (component->MaxCount <= 0 ||
                std::count(components.begin(), components.end(), id) < component->MaxCount)
                components.push_back(id);
        }
        return CreatureSaveText::Write(a.star + 1, components, plugs);
    }

    if (const std::optional<std::int32_t> rolled = RollComponent(unit, neighbours))
        return CreatureSaveText::Write(1, {*rolled}, plugs);
    engine::log::Info("Unit merge of {}: no component left to roll from drop {}; star 1 without a component",
                         unitId, neighbours.combineDropId);
    return CreatureSaveText::Write(1, {}, plugs);
}

} // namespace KV
