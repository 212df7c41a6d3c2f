/*
 * Moves a run through its stage tree and records what each node offered. A node goes from Optional
 * to Prepare when selected, to Reward when its offers are recorded and to Finish when completed,
 * which in turn makes its children Optional. Most methods work on the node that progressNode names
 * and do nothing without one. Selecting a node saves the tree; completing it, recording offers and
 * storing shop slots change only memory until Save is called.
 */
#include "progression/run/NodeTree.h"

#include <algorithm>

#include "contracts/IBattleManager.h"
#include "contracts/IRewardComponent.h"
#include "contracts/IRewardUnit.h"
#include "contracts/IUnit.h"
#include "contracts/IUnitComponent.h"
#include "core/helpers/Log.h"
#include "core/hub/SingletonHub.h"
#include "data/model/MagicObject.h"
#include "data/model/Model.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "data/tables/stage/StageRewardVODictionary.h"
#include "data/tables/unit/UnitVO.h"
#include "progression/run/NodeTreeJson.h"
#include "progression/run/Reward.h"
#include "progression/run/RunNeighbours.h"

namespace KV {
namespace {

// The component packages record -100 as the target of a component planned for no unit.
constexpr std::int32_t NoTargetUnit = -100;

void Append(std::vector<std::int32_t>& list, std::initializer_list<std::int32_t> values) {
    list.insert(list.end(), values.begin(), values.end());
}

// Writes one group: the source id, the unit ids, then a closing 0. Source 12 with units 101 and
// 102 gives 12, 101, 102, 0; without units it gives 12, 0.
void RecordUnits(const Reward& reward, std::vector<std::int32_t>& list) {
    list.push_back(reward.SourceID);
    if (reward.RewardedUnits)
        for (const IUnit* unit : *reward.RewardedUnits)
            if (unit) list.push_back(unit->VO().ID);
    list.push_back(0);
}

// Fills two lists in step, so that a component and its target unit share a position. Source 7 with
// component 31 planned for unit 5 adds 7, 31, 0 to the first and 7, 5, 0 to the second; when not
// planned, the second gets 7, -100, 0.
void RecordProps(const Reward& reward, Node& node, bool planned) {
    node.rewardProps.push_back(reward.SourceID);
    node.rewardPropsToUnitsID.push_back(reward.SourceID);
    if (reward.RewardedUnitComponents) {
        for (const IUnitComponent* prop : *reward.RewardedUnitComponents) {
            if (!prop) continue;
            const IRewardComponent* plan = RunNeighbours::RewardSide(prop);
            node.rewardProps.push_back(prop->ID());
            // A planned component without a reward side is stored with target 0, so a 0 in this
            // list does not by itself end a group.
            node.rewardPropsToUnitsID.push_back(planned ? (plan ? plan->PlannedUnit() : 0) : NoTargetUnit);
        }
    }
    node.rewardProps.push_back(0);
    node.rewardPropsToUnitsID.push_back(0);
}

// Unlike the other records, these carry no source id and form one group per unit: unit id, x, z,
// the mounted component ids, then 0. Unit 40 at 3, 0 with component 9 gives 40, 3, 0, 9, 0. A
// coordinate may be 0 as well, so the first three values go by position.
void RecordFixes(const Reward& reward, std::vector<std::int32_t>& list) {
    if (!reward.RewardedUnits) return;
    IBattleManager* manager = RunNeighbours::Manager();
    for (const IUnit* unit : *reward.RewardedUnits) {
        if (!unit) continue;
        const IRewardUnit* side = RunNeighbours::RewardSide(unit);
        // These values are stored when there is no battle manager or the unit has no reward side.
        std::int32_t x = -1000;
        std::int32_t z = -1000;
        if (manager && side) manager->LocationIndex(side->WorldPosition(), x, z);
        Append(list, {unit->VO().ID, x, z});
        if (side)
            for (std::int32_t id : side->MountedComponentIds()) list.push_back(id);
        list.push_back(0);
    }
}

} // namespace

void NodeTree::SelectNode(std::int32_t nodeId) {
    Node* node = GetNode(nodeId);
    if (!node || node->nodePhase != NodePhaseType::Optional) return;
    for (auto& [id, other] : nodes)
        if (other.layer == node->layer && id != nodeId) other.nodePhase = NodePhaseType::Forbid;
    // Leaving Optional here makes a second call for the same node return at the check above, so
    // the camp is not healed twice.
    node->nodePhase = NodePhaseType::Prepare;
    progressNode = nodeId;
    if (node->type == static_cast<std::int32_t>(NodeType::Tinker)) {
        IBattleManager* manager = RunNeighbours::Manager();
        MagicObject* magics = RunNeighbours::Magics();
        if (manager && manager->Camp()) {
            const std::int32_t tag = RunNeighbours::BattleTag();
            const std::int32_t missing = RecordCentre::CheckRecord(RecordType::BattleCampHPMax, tag) -
                                         RecordCentre::CheckRecord(RecordType::BattleCampHP, tag);
            // The heal is capped by the missing points: with a maximum of 100, 85 left and a
            // recovery of 30, it is 15. A full camp or absent magics give 0, and no record is
            // touched.
            const std::int32_t heal = std::min(magics ? magics->GetMagicCraftManRecover() : 0, missing);
            if (heal > 0) RecordCentre::GetRecord(RecordType::BattleCampHP, heal, tag);
        }
    }
    Save();
}

void NodeTree::SelectFirstNode() {
    // Ids count from 1, so 0 means an empty tree and nothing is selected.
    std::int32_t highest = 0;
    for (const auto& [id, node] : nodes) highest = std::max(highest, id);
    if (highest > 0) SelectNode(highest);
}

void NodeTree::SelectNextNode() {
    const Node* node = GetCurNode();
    if (!node || node->nodePhase != NodePhaseType::Finish) return;
    // The next lower id the finished node opened: in a single-line tree that is the id
    // right below; where a layer holds more nodes, the one below is often a closed
    // sibling, which would leave the run on its finished node for ever.
    for (std::int32_t id = node->nodeId - 1; id > 0; --id) {
        // If node 6 opened both 5 and 4, node 5 is entered and SelectNode then closes 4; if 5 is
        // closed, the search goes on to 4.
        const Node* next = GetNode(id);
        if (next && next->nodePhase == NodePhaseType::Optional) {
            SelectNode(id);
            return;
        }
    }
}

bool NodeTree::CanStartNode(std::int32_t nodeId) const {
    const Node* node = GetNode(nodeId);
    if (!node) return false;
    // Prepare and Reward count too, so a node that was entered but not finished can be started
    // again.
    return node->nodePhase == NodePhaseType::Optional || node->nodePhase == NodePhaseType::Prepare ||
           node->nodePhase == NodePhaseType::Reward;
}

void NodeTree::SetCurNodeComplete() {
    Log::Info("SetCurNodeComplete Node");
    Node* node = GetCurNode();
    if (!node) return;
    // This empties the reward records only; the shop slots stay until ClearRecord or the next
    // StoreShopItem.
    node->ClearRecords();
    node->nodePhase = NodePhaseType::Finish;
    for (std::int32_t child : node->childIds)
        if (Node* open = GetNode(child)) open->nodePhase = NodePhaseType::Optional;
}

bool NodeTree::IsTreeClear() const {
    // Node 1 is the single end of the tree, so its phase alone decides; an empty tree is not
    // clear.
    const Node* end = GetNode(1);
    return end && end->nodePhase == NodePhaseType::Finish;
}

bool NodeTree::HasRecord() const {
    const Node* node = GetCurNode();
    return node && node->HasRecords();
}

bool NodeTree::HasReShop() const {
    const Node* node = GetCurNode();
    return node && !node->dropDetailId.empty();
}

void NodeTree::RecordRewards(const std::vector<std::shared_ptr<Reward>>& rewards) {
    Node* node = GetCurNode();
    if (!node) return;
    // A new recording replaces the former one instead of adding to it.
    node->ClearRecords();
    for (const auto& reward : rewards) {
        if (!reward) continue;
        switch (reward->RewardType) {
        case RewardType::Wealth:
            // Wealth entries have a fixed width of three values, source, record type and amount,
            // and therefore need no closing 0.
            Append(node->rewardWealth, {reward->SourceID, static_cast<std::int32_t>(reward->RewardedRecordType),
                                        reward->RewardWealthValue});
            break;
        case RewardType::UnitPackage: RecordUnits(*reward, node->rewardUnits); break;
        case RewardType::Magic:
            node->rewardMagics.push_back(reward->SourceID);
            if (reward->RewardedMagics)
                node->rewardMagics.insert(node->rewardMagics.end(), reward->RewardedMagics->begin(),
                                          reward->RewardedMagics->end());
            node->rewardMagics.push_back(0);
            break;
        case RewardType::UnitCompPackage:
        case RewardType::HeroCompPackage: RecordProps(*reward, *node, true); break;
        case RewardType::UnitCompPackage2: RecordProps(*reward, *node, false); break;
        case RewardType::FixTower: RecordFixes(*reward, node->rewardFixs); break;
        case RewardType::ChallengeWealth:
            Append(node->rewardChallengeWealth,
                   {reward->SourceID, static_cast<std::int32_t>(reward->RewardedRecordType),
                    reward->RewardWealthValue});
            break;
        // Other reward types leave no record, yet the node still moves to Reward below, as it does
        // for an empty list.
        default: break;
        }
    }
    node->nodePhase = NodePhaseType::Reward;
}

void NodeTree::ClearRecord() {
    Node* node = GetCurNode();
    if (!node) return;
    node->ClearRecords();
    // Node::ClearRecords leaves the shop slots alone, so they are emptied separately; the node's
    // phase does not change.
    node->dropDetailId.clear();
}

void NodeTree::StoreShopItem(std::vector<ShopVo> toDropDetails) {
    Node* node = GetCurNode();
    if (!node) return;
    node->dropDetailId = std::move(toDropDetails);
}

std::int32_t NodeTree::GetBattleMonsterGroupLevel() const {
    const Node* node = GetCurNode();
    return node ? node->monsterGroupLevel : 0;
}

std::int32_t NodeTree::GetRewardDropId(std::int32_t idx, std::int32_t& type) const {
    // Set first, so that the early return below also reports -1 as the type.
    type = -1;
    const Node* node = GetCurNode();
    if (!node || idx < 0 || static_cast<std::size_t>(idx) >= node->icons.size()) return -1;
    // The drop is looked up by the node's reward group and the icon at this position, not taken
    // from the node's rewardIds.
    return Singleton<StageRewardVODictionary>::Dock().GetDropIdByGidAndIcon(node->reward, node->icons[idx], type);
}

void NodeTree::Save() const {
    SaveObject& save = Model::SaveObject();
    save.NodeTree = NodeTreeJson::Write(*this);
    save.Save();
}

} // namespace KV
