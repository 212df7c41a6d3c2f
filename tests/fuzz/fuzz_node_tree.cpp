// The saved stage tree (the save's NodeTree text). A text that reads is written, read
// again and written again: the two written texts must be equal, and no text may throw.
#include <string>

#include "fuzz/FuzzSupport.h"
#include "progression/run/NodeTreeJson.h"

using KV::NodeTreeJson;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Init();
    const auto tree = NodeTreeJson::Parse(fuzz::Text(data, size));
    if (!tree) return 0;
    const std::string written = NodeTreeJson::Write(*tree);
    const auto again = NodeTreeJson::Parse(written);
    fuzz::Check(again.has_value(), "node tree: a written tree does not read");
    fuzz::Check(NodeTreeJson::Write(*again) == written, "node tree: read, written and read again differs");
    return 0;
}
