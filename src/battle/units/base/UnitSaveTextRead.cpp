/*
 * Writes and parses the comma-separated save text of a unit's components. Read insists on a number
 * of items and returns the trailing ones to the caller, while ComponentIds insists on the head and
 * tolerates a missing hit-point item. Both pass the id items to ReadIds, which keeps going past an
 * item that is no number.
 */
#include <fmt/format.h>

#include <iterator>

#include "battle/units/base/UnitSaveText.h"
#include "contracts/SaveText.h"
#include "engine/core/Log.h"

namespace KV {

namespace {

constexpr std::string_view HpPrefix = "hp:";

void ReadIds(const std::vector<std::string_view>& items, std::size_t end, std::string_view what,
             std::vector<std::int32_t>& ids) {
    // Item 0 is the head, so ids start at 1; `end` itself is not read.
    for (std::size_t i = 1; i < end; ++i) {
        std::int32_t id = 0;
        if (SaveText::ReadInt(items[i], id))
            ids.push_back(id);
        else
            SaveText::LogSkipped(what, items[i]);
    }
}

} // namespace

std::string UnitSaveText::Format(const std::vector<std::int32_t>& componentIds) {
    std::string text = Head;
    for (std::int32_t id : componentIds) fmt::format_to(std::back_inserter(text), ",{}", id);
    return text;
}

bool UnitSaveText::Read(std::string_view text, std::size_t tail, std::string_view what,
                        std::vector<std::int32_t>& ids, std::vector<std::string_view>& trailing) {
    // Both outputs are emptied before any check, so a false result leaves them empty.
    ids.clear();
    trailing.clear();
    if (text.empty()) return false;
    const std::vector<std::string_view> items = SaveText::Split(text, ',');
    if (items.size() < 1 + tail) {
        engine::log::Warning("Save text {}: \"{}\" has {} items, fewer than {}; not read", what, text, items.size(),
                             1 + tail);
        return false;
    }
    // With a tail of 1, "props,5,7,hp:30" has 4 items: `end` is 3, the ids are 5 and 7, and
    // "hp:30" is trailing. The trailing items are views, so the text must outlive them.
    const std::size_t end = items.size() - tail;
    ReadIds(items, end, what, ids);
    trailing.assign(items.begin() + static_cast<std::ptrdiff_t>(end), items.end());
    return true;
}

std::vector<std::int32_t> UnitSaveText::ComponentIds(std::string_view text, std::string_view what) {
    std::vector<std::int32_t> ids;
    if (text.empty()) return ids;
    const std::vector<std::string_view> items = SaveText::Split(text, ',');
    if (items.empty() || items.front() != Head) {
        engine::log::Warning("The {} \"{}\" has no \"{}\" head: no components restored", what, text, Head);
        return ids;
    }
    // One past the last id item. "props,5,hp:30" lowers it from 3 to 2, so only 5 is read; a lone
    // "props" leaves it at 1 and the loop has nothing to do.
    std::size_t last = items.size();
    if (last < 2)
        engine::log::Warning("The {} \"{}\" is too short: no components restored", what, text);
    else if (items.back().starts_with(HpPrefix))
        --last;
    else
        engine::log::Warning("The {} \"{}\" has no hit-point entry at its end", what, text);
    ReadIds(items, last, what, ids);
    return ids;
}

bool UnitSaveText::ReadField(std::string_view item, std::string_view key, std::int32_t& value) {
    // The length check comes first, so the character after the key exists when it is compared. For
    // "hp:30" and the key "hp", the colon is at index 2 and "30" is parsed.
    if (item.size() <= key.size() || item.substr(0, key.size()) != key || item[key.size()] != ':') return false;
    return SaveText::ReadInt(item.substr(key.size() + 1), value);
}

} // namespace KV
