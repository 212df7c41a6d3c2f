/*
 * Writes and parses the comma-separated save text of a unit's components. Props produces the
 * shared head, to which a caller can append its own items; Read splits such a text back into ids
 * and trailing items, and ReadField then takes the number out of one trailing item.
 */
#include "battle/units/camps/UnitSaveString.h"

#include "battle/units/base/AUnit.h"
#include "battle/units/base/AUnitComponent.h"
#include "contracts/SaveText.h"
#include "engine/core/Log.h"

namespace KV {

std::string UnitSaveString::Props(const AUnit& unit) {
    std::string text = "props";
    for (const AUnitComponent* component : unit.PichedUnitComponents()) {
        text += ',';
        text += std::to_string(component->ID());
    }
    return text;
}

bool UnitSaveString::Read(std::string_view text, std::size_t tail, std::string_view what,
                          std::vector<std::int32_t>& ids, std::vector<std::string_view>& trailing) {
    // Both outputs are emptied first, so a failed read leaves no results of an earlier call.
    ids.clear();
    trailing.clear();
    if (text.empty()) return false;
    const std::vector<std::string_view> items = SaveText::Split(text, ',');
    if (items.size() < 1 + tail) {
        engine::log::Warning("Save text {}: \"{}\" has {} items, fewer than {}; not read", what, text, items.size(),
                             1 + tail);
        return false;
    }
    // For "props,12,15,hp:80" and a tail of 1, end is 3: items 1 and 2 are ids, item 3 is
    // trailing.
    const std::size_t end = items.size() - tail;
    for (std::size_t i = 1; i < end; ++i) {
        std::int32_t id = 0;
        if (SaveText::ReadInt(items[i], id))
            ids.push_back(id);
        else
            SaveText::LogSkipped(what, items[i]);
    }
    trailing.assign(items.begin() + static_cast<std::ptrdiff_t>(end), items.end());
    return true;
}

bool UnitSaveString::ReadField(std::string_view item, std::string_view key, std::int32_t& value) {
    // The size test comes first because it keeps item[key.size()] within the text.
    if (item.size() <= key.size() || item.substr(0, key.size()) != key || item[key.size()] != ':') return false;
    return SaveText::ReadInt(item.substr(key.size() + 1), value);
}

} // namespace KV
