#pragma once
#include <cstdint>
#include <map>
#include <string>

namespace KV {

// What the player spent the lobby's and the run's offers on, counted from what the
// game holds after each step rather than from the taps: a harvest is the farm's
// harvest time moving on, an item worn a hero newly wearing an item, an item level a
// level an owned item gained, an evolution a level a unit's evolution entry gained,
// and a purchase battle stars leaving the player while the run's shop is shown.
class SpendTally {
public:
    int harvests = 0;
    int itemsWorn = 0;
    int itemLevels = 0;
    int evolutions = 0;
    int purchases = 0;

    // Compares what the game holds now with the last step's and counts the gains.
    void Observe();
    // "N harvests, N items worn, N item levels, N evolutions, N purchases".
    std::string Line() const;

private:
    // What the services hold; a service the game has not made (or started) yet counts
    // nothing, and its first reading (the saved state it loads) is no gain.
    struct Holdings {
        bool farm = false, equipment = false, levels = false;
        std::int64_t harvestTime = 0;
        // Each owned item's level and the number of heroes wearing it, by item id: an
        // item that came in since (a reward, a compose) gains nothing.
        std::map<std::uint64_t, std::pair<int, int>> items;
        int evolutions = 0;
        std::int32_t stars = 0;
        bool inShop = false;
    };
    static Holdings Take();

    Holdings last_;
};

} // namespace KV
