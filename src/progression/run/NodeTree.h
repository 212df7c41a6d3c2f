#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/collections/OrderedMap.h"
#include "progression/run/Node.h"

namespace KV {

class Reward;

// The layered stage tree of one run. Layer 1 holds node 1, the end of the stage;
// play begins on the outermost layer (layerCnt), which holds the highest ids.
// Entering a node closes the other nodes of its layer, completing it opens the
// nodes it links to on the next inner layer. The battle model holds the live tree
// and stores it in the save (NodeTreeJson). Main thread only.
class NodeTree {
public:
    using Nodes = OrderedMap<std::int32_t, Node>;
    using LayerMap = OrderedMap<std::int32_t, std::int32_t>;

    Nodes nodes;
    // Nodes per layer; key 0 holds 0.
    LayerMap layerNodesCnt;
    // The highest node id of each layer; key 0 holds 0.
    LayerMap layerIndex;
    // The node in progress; 0 before the first choice.
    std::int32_t progressNode = 0;
    std::int32_t layerCnt = 0;

    Node* GetNode(std::int32_t id) { return nodes.get(id); }
    const Node* GetNode(std::int32_t id) const { return nodes.get(id); }
    // The node in progress; none before the first choice.
    Node* GetCurNode() { return GetNode(progressNode); }
    const Node* GetCurNode() const { return GetNode(progressNode); }

    // Enters an open node: the other nodes of its layer close, a craftsman stop
    // heals the base camp. Saves the tree. Ignored unless the node is Optional.
    void SelectNode(std::int32_t nodeId);
    // Enters the highest node (the last one of the outermost layer).
    void SelectFirstNode();
    // After a finished node, enters the next lower node id it opened.
    void SelectNextNode();
    bool CanStartNode(std::int32_t nodeId) const;
    // Finishes the current node and opens its children; does not save.
    void SetCurNodeComplete();
    bool IsInLastNode() const { return progressNode == 1; }
    bool IsTreeClear() const;
    bool HasRecord() const;
    bool HasReShop() const;
    // Records the offers in the current node and sets it to Reward.
    void RecordRewards(const std::vector<std::shared_ptr<Reward>>& rewards);
    // Empties the current node's reward records and shop slots.
    void ClearRecord();
    // Makes the slots the current node's shop slots.
    void StoreShopItem(std::vector<ShopVo> toDropDetails);
    std::int32_t GetBattleMonsterGroupLevel() const;
    // The drop id behind icon `idx` of the current node, and its slot type; -1 and
    // -1 when the stage-reward table has no match.
    std::int32_t GetRewardDropId(std::int32_t idx, std::int32_t& type) const;
    // Writes the tree into the current save's NodeTree and saves it.
    void Save() const;
};

} // namespace KV
