#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace KV {

class IBattleManager;
class Reward;
struct Node;

// The offers recorded on a node of the run's tree, read back from the node's lists
// (saved with the tree): wealth triples (source, record type, amount); unit,
// component and magic groups (source, ids, 0), the components' targets read in step;
// repairs (unit id, grid x, grid z, component ids, 0). A list cut short ends where it
// ends: a triple without all three numbers is dropped, a group or a repair without
// its 0 ends at the end of the list.
struct RewardRecords {
    struct Wealth {
        std::int32_t source = 0;
        std::int32_t recordType = 0;
        std::int32_t amount = 0;
    };
    struct Group {
        std::int32_t source = 0;
        std::vector<std::int32_t> ids;
        // Components only: the unit each one is meant for (0 when the list has none).
        std::vector<std::int32_t> targets;
    };
    struct Fix {
        std::int32_t unitId = 0;
        std::int32_t x = 0;
        std::int32_t z = 0;
        std::vector<std::int32_t> components;
    };

    std::vector<Wealth> wealth;
    std::vector<Wealth> challengeWealth;
    std::vector<Group> units;
    std::vector<Group> components;
    std::vector<Group> magics;
    std::vector<Fix> fixes;

    static RewardRecords Read(const Node& node);
    // The offers made again from the records, in the order wealth, challenge wealth,
    // units, components, magics, repairs. A component group planned for the hero
    // `heroId` is a hero component offer; the broken buildings of the repairs are
    // rebuilt hidden at their cells of `manager`'s field (none is left out silently:
    // a unit without a record is logged).
    std::vector<std::shared_ptr<Reward>> Offers(std::int32_t heroId, IBattleManager* manager) const;
};

} // namespace KV
