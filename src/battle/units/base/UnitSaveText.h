#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace KV {

class AUnit;

// The "props" save text of towers, walls, camp bases and deliver units: "props", then
// ",{id}" per mounted component in mount order, then ",hp:{hp}" with the current hit
// points, then the kind's own trailing items (a camp base adds ",ix:{0},iz:{0}").
// Reading goes through the battle's save-text parser; a component item that is no
// number is skipped with a log line, so a damaged save never stops a battle.
struct UnitSaveText {
    static constexpr const char* Head = "props";

    // "props" and the component ids.
    static std::string Format(const std::vector<std::int32_t>& componentIds);
    // "props", the unit's mounted component ids and ",hp:{hp}".
    static std::string WithHp(const AUnit& unit);

    // The component ids between the first item and the last `tail` items, and those
    // trailing items. False (with a log line naming `what`) for an empty text, which
    // changes nothing, and for a text with fewer than 1 + `tail` items.
    static bool Read(std::string_view text, std::size_t tail, std::string_view what, std::vector<std::int32_t>& ids,
                     std::vector<std::string_view>& trailing);
    // The component ids of a text whose hit-point item may be missing: a text without
    // the head is read as no components, and a missing "hp:" item is logged and the
    // rest read as ids.
    static std::vector<std::int32_t> ComponentIds(std::string_view text, std::string_view what);
    // Mounts the components of a text read with ComponentIds; an empty text changes nothing.
    static void MountComponents(AUnit& unit, std::string_view text);
    // The number after "key:" of an item; false for any other item.
    static bool ReadField(std::string_view item, std::string_view key, std::int32_t& value);
};

} // namespace KV
