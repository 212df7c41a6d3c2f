#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace KV {

class AUnit;

// The "props" save strings of camp bases and deliver units: "props", then ",{id}" per
// mounted component in mount order, then the kind's own trailing items ("hp:{0}",
// "ix:{0}", "iz:{0}"). Reading goes through the battle's save-text parser; a text
// shorter than its kind needs and a component item that is no number are skipped with
// a log line, so a damaged save never stops a battle.
struct UnitSaveString {
    // "props" and the unit's mounted component ids.
    static std::string Props(const AUnit& unit);
    // The component ids between the first item and the last `tail` items, and those
    // trailing items. False (with a log line naming `what`) for an empty text, which
    // changes nothing, and for a text with fewer than 1 + `tail` items.
    static bool Read(std::string_view text, std::size_t tail, std::string_view what, std::vector<std::int32_t>& ids,
                     std::vector<std::string_view>& trailing);
    // The number after "key:" of an item; false for any other item.
    static bool ReadField(std::string_view item, std::string_view key, std::int32_t& value);
};

} // namespace KV
