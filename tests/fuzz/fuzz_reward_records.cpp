// The offers recorded on the nodes of a saved stage tree (the save's NodeTree text),
// as the reward page reads them back for a resumed run. No text may throw; every read
// group ends before a 0, a component group has one target per component, and the
// records written back as the node keeps them read the same again.
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "progression/run/Node.h"
#include "progression/run/NodeTreeJson.h"
#include "ui/rewards/reward/RewardRecords.h"

using namespace KV;

namespace {

using List = std::vector<std::int32_t>;

void PutGroups(const std::vector<RewardRecords::Group>& groups, List& list, List* targets) {
    for (const RewardRecords::Group& group : groups) {
        list.push_back(group.source);
        if (targets) targets->push_back(group.source);
        for (std::size_t i = 0; i < group.ids.size(); ++i) {
            fuzz::Check(group.ids[i] != 0, "reward records: a group holds a 0");
            list.push_back(group.ids[i]);
            if (targets) targets->push_back(group.targets[i]);
        }
        list.push_back(0);
        if (targets) targets->push_back(0);
    }
}

bool Same(const RewardRecords::Group& a, const RewardRecords::Group& b) {
    return a.source == b.source && a.ids == b.ids && a.targets == b.targets;
}

bool SameGroups(const std::vector<RewardRecords::Group>& a, const std::vector<RewardRecords::Group>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!Same(a[i], b[i])) return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Init();
    const auto tree = NodeTreeJson::Parse(fuzz::Text(data, size));
    if (!tree) return 0;
    for (const auto& entry : tree->nodes) {
        const Node& node = entry.second;
        const RewardRecords records = RewardRecords::Read(node);
        for (const RewardRecords::Group& group : records.components)
            fuzz::Check(group.targets.size() == group.ids.size(), "reward records: a component without its target");
        Node again;
        for (const auto& w : records.wealth) again.rewardWealth.insert(again.rewardWealth.end(), {w.source, w.recordType, w.amount});
        PutGroups(records.units, again.rewardUnits, nullptr);
        PutGroups(records.components, again.rewardProps, &again.rewardPropsToUnitsID);
        PutGroups(records.magics, again.rewardMagics, nullptr);
        for (const auto& fix : records.fixes) {
            again.rewardFixs.insert(again.rewardFixs.end(), {fix.unitId, fix.x, fix.z});
            for (std::int32_t id : fix.components) {
                fuzz::Check(id != 0, "reward records: a repair holds a 0 component");
                again.rewardFixs.push_back(id);
            }
            again.rewardFixs.push_back(0);
        }
        const RewardRecords reread = RewardRecords::Read(again);
        fuzz::Check(reread.wealth.size() == records.wealth.size() && SameGroups(reread.units, records.units) &&
                        SameGroups(reread.components, records.components) &&
                        SameGroups(reread.magics, records.magics) && reread.fixes.size() == records.fixes.size(),
                    "reward records: written back and read again differs");
    }
    return 0;
}
