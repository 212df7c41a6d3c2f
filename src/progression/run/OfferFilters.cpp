/*
 * Decides which drop outcomes suit a line-up and whether a unit can take a component. The
 * functions keep no state of their own: they read the line-up passed in, the data tables and the
 * battle manager's preset components. RemoveLocked edits the list it is given, while the other
 * tests answer yes or no for one unit, component or outcome.
 */
#include "progression/run/OfferFilters.h"

#include <algorithm>
#include <string>

#include "contracts/IBattleManager.h"
#include "contracts/ILineUp.h"
#include "contracts/IRewardUnit.h"
#include "contracts/IUnit.h"
#include "core/helpers/Log.h"
#include "core/hub/SingletonHub.h"
#include "data/tables/drop/DropDetailVO.h"
#include "data/tables/item/ComponentVODictionary.h"
#include "data/tables/unit/UnitVO.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "progression/run/RunNeighbours.h"

namespace KV {
namespace {

// The most component slots a unit has (the attributes cap them).
constexpr std::int32_t MostComponentSlots = 4;

// Null both without a battle manager and for a unit that has no entry; both callers count that as
// zero components held.
const std::vector<std::int32_t>* PresetComponents(std::int32_t unitId) {
    IBattleManager* manager = RunNeighbours::Manager();
    if (!manager) return nullptr;
    const auto& presets = manager->unitsPreWeaponComponents();
    auto it = presets.find(unitId);
    return it == presets.end() ? nullptr : &it->second;
}

} // namespace

void OfferFilters::RemoveLocked(Candidates& candidates, const ILineUp& lineUp) {
    std::erase_if(candidates, [&](const DropDetailVO* c) {
        // Null entries go as well. An empty UnlockUnit sets no condition; otherwise one match is
        // enough, so {101, 102} stays when the line-up holds just 102.
        if (!c) return true;
        if (c->UnlockUnit.empty()) return false;
        return std::none_of(c->UnlockUnit.begin(), c->UnlockUnit.end(),
                            [&](std::int32_t id) { return LineUpLists::Holds(lineUp, id); });
    });
}

bool OfferFilters::HasFreeComponentSlot(std::int32_t unitId) {
    IUnit* unit = RunNeighbours::BuildPlayerUnit(unitId);
    if (!unit) return false;
    if (IBattleManager* manager = RunNeighbours::Manager()) manager->PreSetUnitComponent(unit);
    const IRewardUnit* side = RunNeighbours::RewardSide(unit);
    // Without a reward side the table value is capped, so a ComponentMax of 6 counts as 4.
    const std::int32_t slots = side ? side->MaxComponentNum() : std::min(unit->VO().ComponentMax, MostComponentSlots);
    // A unit without a preset list holds none: one without slots has no free one either,
    // so that no offer names a component its unit could never take.
    const std::vector<std::int32_t>* presets = PresetComponents(unitId);
    const std::int32_t held = presets ? static_cast<std::int32_t>(presets->size()) : 0;
    const bool free = held < slots;
    // The slot count was read from this temporary unit, so it goes back only after the comparison.
    RunNeighbours::RecycleUnit(unit);
    return free;
}

bool OfferFilters::ComponentFits(std::int32_t componentId, std::int32_t target, bool plugsFitAnySlot) {
    const ComponentVO* component = Singleton<ComponentVODictionary>::Dock().GetComponentInfoByID(componentId);
    if (!component) return false;
    // A MaxCount below 1 sets no limit. With MaxCount 2 and presets {7, 9, 7}, component 7 is
    // refused. This comes before the plug shortcut, so plugs obey the limit too.
    if (component->MaxCount >= 1) {
        const std::vector<std::int32_t>* presets = PresetComponents(target);
        const auto held = presets ? std::count(presets->begin(), presets->end(), componentId) : 0;
        if (held >= component->MaxCount) return false;
    }
    if (plugsFitAnySlot && component->IdentifyType == 1) return true;
    const UnitVO vo = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(target);
    return std::find(vo.ComponentSlot.begin(), vo.ComponentSlot.end(), component->Type) != vo.ComponentSlot.end();
}

bool OfferFilters::HeroRejects(const DropDetailVO& candidate, const ILineUp& lineUp, bool log) {
    const std::int32_t hero = lineUp.HeroId();
    // -1 stands for a line-up without a hero, which rejects nothing.
    if (hero == -1) return false;
    if (std::find(candidate.UnlockUnit.begin(), candidate.UnlockUnit.end(), hero) == candidate.UnlockUnit.end())
        return false;
    const auto rejected = RunNeighbours::RejectionComponents(hero);
    if (!rejected) return false;
    if (log)
        for (std::int32_t id : *rejected) Log::Info("Component limit: dropped " + std::to_string(id));
    // RewardValue is compared as a component id without a look at the outcome's kind, so the
    // answer has meaning only for outcomes that hand out a component.
    const bool rejects = std::find(rejected->begin(), rejected->end(), candidate.RewardValue) != rejected->end();
    if (rejects && log) Log::Info("Dropped " + std::to_string(candidate.RewardValue));
    return rejects;
}

} // namespace KV
