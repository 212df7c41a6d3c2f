#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "battle/units/base/AUnitComponent.h"
#include "battle/units/base/UnitComponentFactory.h"
#include "battle/units/creatures/ACreature.h"
#include "contracts/SaveText.h"
#include "core/helpers/Utils.h"
#include "engine/core/Log.h"

namespace KV {

namespace {

// Takes one occurrence of `id` out of `ids`; false when there is none.
bool TakeOne(std::vector<std::int32_t>& ids, std::int32_t id) {
    auto it = std::find(ids.begin(), ids.end(), id);
    if (it == ids.end()) return false;
    ids.erase(it);
    return true;
}

// The component ids of ","-separated fields; a field that is not a number is logged and left out.
std::vector<std::int32_t> ReadIds(const std::vector<std::string_view>& fields, std::size_t first, std::string_view text) {
    std::vector<std::int32_t> ids;
    for (std::size_t i = first; i < fields.size(); ++i) {
        std::int32_t id = 0;
        if (SaveText::ReadInt(fields[i], id))
            ids.push_back(id);
        else
            SaveText::LogSkipped(text, fields[i]);
    }
    return ids;
}

} // namespace

std::string ACreature::ToSaveValue() const {
    std::string& text = Utils::textBuilder();
    text.clear();
    text += std::to_string(StarLevel);
    const auto& mounted = PichedUnitComponents();
    if (mounted.empty()) return text;
    std::vector<std::int32_t> plugs = PlugedPidUnitComponents() ? *PlugedPidUnitComponents() : std::vector<std::int32_t>{};
    std::vector<std::int32_t> presets;
    if (const std::vector<std::int32_t>* ids = GetAllComponentsIDs()) presets = *ids;
    for (const AUnitComponent* component : mounted) {
        if (TakeOne(plugs, component->ID()) || TakeOne(presets, component->ID())) continue;
        text += ',';
        text += std::to_string(component->ID());
    }
    if (PlugedPidUnitComponents() && !PlugedPidUnitComponents()->empty()) {
        text += "^SP";
        for (std::int32_t id : *PlugedPidUnitComponents()) {
            text += ',';
            text += std::to_string(id);
        }
    }
    return text;
}

void ACreature::FromSaveValue(const std::string& value) {
    const std::vector<std::string_view> parts = SaveText::Split(value, '^');
    if (value.empty() || parts.empty() || parts.front().empty()) {
        StarLevel = 0;
        return;
    }
    const std::vector<std::string_view> fields = SaveText::Split(parts.front(), ',');
    std::int32_t star = 0;
    if (!SaveText::ReadInt(fields.front(), star)) {
        SaveText::LogSkipped(value, fields.front());
        star = 0;
    }
    StarLevel = star;

    if (!PichedUnitComponents().empty()) {
        std::vector<std::int32_t> presets;
        if (const std::vector<std::int32_t>* ids = GetAllComponentsIDs()) presets = *ids;
        std::vector<AUnitComponent*> mounted = PichedUnitComponents();
        for (AUnitComponent* component : mounted) {
            if (TakeOne(presets, component->ID())) continue;
            UnMountUnitComponent(component, false, true);
            UnitComponentFactory::Recycle(component);
        }
    }
    MountSavedComponents(ReadIds(fields, 1, value), false);

    if (parts.size() > 1 && !parts[1].empty()) {
        const std::vector<std::string_view> plugFields = SaveText::Split(parts[1], ',');
        MountSavedComponents(ReadIds(plugFields, 1, value), true);
    }
    ActiveEditEffect();
}

} // namespace KV
