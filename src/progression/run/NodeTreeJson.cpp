/*
 * Turns a stage tree into compact JSON text and back. Writing builds one ordered JSON object with
 * the free helpers, so the text follows the order of the assignments. Reading goes through one
 * Reader, which keeps a member's starting value when the stored one is missing or of the wrong
 * kind and notes each skipped part in a shared list. Parse feeds it the nodes, the layer maps and
 * the counters, then logs that list and passes it on. Both sides find members by name, so a new
 * member needs a line in each.
 */
#include "progression/run/NodeTreeJson.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdint>
#include <limits>

#include "engine/core/Log.h"

namespace KV {
namespace {

using Json = nlohmann::ordered_json;

// Names of the stored members. The permission members keep the spelling that
// earlier saves were written with.
constexpr const char* UnlockPermissionKey = "unlockPermmission";
// NodeJson and ReadNode share both names. With another spelling here, ReadNode would not find the
// list in an existing save.
constexpr const char* UnitPermissionKey = "UnitPermmision";
// Lines of skipped parts written per text; the rest are counted.
constexpr std::size_t LoggedProblems = 20;

// Starts from an explicit array because a default Json is null: an empty list is written as [] and
// reads back as empty, while null would make the reader keep the member's starting value.
Json IntList(const std::vector<std::int32_t>& list) {
    Json out = Json::array();
    for (std::int32_t v : list) out.push_back(v);
    return out;
}

// JSON member names are strings, so layer 3 becomes "3", the form AsKey turns back into a number.
Json IntMap(const NodeTree::LayerMap& map) {
    Json out = Json::object();
    for (const auto& [key, value] : map) out[std::to_string(key)] = value;
    return out;
}

// Moving a line here changes the saved text but not what ReadNode gets from it, since members are
// looked up by name.
Json NodeJson(const Node& node) {
    Json j = Json::object();
    j["nodeId"] = node.nodeId;
    j["layer"] = node.layer;
    j["type"] = node.type;
    j["monsterGroupLevel"] = node.monsterGroupLevel;
    j["reward"] = node.reward;
    j["parentNum"] = node.parentNum;
    j["parentIds"] = IntList(node.parentIds);
    j["childIds"] = IntList(node.childIds);
    j["icons"] = IntList(node.icons);
    j["rewardIds"] = IntList(node.rewardIds);
    // Stored as its integer, so renumbering NodePhaseType would change what existing saves mean;
    // the same holds for shType below.
    j["nodePhase"] = static_cast<std::int32_t>(node.nodePhase);
    j["rewardWealth"] = IntList(node.rewardWealth);
    j["rewardUnits"] = IntList(node.rewardUnits);
    j["rewardProps"] = IntList(node.rewardProps);
    j["rewardPropsToUnitsID"] = IntList(node.rewardPropsToUnitsID);
    j["rewardMagics"] = IntList(node.rewardMagics);
    j["rewardFixs"] = IntList(node.rewardFixs);
    j["rewardChallengeWealth"] = IntList(node.rewardChallengeWealth);
    j["mapGroup"] = node.mapGroup;
    j["mapBirthArea"] = node.mapBirthArea;
    j["isFinish"] = node.isFinish;
    Json slots = Json::array();
    for (const ShopVo& slot : node.dropDetailId) {
        Json s = Json::object();
        s["shType"] = static_cast<std::int32_t>(slot.shType);
        s["dropDetailId"] = slot.dropDetailId;
        s["price"] = slot.price;
        s["uid"] = slot.uid;
        s["ShoppingCount"] = slot.ShoppingCount;
        slots.push_back(std::move(s));
    }
    j["dropDetailId"] = std::move(slots);
    Json tags = Json::array();
    // Each inner pair starts with a string, so the braces make an object such as {"x":1,"y":2} and
    // not an array of arrays.
    for (const RefreshTag& tag : node.rewardRefreshTags) tags.push_back(Json{{"x", tag.x}, {"y", tag.y}});
    j["rewardRefreshTags"] = std::move(tags);
    // Keeps absent and empty apart: no permission is null, a permission without units is an object
    // holding [].
    if (node.unlockPermission) {
        Json permission = Json::object();
        permission[UnitPermissionKey] = IntList(node.unlockPermission->UnitPermission);
        j[UnlockPermissionKey] = std::move(permission);
    } else {
        j[UnlockPermissionKey] = nullptr;
    }
    return j;
}

// Reads the members of one object, noting each part it skips under `where`.
class Reader {
public:
    explicit Reader(std::vector<std::string>& problems) : problems_(problems) {}

    // Joins place and reason into one line, such as: node "5": "layer" is not a 32-bit integer.
    void Skip(const std::string& where, const std::string& what) { problems_.push_back(where + ": " + what); }

    // Writes `out` only on success, which lets Int leave a starting value in place. Text, booleans
    // and numbers with a fraction, even 3.0, are refused.
    static bool AsInt(const Json& value, std::int32_t& out) {
        // is_number_integer is true for unsigned values too, and the parser stores numbers without
        // a minus sign as unsigned, so this branch has to rule them out. -2147483648 passes,
        // -2147483649 does not.
        if (value.is_number_integer() && !value.is_number_unsigned()) {
            const auto v = value.get<std::int64_t>();
            if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
                return false;
            out = static_cast<std::int32_t>(v);
            return true;
        }
        if (value.is_number_unsigned()) {
            const auto v = value.get<std::uint64_t>();
            // Compared in 64 bits before the cast: 2147483647 passes, while 2147483648 is refused
            // instead of wrapping to a negative number.
            if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return false;
            out = static_cast<std::int32_t>(v);
            return true;
        }
        return false;
    }

    static bool AsKey(const std::string& text, std::int32_t& out) {
        if (text.empty()) return false;
        const char* first = text.data();
        const char* last = first + text.size();
        auto [end, error] = std::from_chars(first, last, out);
        // The number must fill the whole key: "12a" stops at the a and is refused, and
        // "99999999999" is out of range. `out` may already hold 12 after a refusal, so callers
        // must not use it then.
        return error == std::errc() && end == last;
    }

    // A missing member keeps `out`; a member of the wrong kind is skipped.
    void Int(const Json& object, const char* name, std::int32_t& out, const std::string& where) {
        auto it = object.find(name);
        if (it == object.end()) return;
        // A null is noted as the wrong kind here, whereas Array takes null as missing.
        if (!AsInt(*it, out)) Skip(where, std::string("\"") + name + "\" is not a 32-bit integer");
    }

    // The array member `name`; none when it is missing, null or (noted) not an array.
    const Json* Array(const Json& object, const char* name, const std::string& where) {
        auto it = object.find(name);
        if (it == object.end() || it->is_null()) return nullptr;
        if (it->is_array()) return &*it;
        Skip(where, std::string("\"") + name + "\" is not an array");
        return nullptr;
    }

    void IntList(const Json& object, const char* name, std::vector<std::int32_t>& out, const std::string& where) {
        const Json* list = Array(object, name, where);
        if (!list) return;
        // Cleared only once an array is known to be there, so a missing or mistyped member leaves
        // the list as it was.
        out.clear();
        for (std::size_t i = 0; i < list->size(); ++i) {
            std::int32_t v = 0;
            // Refused entries leave no gap: [1, "a", 3] becomes {1, 3}, so later values move up
            // from their position in the text.
            if (AsInt((*list)[i], v)) out.push_back(v);
            else Skip(where, std::string("\"") + name + "\" entry " + std::to_string(i) + " is not a 32-bit integer");
        }
    }

    // `read` gets the item, a value-initialised entry and the place text for problem lines. An
    // entry with a bad member is still kept, with that member at its starting value.
    template <typename T, typename F>
    void ObjectList(const Json& object, const char* name, std::vector<T>& out, const std::string& where, F&& read) {
        const Json* list = Array(object, name, where);
        if (!list) return;
        out.clear();
        for (std::size_t i = 0; i < list->size(); ++i) {
            const Json& item = (*list)[i];
            const std::string at = where + " \"" + name + "\" entry " + std::to_string(i);
            if (!item.is_object()) {
                Skip(at, "is not an object");
                continue;
            }
            T entry{};
            read(item, entry, at);
            out.push_back(entry);
        }
    }

    // Adds to `out` without clearing it, so it expects an empty map, as in the fresh tree of
    // Parse.
    void LayerMap(const Json& object, const char* name, NodeTree::LayerMap& out) {
        auto it = object.find(name);
        if (it == object.end() || it->is_null()) return;
        if (!it->is_object()) {
            Skip("tree", std::string("\"") + name + "\" is not an object");
            return;
        }
        for (const auto& [key, value] : it->items()) {
            std::int32_t layer = 0;
            std::int32_t count = 0;
            // Key, value and first use of the layer are checked in turn, and the first failure is
            // noted. Keys count as numbers: "1" and "01" are both layer 1, and try_emplace keeps
            // the earlier value.
            if (!AsKey(key, layer)) Skip(std::string("tree \"") + name + "\"", "key \"" + key + "\" is not a number");
            else if (!AsInt(value, count))
                Skip(std::string("tree \"") + name + "\"", "layer " + key + " is not a 32-bit integer");
            else if (!out.try_emplace(layer, count).second)
                Skip(std::string("tree \"") + name + "\"", "layer " + key + " appears twice");
        }
    }

    // Changes just the members the text supplies, so a save that lacks some of them still loads
    // with the defaults of `node`.
    void ReadNode(const Json& j, Node& node, const std::string& where) {
        Int(j, "nodeId", node.nodeId, where);
        Int(j, "layer", node.layer, where);
        Int(j, "type", node.type, where);
        Int(j, "monsterGroupLevel", node.monsterGroupLevel, where);
        Int(j, "reward", node.reward, where);
        Int(j, "parentNum", node.parentNum, where);
        IntList(j, "parentIds", node.parentIds, where);
        IntList(j, "childIds", node.childIds, where);
        IntList(j, "icons", node.icons, where);
        IntList(j, "rewardIds", node.rewardIds, where);
        // Read through an integer so that the range is checked before the value becomes an enum. A
        // missing or mistyped member leaves the current phase here.
        std::int32_t phase = static_cast<std::int32_t>(node.nodePhase);
        Int(j, "nodePhase", phase, where);
        // Relies on Wait being the lowest phase and Finish the highest; a phase added outside that
        // range would be refused on load.
        if (phase < static_cast<std::int32_t>(NodePhaseType::Wait) ||
            phase > static_cast<std::int32_t>(NodePhaseType::Finish))
            Skip(where, "\"nodePhase\" " + std::to_string(phase) + " is no phase");
        else node.nodePhase = static_cast<NodePhaseType>(phase);
        IntList(j, "rewardWealth", node.rewardWealth, where);
        IntList(j, "rewardUnits", node.rewardUnits, where);
        IntList(j, "rewardProps", node.rewardProps, where);
        IntList(j, "rewardPropsToUnitsID", node.rewardPropsToUnitsID, where);
        IntList(j, "rewardMagics", node.rewardMagics, where);
        IntList(j, "rewardFixs", node.rewardFixs, where);
        IntList(j, "rewardChallengeWealth", node.rewardChallengeWealth, where);
        Int(j, "mapGroup", node.mapGroup, where);
        Int(j, "mapBirthArea", node.mapBirthArea, where);
        Int(j, "isFinish", node.isFinish, where);
        // Bad members inside a slot go to the same problem list, with a place such as: node "5"
        // "dropDetailId" entry 2.
        ObjectList(j, "dropDetailId", node.dropDetailId, where, [this](const Json& s, ShopVo& slot, const std::string& at) {
            std::int32_t type = 0;
            Int(s, "shType", type, at);
            slot.shType = static_cast<ShopType>(type);
            Int(s, "dropDetailId", slot.dropDetailId, at);
            Int(s, "price", slot.price, at);
            Int(s, "uid", slot.uid, at);
            Int(s, "ShoppingCount", slot.ShoppingCount, at);
        });
        ObjectList(j, "rewardRefreshTags", node.rewardRefreshTags, where,
                   [this](const Json& t, RefreshTag& tag, const std::string& at) {
                       Int(t, "x", tag.x, at);
                       Int(t, "y", tag.y, at);
                   });
        auto permission = j.find(UnlockPermissionKey);
        if (permission != j.end() && !permission->is_null()) {
            if (!permission->is_object()) {
                Skip(where, std::string("\"") + UnlockPermissionKey + "\" is not an object");
            } else {
                UnitUnlockPermission read;
                IntList(*permission, UnitPermissionKey, read.UnitPermission, where + " permission");
                // An object makes the permission present even when its list is missing or partly
                // refused.
                node.unlockPermission = std::move(read);
            }
        }
    }

private:
    std::vector<std::string>& problems_;
};

} // namespace

std::optional<NodeTree> NodeTreeJson::Parse(std::string_view text, std::vector<std::string>* problems) {
    std::vector<std::string> found;
    // The last two arguments mean no callback and no exceptions: bad syntax gives a discarded
    // value. Valid JSON such as [] or 5 is refused by the next line too, because members are
    // looked up by name.
    Json root = Json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        engine::log::Warning("NodeTree save: the text is no JSON object ({} bytes); the tree is not read", text.size());
        if (problems) problems->push_back("the text is no JSON object");
        return std::nullopt;
    }
    Reader reader(found);
    NodeTree tree;
    auto nodes = root.find("nodes");
    if (nodes != root.end() && !nodes->is_null()) {
        if (!nodes->is_object()) {
            reader.Skip("tree", "\"nodes\" is not an object");
        } else {
            for (const auto& [key, value] : nodes->items()) {
                const std::string where = "node \"" + key + "\"";
                std::int32_t id = 0;
                // Key and kind are checked before ReadNode, so a node refused as a whole adds one
                // problem line and not one per member.
                if (!Reader::AsKey(key, id)) {
                    reader.Skip(where, "the key is not a number");
                    continue;
                }
                if (!value.is_object()) {
                    reader.Skip(where, "is not an object");
                    continue;
                }
                Node node;
                reader.ReadNode(value, node, where);
                // The id in the tree comes from the key, not from the nodeId member. With keys "7"
                // and "07" the first node stays and the second is noted.
                if (!tree.nodes.try_emplace(id, std::move(node)).second) reader.Skip(where, "appears twice");
            }
        }
    }
    reader.LayerMap(root, "layerNodesCnt", tree.layerNodesCnt);
    reader.LayerMap(root, "layerIndex", tree.layerIndex);
    reader.Int(root, "progressNode", tree.progressNode, "tree");
    reader.Int(root, "layerCnt", tree.layerCnt, "tree");
    // With 25 problems this writes 20 lines and then one that counts the other 5, which keeps a
    // badly damaged save from flooding the log. The caller's list gets all 25, after whatever it
    // already held.
    for (std::size_t i = 0; i < found.size() && i < LoggedProblems; ++i)
        engine::log::Warning("NodeTree save: {} (skipped)", found[i]);
    if (found.size() > LoggedProblems)
        engine::log::Warning("NodeTree save: {} more parts skipped", found.size() - LoggedProblems);
    if (problems) problems->insert(problems->end(), found.begin(), found.end());
    return tree;
}

std::string NodeTreeJson::Write(const NodeTree& tree) {
    Json root = Json::object();
    Json nodes = Json::object();
    for (const auto& [id, node] : tree.nodes) nodes[std::to_string(id)] = NodeJson(node);
    root["nodes"] = std::move(nodes);
    root["layerNodesCnt"] = IntMap(tree.layerNodesCnt);
    root["layerIndex"] = IntMap(tree.layerIndex);
    root["progressNode"] = tree.progressNode;
    root["layerCnt"] = tree.layerCnt;
    // Without an indent argument dump writes one compact line. The keys are ASCII and no value is
    // a string, so its exception for invalid UTF-8 cannot arise.
    return root.dump();
}

} // namespace KV
