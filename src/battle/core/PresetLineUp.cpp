/*
 * Splits the preset line-up text at underscores and turns its entries into unit ids, either all of
 * them in order or reduced to the hero. Both readers share the splitter and the strict number
 * parser, and both log and skip an entry that does not parse.
 */
#include "battle/core/PresetLineUp.h"

#include <exception>
#include <optional>
#include <sstream>

#include "core/hub/SingletonHub.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Log.h"

namespace KV {
namespace {

std::vector<std::string> Entries(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    // A doubled underscore gives an empty entry, one at the end gives none: "3__5_" splits into
    // "3", "" and "5".
    for (std::string part; std::getline(in, part, '_');) parts.push_back(part);
    return parts;
}

// An entry that reads whole as a number of 32 bits.
std::optional<std::int32_t> Id(const std::string& entry) {
    try {
        std::size_t used = 0;
        const int id = std::stoi(entry, &used);
        // std::stoi stops quietly at the first character that is no digit: "12a" gives 12 with
        // used = 2 of 3, so it is refused here. An empty or too large entry throws instead and
        // also ends as none.
        if (used == entry.size()) return id;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

} // namespace

std::vector<std::int32_t> PresetLineUp::Ids(const std::string& text, const char* reader) {
    std::vector<std::int32_t> ids;
    for (const std::string& entry : Entries(text)) {
        if (auto id = Id(entry)) ids.push_back(*id);
        else engine::log::Warning("{}: preset line-up entry \"{}\" is no unit id; skipped", reader, entry);
    }
    return ids;
}

std::string PresetLineUp::HeroOnly(const std::string& text) {
    if (text.empty()) return {};
    const std::vector<std::string> parts = Entries(text);
    const UnitVODictionary& units = Singleton<UnitVODictionary>::Dock();
    // The last entry is left out of the search, so a text with a single entry gives the empty
    // result.
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        const std::optional<std::int32_t> id = Id(parts[i]);
        if (!id) {
            engine::log::Warning("BattleManagerNew: preset line-up entry \"{}\" is no unit id; skipped", parts[i]);
            continue;
        }
        if (units.GetUnitVOByID(*id).isHeroCreatureUnitVO()) return std::to_string(*id) + "_" + std::to_string(*id);
    }
    return {};
}

} // namespace KV
