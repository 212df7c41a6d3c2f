/*
 * Keeps the list of components on a unit and the optional list of plugged ids, and turns component
 * records into effects on the unit. Mount and UnMount change these lists first and then call the
 * unit's AddOrRemoveComponent. Release and MountSaved start from the unit's own mount and unmount
 * calls instead of touching the list one by one. Plugged ids feed the lit slot count, while
 * Permission looks at the battle's presets and not at what is mounted.
 */
#include "battle/units/base/parts/UnitComponents.h"

#include <algorithm>

#include "battle/combat/CombatBattle.h"
#include "battle/units/base/AUnit.h"
#include "battle/units/base/AUnitComponent.h"
#include "battle/units/base/UnitComponentFactory.h"
#include "battle/units/base/parts/UnitHudViews.h"
#include "core/hub/SingletonHub.h"
#include "data/tables/item/ComponentVO.h"
#include "data/tables/item/ComponentVODictionary.h"
#include "engine/core/Log.h"

namespace KV {

namespace {
// ApplyEffects compares these with the ID of each effect entry in a component record, so they have
// to agree with the table data.
constexpr std::int32_t AttributeEffect = 1;
constexpr std::int32_t SkillEffect = 11;
constexpr std::int32_t BuffEffect = 12;
constexpr std::int32_t BulletShapeEffect = 90;
// Taken from the HUD view class, so the cap used here and the number of slots drawn there stay
// equal.
constexpr std::int32_t PlugSlots = UnitHudViews::PlugSlots;
} // namespace

void UnitComponents::Mount(AUnitComponent* component, bool isSpecialPlus, bool needRefreshEdit, bool AddOrRemoveEdit) {
    if (!component) {
        engine::log::Warning("Unit {} was given no component to mount", unit_.VO().ID);
        return;
    }
    if (isSpecialPlus) {
        // The optional gets its list with the first plugged component. The id is stored before the
        // refresh, so a view that reads LitPlugSlots then counts the new one.
        if (!PluggedPidUnitComponents_) PluggedPidUnitComponents_.emplace();
        PluggedPidUnitComponents_->push_back(component->ID());
        unit_.RefreshPlugSlotView();
    }
    pickUnitComponents_.push_back(component);
    unit_.AddOrRemoveComponent(component, true, needRefreshEdit, AddOrRemoveEdit);
}

void UnitComponents::UnMount(AUnitComponent* component, bool needRefreshEdit, bool AddOrRemoveEdit) {
    if (!component) return;
    if (PluggedPidUnitComponents_) {
        auto& ids = *PluggedPidUnitComponents_;
        // Erases one matching id only: with the same id plugged twice, one unmount leaves the
        // other lit.
        auto it = std::find(ids.begin(), ids.end(), component->ID());
        if (it != ids.end()) {
            ids.erase(it);
            unit_.RefreshPlugSlotView();
            if (ids.empty()) PluggedPidUnitComponents_.reset();
        }
    }
    // Searched by pointer, not by id, so another mounted component with the same id stays. The
    // unit is told of the removal even when the component was not in the list.
    auto it = std::find(pickUnitComponents_.begin(), pickUnitComponents_.end(), component);
    if (it != pickUnitComponents_.end()) pickUnitComponents_.erase(it);
    unit_.AddOrRemoveComponent(component, false, needRefreshEdit, AddOrRemoveEdit);
}

void UnitComponents::ApplyEffects(AUnitComponent* component, bool isAdd) {
    if (!component) return;
    // Adding looks the record up in the dictionary by id; withdrawing uses the record the
    // component itself carries. Without a record no effect is touched.
    const ComponentVO* vo =
        isAdd ? Singleton<ComponentVODictionary>::Dock().GetComponentInfoByID(component->ID()) : component->VO();
    if (!vo) return;
    for (const ComponentObj& entry : vo->Effect) {
        switch (entry.ID) {
            case AttributeEffect: unit_.SetAttribute(entry, isAdd); break;
            case SkillEffect: unit_.AddictiveSkill(entry, isAdd); break;
            case BuffEffect:
                if (isAdd)
                    unit_.AddBuff(entry.BuffID, nullptr);
                else
                    unit_.RemoveBuff(entry.BuffID);
                break;
            case BulletShapeEffect: unit_.ChangeBulletShape(entry, isAdd); break;
            // An unknown effect ID is passed over and the remaining entries still apply.
            default: break;
        }
    }
}

void UnitComponents::Release(bool withPlugged) {
    // With the ids gone beforehand, an UnMount that follows finds nothing to erase and asks for no
    // slot refresh.
    if (withPlugged && PluggedPidUnitComponents_) PluggedPidUnitComponents_->clear();
    // The loop runs over a copy because UnMount erases from pickUnitComponents_, which would
    // invalidate the iterators of a loop over the list itself.
    std::vector<AUnitComponent*> mounted = pickUnitComponents_;
    for (AUnitComponent* component : mounted) unit_.UnMountUnitComponent(component, false, true);
    pickUnitComponents_.clear();
}

bool UnitComponents::Has(std::int32_t id) const {
    // Entries are dereferenced untested: Mount lets no null in, and a component must stay alive
    // for as long as it is listed.
    return std::any_of(pickUnitComponents_.begin(), pickUnitComponents_.end(),
                       [id](const AUnitComponent* c) { return c->ID() == id; });
}

std::vector<std::int32_t> UnitComponents::MountedIds() const {
    std::vector<std::int32_t> ids;
    ids.reserve(pickUnitComponents_.size());
    for (const AUnitComponent* component : pickUnitComponents_)
        if (component) ids.push_back(component->ID());
    return ids;
}

const std::vector<std::int32_t>* UnitComponents::Presets() const {
    IBattleBody* fight = unit_.Fight();
    if (!fight) return nullptr;
    const auto& presets = fight->Placement().unitsPreWeaponComponents();
    auto it = presets.find(unit_.VO().ID);
    // Points at the found entry instead of copying it, so the result should not be kept across a
    // change to the presets. An entry with an empty list is not null, yet PresetCount gives 0 for
    // both.
    return it == presets.end() ? nullptr : &it->second;
}

std::int32_t UnitComponents::PresetCount() const {
    const std::vector<std::int32_t>* ids = Presets();
    return ids ? static_cast<std::int32_t>(ids->size()) : 0;
}

bool UnitComponents::Permission() const {
    // The smaller limit wins: a maximum of 6 is cut to the 4 slots, so 3 presets pass and 4 do
    // not; with a maximum of 2, the second preset already closes it.
    return PresetCount() < std::min(unit_.Attributes().Cur().MaxComponentNum(), PlugSlots);
}

void UnitComponents::MountSaved(const std::vector<std::int32_t>& ids, bool isSpecialPlus) {
    for (std::int32_t id : ids) {
        AUnitComponent* component = UnitComponentFactory::BuildCannonComponent(id);
        if (!component) {
            engine::log::Warning("Unit {} skips the saved component {}: no such component", unit_.VO().ID, id);
            continue;
        }
        unit_.MountUnitComponent(component, isSpecialPlus, false, true);
    }
}

std::int32_t UnitComponents::LitPlugSlots() const {
    if (!PluggedPidUnitComponents_) return 0;
    // Ids beyond the slots stay stored: with 5 plugged, 4 are lit, and taking one away still
    // leaves 4 lit.
    return std::min(static_cast<std::int32_t>(PluggedPidUnitComponents_->size()), PlugSlots);
}

} // namespace KV
