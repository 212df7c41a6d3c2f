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
        PlugedPidUnitComponents() ? *PlugedPidUnitComponents() : std::vector<std::int32_t>{};
    std::vector<std::int32_t> ordinary;
    std::vector<std::int32_t> unclaimedPlugs = plugs;
    std::vector<std::int32_t> presets = Presets(GetAllComponentsIDs());
    for (const AUnitComponent* component : PichedUnitComponents())
        if (!TakeOne(unclaimedPlugs, component->ID()) && !TakeOne(presets, component->ID()))
            ordinary.push_back(component->ID());
    std::string& text = Utils::textBuilder();
    text = CreatureSaveText::Write(StarLevel, ordinary, PichedUnitComponents().empty() ? std::vector<std::int32_t>{} : plugs);
    return text;
}

void ACreature::FromSaveValue(const std::string& value) {
    const CreatureSaveText save = CreatureSaveText::Read(value);
    StarLevel = save.star;
    if (!save.hasComponents) return;
    if (!PichedUnitComponents().empty()) {
        std::vector<std::int32_t> presets = Presets(GetAllComponentsIDs());
        const std::vector<AUnitComponent*> mounted = PichedUnitComponents();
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
