/*
 * Turns a node's flat number lists into typed records, one parser for each list layout. Read only
 * copies: the node stays unchanged and nothing of the battle is touched.
 */
#include "ui/rewards/reward/RewardRecords.h"

#include <utility>

#include "progression/run/Node.h"

namespace KV {
namespace {

using List = std::vector<std::int32_t>;

// Seven numbers give two triples; the seventh is dropped.
std::vector<RewardRecords::Wealth> Triples(const List& list) {
    std::vector<RewardRecords::Wealth> out;
    for (std::size_t i = 0; i + 2 < list.size(); i += 3) out.push_back({list[i], list[i + 1], list[i + 2]});
    return out;
}

// {3, 11, 12, 0, 4, 15} gives source 3 with ids 11 and 12, then source 4 with id 15. Targets are
// read at the same index as the ids, so both lists must keep their sources and zeros aligned.
std::vector<RewardRecords::Group> Groups(const List& list, const List* targets = nullptr) {
    std::vector<RewardRecords::Group> groups;
    std::size_t i = 0;
    while (i < list.size()) {
        RewardRecords::Group group;
        group.source = list[i++];
        for (; i < list.size() && list[i] != 0; ++i) {
            group.ids.push_back(list[i]);
            if (targets) group.targets.push_back(i < targets->size() ? (*targets)[i] : 0);
        }
        ++i;
        groups.push_back(std::move(group));
    }
    return groups;
}

std::vector<RewardRecords::Fix> Fixes(const List& list) {
    std::vector<RewardRecords::Fix> fixes;
    std::size_t i = 0;
    // The first three numbers are taken untested, so a grid coordinate of 0 does not end the
    // repair.
    while (i + 2 < list.size()) {
        RewardRecords::Fix fix{list[i], list[i + 1], list[i + 2], {}};
        for (i += 3; i < list.size() && list[i] != 0; ++i) fix.components.push_back(list[i]);
        ++i;
        fixes.push_back(std::move(fix));
    }
    return fixes;
}

} // namespace

RewardRecords RewardRecords::Read(const Node& node) {
    RewardRecords records;
    records.wealth = Triples(node.rewardWealth);
    records.challengeWealth = Triples(node.rewardChallengeWealth);
    records.units = Groups(node.rewardUnits);
    records.components = Groups(node.rewardProps, &node.rewardPropsToUnitsID);
    records.magics = Groups(node.rewardMagics);
    records.fixes = Fixes(node.rewardFixs);
    return records;
}

} // namespace KV
