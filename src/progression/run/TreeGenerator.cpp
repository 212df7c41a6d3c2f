/*
 * Builds the layered node graph of a stage and gives its nodes their kinds. GenerateTree sizes the
 * layers and then runs CreateNodes, CountLinks, LinkLayers and AddNodeEvent in that order, since
 * each step reads what the earlier ones left in the NodeTree. Layer 1 holds the innermost node 1
 * and ids grow outwards, so a node's parents lie in the next outer layer and have higher ids.
 * Layer sizes, link counts and node picks come from Draw, so adding or moving a draw changes the
 * tree that a given generator state produces.
 */
#include "progression/run/TreeGenerator.h"

#include <algorithm>
#include <tuple>

#include <fmt/ranges.h>

#include "core/helpers/RandomHelper.h"
#include "core/hub/SingletonHub.h"
#include "data/tables/map/MapNodeVODictionary.h"
#include "data/tables/map/MapVODictionary.h"
#include "data/tables/stage/StageRewardVODictionary.h"
#include "engine/core/Log.h"

namespace KV {
namespace {

// A draw from `a` to `b`, both included.
std::int32_t Draw(std::int32_t a, std::int32_t b) { return RandomHelper::RandomNumber(a, b + 1); }

// A missing key reads as 0 and is not inserted.
std::int32_t Get(const NodeTree::LayerMap& map, std::int32_t key) {
    const std::int32_t* value = map.get(key);
    return value ? *value : 0;
}

// Overwrites as well as inserts: GenerateTree seeds each layer count with 0, and try_emplace alone
// would leave that 0 in place.
void Set(NodeTree::LayerMap& map, std::int32_t key, std::int32_t value) {
    if (std::int32_t* slot = map.get(key)) *slot = value;
    else map.try_emplace(key, value);
}

// The first and last id of a layer.
std::pair<std::int32_t, std::int32_t> Ids(const NodeTree& tree, std::int32_t layer) {
    // layerIndex holds the last id of a layer, so sizes 1 and 3 give layer 2 the index 4 and the
    // ids 4 - 3 + 1 = 2 to 4. An empty layer comes out with its first id above its last.
    return {Get(tree.layerIndex, layer) - Get(tree.layerNodesCnt, layer) + 1, Get(tree.layerIndex, layer)};
}

// The two lists mirror each other, so a link is written to both nodes or, when either is missing,
// to neither.
void Link(NodeTree& tree, std::int32_t child, std::int32_t parent) {
    Node* c = tree.GetNode(child);
    Node* p = tree.GetNode(parent);
    if (!c || !p) return;
    c->parentIds.push_back(parent);
    p->childIds.push_back(child);
}

// The number of links planned by CountLinks, not the length of parentIds, which is still being
// filled while LinkLayers runs.
std::int32_t Links(const NodeTree& tree, std::int32_t id) {
    const Node* node = tree.GetNode(id);
    return node ? node->parentNum : 0;
}

// Types the node by the rule and rolls its reward icons.
void ApplyRule(Node& node, const MapNodeVO& rule) {
    node.type = rule.Type;
    node.monsterGroupLevel = rule.MonsterGroupLevel;
    node.reward = rule.Reward;
    node.mapGroup = rule.MapGroup;
    node.mapBirthArea = rule.BirthArea;
    // A rule without extra permissions leaves the node without any.
    if (rule.UnitUnlockPermission.UnitPermission.empty()) node.unlockPermission.reset();
    else node.unlockPermission = rule.UnitUnlockPermission;
    // A node cleared by the repeat rule can be typed a second time, so the ids of its earlier
    // reward must not stay.
    node.rewardIds.clear();
    node.icons = Singleton<StageRewardVODictionary>::Dock().GetIconsByGroupId(node.reward, node.rewardIds);
}

} // namespace

NodeTree TreeGenerator::GenerateTree(std::int32_t worldId, std::int32_t stageId) const {
    NodeTree tree;
    const MapVO* map = Singleton<MapVODictionary>::Dock().GetMapVOByWidAndSid(worldId, stageId);
    if (!map) {
        engine::log::Error("TreeGenerator: world {} has no stage tree {} in the Map table; the tree is empty", worldId,
                           stageId);
        return tree;
    }
    const std::int32_t layers = std::max(1, map->Layers);
    tree.layerCnt = layers;
    tree.progressNode = 0;
    for (std::int32_t k = 0; k <= layers; ++k) tree.layerNodesCnt.try_emplace(k, 0);
    tree.layerIndex.try_emplace(0, 0);
    const std::int32_t nodeMin = std::max(1, map->NodeMin);
    // A maximum below the minimum is raised to it, so Draw gets no reversed range.
    const std::int32_t nodeMax = std::max(nodeMin, map->NodeMax);
    // The order matters for a stage of one layer: the start count is written first and then
    // replaced by 1, so layer 1 still has a single node.
    Set(tree.layerNodesCnt, layers, std::max(1, map->StartNodeNum));
    Set(tree.layerNodesCnt, 1, 1);
    for (std::int32_t k = 2; k < layers; ++k) Set(tree.layerNodesCnt, k, Draw(nodeMin, nodeMax));
    CreateNodes(tree);
    CountLinks(tree);
    LinkLayers(tree);
    AddNodeEvent(tree, worldId, stageId);
    return tree;
}

// Ids run on without gaps from layer to layer: sizes 1, 3 and 2 give the last ids 1, 4 and 6, so
// layer 3 holds nodes 5 and 6. Only the outermost layer starts out as Optional.
void TreeGenerator::CreateNodes(NodeTree& tree) {
    std::int32_t last = 0;
    for (std::int32_t k = 1; k <= tree.layerCnt; ++k) {
        const std::int32_t first = last + 1;
        last += Get(tree.layerNodesCnt, k);
        Set(tree.layerIndex, k, last);
        for (std::int32_t id = first; id <= last; ++id) {
            Node node(id, k);
            node.nodePhase = k == tree.layerCnt ? NodePhaseType::Optional : NodePhaseType::Wait;
            tree.nodes.try_emplace(id, std::move(node));
        }
    }
}

// Plans how many nodes of the next outer layer (m nodes) each node of layer k (n nodes) links to;
// LinkLayers then picks which ones. The outermost layer has nothing further out and is not
// visited.
void TreeGenerator::CountLinks(NodeTree& tree) {
    for (std::int32_t k = 1; k < tree.layerCnt; ++k) {
        const std::int32_t n = Get(tree.layerNodesCnt, k);
        const std::int32_t m = Get(tree.layerNodesCnt, k + 1);
        const auto [a, b] = Ids(tree, k);
        auto set = [&](std::int32_t id, std::int32_t count) {
            if (Node* node = tree.GetNode(id)) node->parentNum = count;
        };
        if (n <= 0) continue;
        if (n == 1) {
            set(a, m);
        } else if (n > m) {
            for (std::int32_t id = a; id <= b; ++id) set(id, 1);
        } else if (n == m) {
            for (std::int32_t id = a; id <= b; ++id) set(id, 1);
            // 49 of the 99 values are even, so slightly less than one time in two a random node
            // gets a second link.
            if (Draw(1, 99) % 2 == 0) set(a + Draw(0, n - 1), 2);
        } else if (n == m - 1) {
            for (std::int32_t id = a; id <= b; ++id) set(id, 1);
            set(a + Draw(0, n - 1), 2);
        } else {
            // Here n is at least 2 and m at least n + 2; e is the number of links still to hand
            // out. With n = 2 and m = 5 the first node draws from 1 to min(5 - 1, 3) = 3. If it
            // takes 3, e is 2 and the second node can take only 1.
            std::int32_t e = m;
            for (std::int32_t id = a; id <= b; ++id) {
                // The bound falls below 1 for the last nodes when the first took much;
                // every node keeps at least one link.
                const std::int32_t upper = std::max(1, std::min(e - (n - 1), 3));
                const std::int32_t got = Draw(1, upper);
                set(id, got);
                e -= got;
            }
            // Spends what is left by lifting nodes to the cap of 3, first ids first. With n = 2
            // and m = 5, two draws of 1 leave e = 3: the first node takes 2 more, the second is
            // lifted too and e ends at -1, so the sum of the links can exceed m.
            for (std::int32_t id = a; id <= b && e > 0; ++id) {
                Node* node = tree.GetNode(id);
                if (node && node->parentNum <= 2) {
                    e -= 3 - node->parentNum;
                    node->parentNum = 3;
                }
            }
        }
    }
}

// Fills each layer from both ends: the first node takes outer nodes from A upwards, the last from
// B downwards, and a draw decides from which side the next inner node is placed. Ids are pinned to
// the outer layer by std::min and std::max. Links are only appended, so a second run on the same
// tree would add them again.
void TreeGenerator::LinkLayers(NodeTree& tree) {
    for (std::int32_t k = 1; k < tree.layerCnt; ++k) {
        const auto [a, b] = Ids(tree, k);
        const auto [A, B] = Ids(tree, k + 1);
        if (a > b || A > B) continue;
        std::int32_t sum = 0;
        for (std::int32_t id = a; id <= b; ++id) sum += Links(tree, id);
        for (std::int32_t j = 0; j < Links(tree, a); ++j) Link(tree, a, std::min(B, A + j));
        std::int32_t left = A + Links(tree, a);
        // Node 1, and any single-node layer, was linked whole by the first step.
        if (k == 1 || a == b) continue;
        for (std::int32_t j = 0; j < Links(tree, b); ++j) Link(tree, b, std::max(A, B - j));
        std::int32_t right = B - Links(tree, b);
        std::int32_t lo = a + 1;
        std::int32_t hi = b - 1;
        // The links that the nodes between a and b still have to make.
        std::int32_t open = sum - Links(tree, a) - Links(tree, b);
        while (lo <= hi) {
            const std::int32_t gap = right - left;
            if (Draw(1, 999) % 2 == 0) {
                // From left to right lie gap + 1 outer nodes. With left = 4 and right = 6 the gap
                // is 2, so the node starts at 3 instead of 4 only while at least five links are
                // open.
                const std::int32_t start = (left - 1 <= B && open > gap + 2) ? left - 1 : left;
                const std::int32_t count = Links(tree, lo);
                for (std::int32_t j = 0; j < count; ++j) Link(tree, lo, std::min(B, start + j));
                left += count;
                open -= count;
                ++lo;
            } else {
                const std::int32_t start = (right + 1 >= A && open > gap + 2) ? right + 1 : right;
                const std::int32_t count = Links(tree, hi);
                for (std::int32_t j = 0; j < count; ++j) Link(tree, hi, std::max(A, start - j));
                right -= count;
                open -= count;
                --hi;
            }
        }
    }
}

// Draws without replacement, as each picked id is erased from the list. When num covers the whole
// list, the ids come back in ascending order and no draw is used up.
std::vector<std::int32_t> TreeGenerator::ChooseNode(std::int32_t minId, std::int32_t maxId, std::int32_t num,
                                                    const std::vector<bool>& canPickNode) {
    std::vector<std::int32_t> pickable;
    for (std::int32_t id = std::max(minId, 1); id <= maxId; ++id)
        if (static_cast<std::size_t>(id) < canPickNode.size() && canPickNode[id]) pickable.push_back(id);
    if (num < 0 || num >= static_cast<std::int32_t>(pickable.size())) return pickable;
    std::vector<std::int32_t> chosen;
    for (std::int32_t i = 0; i < num; ++i) {
        const std::int32_t at = Draw(0, static_cast<std::int32_t>(pickable.size()) - 1);
        chosen.push_back(pickable[at]);
        pickable.erase(pickable.begin() + at);
    }
    return chosen;
}

void TreeGenerator::AddNodeEvent(NodeTree& tree, std::int32_t worldId, std::int32_t stageId) {
    std::int32_t count = 0;
    for (const auto& [id, node] : tree.nodes) count = std::max(count, id);
    // Indexed by node id; slot 0 is shut because ids begin at 1.
    std::vector<bool> canPick(static_cast<std::size_t>(count) + 1, true);
    canPick[0] = false;
    const auto rules = Singleton<MapNodeVODictionary>::Dock().GetMapNodeVOByStageID(worldId, stageId);
    // Past this line layerCnt is at least 1, which std::clamp needs for the range 1 to layerCnt.
    if (rules.empty() || tree.layerCnt < 1) return;
    for (const auto& [order, rule] : rules) {
        if (!rule) continue;
        // Rules count layers from the outside in. With 10 layers, LayerMin 1 and LayerMax 3 give
        // top 8 and bottom 10, so the ids run from the first of layer 8 to the last of layer 10.
        const std::int32_t top = std::clamp(tree.layerCnt - rule->LayerMax + 1, 1, tree.layerCnt);
        const std::int32_t bottom = std::clamp(tree.layerCnt - rule->LayerMin + 1, 1, tree.layerCnt);
        const std::int32_t minId = Get(tree.layerIndex, top) - Get(tree.layerNodesCnt, top) + 1;
        const std::int32_t maxId = Get(tree.layerIndex, bottom);
        for (std::int32_t id : ChooseNode(minId, maxId, rule->NumMax, canPick)) {
            Node* node = tree.GetNode(id);
            if (!node) continue;
            // Closes the node to later rules unless the repeat rule below reopens it.
            canPick[id] = false;
            ApplyRule(*node, *rule);
        }
        if (rule->FatherNodeNoRepeat <= 0) continue;
        // Checks the whole range, not just this rule's picks. Ascending ids settle a chain from
        // the inside: if nodes 2, 5 and 9 are linked in turn and share type 3, node 2 clears 5,
        // and 9 keeps its type because 5 now has 0.
        for (std::int32_t id = minId; id <= maxId; ++id) {
            const Node* node = tree.GetNode(id);
            if (!node) continue;
            for (std::int32_t parentId : node->parentIds) {
                Node* parent = tree.GetNode(parentId);
                if (!parent || parent->type != node->type) continue;
                // Only the type is cleared; the reward and the other rule fields stay until
                // ApplyRule writes them again.
                parent->type = 0;
                if (static_cast<std::size_t>(parentId) < canPick.size()) canPick[parentId] = true;
            }
        }
    }
    // The repeat rule can clear a node that no later rule reaches (with an odd number
    // of layers the whole outermost layer): such a node would open nothing. Inner
    // layers first, so that each node sees its children's final kinds.
    std::vector<std::int32_t> given;
    for (auto& [id, node] : tree.nodes)
        if (!IsPlayableKind(node.type) && GiveKind(tree, id, worldId, stageId)) given.push_back(id);
    if (!given.empty())
        engine::log::Info("TreeGenerator: world {} stage tree {}: the node rules left node(s) {} without a kind; "
                          "each takes the kind of the nearest rule",
                          worldId, stageId, fmt::join(given, ", "));
}

bool TreeGenerator::IsPlayableKind(std::int32_t type) { return type >= 1 && type <= 8; }

// Draws no node and ignores NumMax, so a rule can end up on more nodes than its own picks allowed.
bool TreeGenerator::GiveKind(NodeTree& tree, std::int32_t nodeId, std::int32_t worldId, std::int32_t stageId) {
    Node* node = tree.GetNode(nodeId);
    if (!node || tree.layerCnt < 1) return false;
    const auto rules = Singleton<MapNodeVODictionary>::Dock().GetMapNodeVOByStageID(worldId, stageId);
    // The kinds of the node's neighbours, which the node should not repeat.
    std::vector<std::int32_t> near;
    for (const auto* ids : {&node->childIds, &node->parentIds})
        for (std::int32_t id : *ids)
            if (const Node* other = tree.GetNode(id)) near.push_back(other->type);
    // Rules whose layers hold the node come first, then the closer ones, each in
    // their order; the stage's end fight only when nothing else fits.
    struct Candidate {
        bool boss;
        std::int32_t distance;
        std::int32_t order;
        const MapNodeVO* rule;
    };
    std::vector<Candidate> candidates;
    for (const auto& [order, rule] : rules) {
        if (!rule || !IsPlayableKind(rule->Type)) continue;
        const std::int32_t top = std::clamp(tree.layerCnt - rule->LayerMax + 1, 1, tree.layerCnt);
        const std::int32_t bottom = std::clamp(tree.layerCnt - rule->LayerMin + 1, 1, tree.layerCnt);
        const std::int32_t lo = std::min(top, bottom);
        const std::int32_t hi = std::max(top, bottom);
        // Counted in layers: for a rule on layers 4 to 6, a node in layer 2 or 8 is 2 away and one
        // in layer 5 is 0 away.
        const std::int32_t distance = node->layer < lo ? lo - node->layer : node->layer > hi ? node->layer - hi : 0;
        candidates.push_back({rule->Type == 7, distance, order, rule});
    }
    if (candidates.empty()) return false;
    // False sorts before true, so rules of type 7 follow all others whatever their distance.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return std::tie(a.boss, a.distance, a.order) < std::tie(b.boss, b.distance, b.order);
    });
    const Candidate* chosen = &candidates.front();
    // The front candidate stays chosen when every kind repeats a neighbour's. A type 7 rule can
    // still win over closer ones if all other kinds already sit next to the node.
    for (const Candidate& c : candidates)
        if (std::find(near.begin(), near.end(), c.rule->Type) == near.end()) {
            chosen = &c;
            break;
        }
    ApplyRule(*node, *chosen->rule);
    return true;
}

} // namespace KV
