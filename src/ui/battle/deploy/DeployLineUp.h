#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace KV {

class SaveObject;

// The deploy page's line-up texts. The line-up is the hero id, every other unlocked
// unit of the unit level list that goes into battle from the bench (not towers,
// walls, camps, helpers or heroes), then the hero id again, all joined by "_"; the
// battle model reads the last id as the hero.
struct DeployLineUp {
    // One entry of the unit level list, in list order.
    struct Entry {
        std::int32_t unitId = 0;
        bool unlocked = false;
    };

    // The ids of `entries` that join the line-up, in their order.
    static std::vector<std::int32_t> Units(const std::vector<Entry>& entries);
    static std::string Text(std::int32_t heroId, const std::vector<std::int32_t>& units);
    // The unit level list of the level system as entries.
    static std::vector<Entry> LevelList();

    // The hero of a running challenge: the one id of the first category field of the
    // permission text; -1 when that field is missing or does not hold exactly one id.
    static std::int32_t RunningHero(const std::string& permissionText);
    // Puts `newHero` in place of the running hero in the run texts of `save`: the
    // hero category of the permissions, the entries of the hero in the positions and
    // in the three placement additions. Fields of other units, and entries that do
    // not read, stay as they are. False when no running hero was found.
    static bool ReplaceHero(SaveObject& save, std::int32_t newHero);
    // The entries of `text` ("tag|id<sep>...|...") whose id is `from` get the id `to`.
    static std::string ReplaceEntryIds(const std::string& text, char separator, std::int32_t from, std::int32_t to);
};

} // namespace KV
