#include <algorithm>
#include <string>
#include <vector>

#include "battle/units/base/AUnitComponent.h"
#include "battle/units/base/UnitComponentFactory.h"
#include "battle/units/creatures/ACreature.h"
#include "battle/units/creatures/CreatureSaveText.h"
#include "core/helpers/Utils.h"

namespace KV {

namespace {

// Takes one occurrence of `id` out of `ids`; false when there is none.
bool TakeOne(std::vector<std::int32_t>& ids, std::int32_t id) {
    auto it = std::find(ids.begin(), ids.end(), id);
    if (it == ids.end()) return false;
    ids.erase(it);
    return true;
}

std::vector<std::int32_t> Presets(const std::vector<std::int32_t>* ids) {
    return ids ? *ids : std::vector<std::int32_t>{};
}

} // namespace

std::string ACreature::ToSaveValue() const {
    const std::vector<std::int32_t> plugs =
        PluggedPidUnitComponents() ? *PluggedPidUnitComponents() : std::vector<std::int32_t>{};
    // The presets are mounted first and the plugs last, so the presets are claimed from
    // the front and the plugs from the back: a plug of the same id as an ordinary
    // component leaves the ordinary one where it was (the text reads back the same).
    const std::vector<AUnitComponent*>& mounted = PickedUnitComponents();
    std::vector<bool> claimed(mounted.size(), false);
    std::vector<std::int32_t> presets = Presets(GetAllComponentsIDs());
    for (std::size_t i = 0; i < mounted.size(); ++i) claimed[i] = TakeOne(presets, mounted[i]->ID());
    std::vector<std::int32_t> unclaimedPlugs = plugs;
    for (std::size_t i = mounted.size(); i-- > 0;)
        if (!claimed[i]) claimed[i] = TakeOne(unclaimedPlugs, mounted[i]->ID());
    std::vector<std::int32_t> ordinary;
    for (std::size_t i = 0; i < mounted.size(); ++i)
        if (!claimed[i]) ordinary.push_back(mounted[i]->ID());
    std::string& text = Utils::textBuilder();
    text = CreatureSaveText::Write(StarLevel, ordinary, PickedUnitComponents().empty() ? std::vector<std::int32_t>{} : plugs);
    return text;
}

void ACreature::FromSaveValue(const std::string& value) {
    const CreatureSaveText save = CreatureSaveText::Read(value);
    StarLevel = save.star;
    if (!save.hasComponents) return;
    if (!PickedUnitComponents().empty()) {
        std::vector<std::int32_t> presets = Presets(GetAllComponentsIDs());
        const std::vector<AUnitComponent*> mounted = PickedUnitComponents();
        for (AUnitComponent* component : mounted) {
            if (TakeOne(presets, component->ID())) continue;
            UnMountUnitComponent(component, false, true);
            UnitComponentFactory::Recycle(component);
        }
    }
    MountSavedComponents(save.components, false);
    MountSavedComponents(save.plugs, true);
    ActiveEditEffect();
}

} // namespace KV
