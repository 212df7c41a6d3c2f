/*
 * Mounts components on a unit and takes them off, applying or undoing the effects in their
 * records. Mounting adds the component to pickUnitComponents_, and for a special plug also its id
 * to PluggedPidUnitComponents_, which drives the lit slots on the HUD. Both directions then go
 * through AddOrRemoveComponent, which picks a handler by effect id. Component pointers are only
 * borrowed here, so unmounting does not give them back to the factory.
 */
#include <algorithm>

#include "battle/combat/CombatBattle.h"
#include "battle/units/base/AUnit.h"
#include "battle/units/base/AUnitComponent.h"
#include "battle/units/base/IUnitHud.h"
#include "battle/units/base/UnitComponentFactory.h"
#include "core/hub/SingletonHub.h"
#include "data/tables/item/ComponentVO.h"
#include "data/tables/item/ComponentVODictionary.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace KV {

namespace {
// These are matched against the ID of each effect entry; an entry with another id is ignored.
constexpr std::int32_t AttributeEffect = 1;
constexpr std::int32_t SkillEffect = 11;
constexpr std::int32_t BuffEffect = 12;
constexpr std::int32_t BulletShapeEffect = 90;
constexpr std::int32_t PlugSlots = 4;
} // namespace

void AUnit::MountUnitComponent(AUnitComponent* component, bool isSpecialPlus, bool needRefreshEdit,
                               bool AddOrRemoveEdit) {
    if (!component) {
        engine::log::Warning("Unit {} was given no component to mount", vo_.ID);
        return;
    }
    if (isSpecialPlus) {
        // The list exists only while it holds an id: it is created with the first plug and reset
        // when the last one leaves.
        if (!PluggedPidUnitComponents_) PluggedPidUnitComponents_.emplace();
        PluggedPidUnitComponents_->push_back(component->ID());
        RefreshPlugSlotView();
    }
    pickUnitComponents_.push_back(component);
    AddOrRemoveComponent(component, true, needRefreshEdit, AddOrRemoveEdit);
}

void AUnit::UnMountUnitComponent(AUnitComponent* component, bool needRefreshEdit, bool AddOrRemoveEdit) {
    if (!component) return;
    if (PluggedPidUnitComponents_) {
        auto& ids = *PluggedPidUnitComponents_;
        // Plugs are matched by id and one entry goes per call, so with 7 and 7 mounted, one 7
        // stays lit.
        auto it = std::find(ids.begin(), ids.end(), component->ID());
        if (it != ids.end()) {
            ids.erase(it);
            RefreshPlugSlotView();
            if (ids.empty()) PluggedPidUnitComponents_.reset();
        }
    }
    auto it = std::find(pickUnitComponents_.begin(), pickUnitComponents_.end(), component);
    if (it != pickUnitComponents_.end()) pickUnitComponents_.erase(it);
    // The effects are undone even if the component was not in the list, so call this once per
    // mount.
    AddOrRemoveComponent(component, false, needRefreshEdit, AddOrRemoveEdit);
}

void AUnit::AddOrRemoveComponent(AUnitComponent* component, bool isAdd, bool /*refreshEdit*/,
                                 bool /*AddOrRemoveEdit*/) {
    if (!component) return;
    // Adding reads the record from the table by id, but removing uses the one the component holds.
    // OnDormancy clears that one, so unmount first or the effects stay on the unit.
    const ComponentVO* vo =
        isAdd ? Singleton<ComponentVODictionary>::Dock().GetComponentInfoByID(component->ID()) : component->VO();
    if (!vo) return;
    for (const ComponentObj& entry : vo->Effect) {
        switch (entry.ID) {
            case AttributeEffect: SetAttribute(entry, isAdd); break;
            case SkillEffect: AddictiveSkill(entry, isAdd); break;
            case BuffEffect:
                if (isAdd)
                    AddBuff(entry.BuffID, nullptr);
                else
                    RemoveBuff(entry.BuffID);
                break;
            case BulletShapeEffect: ChangeBulletShape(entry, isAdd); break;
            default: break;
        }
    }
}

void AUnit::ReleaseComponents() {
    // UnMountUnitComponent erases from pickUnitComponents_, so the loop walks a copy to keep its
    // iterators valid.
    std::vector<AUnitComponent*> mounted = pickUnitComponents_;
    for (AUnitComponent* component : mounted) UnMountUnitComponent(component, false, true);
    pickUnitComponents_.clear();
}

bool AUnit::HasComponent(std::int32_t id) const {
    return std::any_of(pickUnitComponents_.begin(), pickUnitComponents_.end(),
                       [id](const AUnitComponent* c) { return c->ID() == id; });
}

// Returns the preset ids stored under this unit's record id, or null without a manager or an
// entry; the count below turns null into 0.
const std::vector<std::int32_t>* AUnit::GetAllComponentsIDs() const {
    IBattleManager* manager = CombatBattle::Manager();
    if (!manager) return nullptr;
    const auto& presets = manager->unitsPreWeaponComponents();
    auto it = presets.find(vo_.ID);
    return it == presets.end() ? nullptr : &it->second;
}

std::int32_t AUnit::OwnBattleManagerPreSetComponentsCount() const {
    const std::vector<std::int32_t>* ids = GetAllComponentsIDs();
    return ids ? static_cast<std::int32_t>(ids->size()) : 0;
}

bool AUnit::GetComponentPermission() {
    // This counts the preset ids, not the mounted components. With a maximum of 6 the limit is
    // still 4, so 3 presets allow another and 4 do not; with a maximum of 2, two presets already
    // refuse.
    return OwnBattleManagerPreSetComponentsCount() < std::min(curAttr_->MaxComponentNum(), PlugSlots);
}

void AUnit::MountSavedComponents(const std::vector<std::int32_t>& ids, bool isSpecialPlus) {
    for (std::int32_t id : ids) {
        AUnitComponent* component = UnitComponentFactory::BuildCannonComponent(id);
        if (!component) {
            engine::log::Warning("Unit {} skips the saved component {}: no such component", vo_.ID, id);
            // An id that builds nothing is skipped, and the remaining ones still mount.
            continue;
        }
        MountUnitComponent(component, isSpecialPlus, false, true);
    }
}

std::int32_t AUnit::LitPlugSlots() const {
    if (!PluggedPidUnitComponents_) return 0;
    // More plugs than slots may be mounted, but 5 ids still light only 4.
    return std::min(static_cast<std::int32_t>(PluggedPidUnitComponents_->size()), PlugSlots);
}

void AUnit::ShowPlugSlotView() {
    // The flag must be set before the refresh below, which returns early while it is false.
    IsShowPlugSlot_ = true;
    // Without the views, or without their slot view, the unit shows none.
    if (IUnitHud* hud = IUnitHud::Installed()) hud->ShowPlugSlots(UniqueID());
    RefreshPlugSlotView();
}

void AUnit::HidePlugSlotView() {
    if (IsShowPlugSlot_)
        if (IUnitHud* hud = IUnitHud::Installed()) hud->HidePlugSlots(UniqueID());
    IsShowPlugSlot_ = false;
}

void AUnit::RefreshPlugSlotView() {
    if (!IsShowPlugSlot_) return;
    if (IUnitHud* hud = IUnitHud::Installed()) hud->LightPlugSlots(UniqueID(), LitPlugSlots(), PlugSlots);
}

void AUnit::FollowPlugSlotView() {
    // The slots sit below the unit by its hit radius, doubled for a flying creature: a radius of
    // 1.5 gives a drop of 3.
    const float drop = vo_.isFlyCreatureUnitVO() ? 2.f * vo_.HitRadius : vo_.HitRadius;
    if (IUnitHud* hud = IUnitHud::Installed()) hud->PlacePlugSlots(UniqueID(), Position_ - glm::vec3(0.f, drop, 0.f));
}

} // namespace KV
