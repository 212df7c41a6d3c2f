#pragma once
#include <cstdint>
#include <vector>

#include "core/hub/ASingleton.h"
#include "progression/run/NodeTree.h"

namespace KV {

// Builds the stage tree of a world's stage from the stage record (Map table) and its
// node rules (MapNode table), drawing from the shared generator. A service without
// state.
class TreeGenerator : public TSingleton<TreeGenerator> {
public:
    // A new tree for stage tree `stageId` of world `worldId`. Without a stage record
    // the tree is empty (logged).
    NodeTree GenerateTree(std::int32_t worldId, std::int32_t stageId) const;

    // The steps of the generation, each over a tree whose layers are sized.
    // parentNum of every node below the outermost layer.
    static void CountLinks(NodeTree& tree);
    // parentIds and childIds from the link counts.
    static void LinkLayers(NodeTree& tree);
    // Types the nodes by the stage's node rules; a node they leave without a playable
    // kind is given one (GiveKind), logged.
    static void AddNodeEvent(NodeTree& tree, std::int32_t worldId, std::int32_t stageId);
    // Gives the node the kind of the nearest of the stage's rules: a rule whose layers
    // hold it before one further away, the first in order among equals, one whose kind
    // none of the node's linked nodes has before one that repeats it, the stage's end
    // fight last. False when the stage has no rule of a playable kind.
    static bool GiveKind(NodeTree& tree, std::int32_t nodeId, std::int32_t worldId, std::int32_t stageId);
    // A kind whose node the run map can start (1 to 8).
    static bool IsPlayableKind(std::int32_t type);
    // Numbers and creates the nodes of layers sized by layerNodesCnt.
    static void CreateNodes(NodeTree& tree);
    // The pickable ids of [minId, maxId]: all of them for a negative num or one at
    // least their count, none for 0, else num drawn one by one.
    static std::vector<std::int32_t> ChooseNode(std::int32_t minId, std::int32_t maxId, std::int32_t num,
                                                const std::vector<bool>& canPickNode);
};

} // namespace KV
