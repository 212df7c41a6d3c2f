#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace KV {

class RandomStream;

class IBattleController;
class Troop;

// Two troops of one unit id and one star level merged into one: the save text of
// the merged troop from the save texts of the two. A first troop with components
// keeps them, takes the second's up to each component's copy limit and gains a
// star; a first troop without components becomes star 1 with one component rolled
// from the world's merge drop, among what the player does not hold too often and
// what the unit can mount. The special plugs of both are pooled up to the unit's
// plug slots; the surplus goes to the deploy bench. Nothing is kept between calls.
class UnitMerging {
public:
    // Per placed unit id, the own component ids of each placed troop.
    using PlacedComponents = std::map<std::int32_t, std::deque<std::vector<std::int32_t>>>;

    struct Neighbours {
        const PlacedComponents* placed = nullptr;
        // Takes the surplus plugs and adds its unit entries to the owned components; may be none.
        IBattleController* controller = nullptr;
        // The player's line-up; none reads as an empty one.
        const Troop* lineUp = nullptr;
        // The world's merge drop (UnitCombineDropID).
        std::int32_t combineDropId = 0;
        // The fight's stream, from which the component of a first merge is drawn.
        RandomStream* random = nullptr;
    };

    static std::string Combine(std::int32_t unitId, std::string_view first, std::string_view second,
                               const Neighbours& neighbours);
};

} // namespace KV
