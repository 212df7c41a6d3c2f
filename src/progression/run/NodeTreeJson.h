#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "progression/run/NodeTree.h"

namespace KV {

// The stored text of a stage tree (the save's NodeTree property): compact JSON, the
// members in declaration order, maps as objects keyed by decimal numbers, enums as
// integers, an absent unlock permission as null. The text comes from a file the
// player can edit, so reading never throws: a text that is no JSON object is
// refused, and a member, node, entry or key of the wrong kind is skipped with a log
// line while the rest is kept.
struct NodeTreeJson {
    // The tree of the text, or none when the text is no JSON object. Each part that
    // was skipped is described in `problems` when given, and logged as a warning.
    static std::optional<NodeTree> Parse(std::string_view text, std::vector<std::string>* problems = nullptr);
    static std::string Write(const NodeTree& tree);
};

} // namespace KV
