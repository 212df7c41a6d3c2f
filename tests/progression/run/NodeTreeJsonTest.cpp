/*
 * Checks that a node tree survives the way to JSON text and back, and that damaged text costs as
 * little of it as possible. Parse gives nothing for text that is no complete object; otherwise it
 * skips the unreadable parts, adds a line to the caller's problem list for each and logs them.
 * Write must reproduce what Parse read exactly, which is tried on a stored golden file and on a
 * generated tree saved through the model.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "RunFixture.h"
#include "engine/core/Log.h"
#include "progression/run/NodeTreeJson.h"
#include "progression/run/TreeGenerator.h"

namespace {

using KV::NodeTree;
using KV::NodeTreeJson;
using Ids = std::vector<std::int32_t>;

// Read in binary mode, so line endings are not translated and the comparison can be byte for byte.
// A file that cannot be opened gives an empty string, which the test refuses first.
std::string Golden() {
    std::ifstream in(testing_support::SourceDir() / "tests/progression/fixtures/NodeTree.json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(NodeTreeJsonTest, GoldenTreeReadsAndWritesBackByteForByte) {
    const std::string golden = Golden();
    ASSERT_FALSE(golden.empty());
    std::vector<std::string> problems;
    const auto tree = NodeTreeJson::Parse(golden, &problems);
    ASSERT_TRUE(tree);
    // The message after the check is evaluated only when it fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_EQ(NodeTreeJson::Write(*tree), golden);

    EXPECT_EQ(tree->progressNode, 2);
    const KV::Node& shop = *tree->GetCurNode();
    EXPECT_EQ(shop.nodePhase, KV::NodePhaseType::Reward);
    ASSERT_EQ(shop.dropDetailId.size(), 2u);
    EXPECT_EQ(shop.dropDetailId[1], KV::ShopVo(KV::ShopType::ShopUnitCom, 401, 3, 1010, 0));
    EXPECT_EQ(shop.rewardRefreshTags, (std::vector<KV::RefreshTag>{{1, -2}}));
    ASSERT_TRUE(shop.unlockPermission);
    EXPECT_EQ(shop.unlockPermission->UnitPermission, (Ids{1010, 1, 2001, 2}));
    EXPECT_FALSE(tree->GetNode(1)->unlockPermission);
    EXPECT_EQ(tree->GetNode(3)->childIds, (Ids{1, 2}));
}

// Progress 0 stands for no chosen node. The node's phase is missing from the text too and reads as
// Wait.
TEST(NodeTreeJsonTest, ProgressZeroReadsBackAsNoCurrentNode) {
    const auto tree = NodeTreeJson::Parse(R"({"nodes":{"1":{"nodeId":1,"layer":1}},"progressNode":0,"layerCnt":1})");
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->GetCurNode(), nullptr);
    EXPECT_EQ(tree->GetNode(1)->nodePhase, KV::NodePhaseType::Wait);
}

// Covers empty and blank text, cut-off objects, valid JSON of another kind and bytes that are not
// UTF-8. Each has to leave both a problem and a log line.
TEST(NodeTreeJsonTest, TextThatIsNoObjectIsRefused) {
    for (const char* text : {"", "   ", "{", "[1,2]", "\"tree\"", "null", "{\"nodes\":{\"1\":{}}", "\xff\xfe"}) {
        engine::log::Capture log;
        std::vector<std::string> problems;
        EXPECT_FALSE(NodeTreeJson::Parse(text, &problems)) << text;
        EXPECT_FALSE(problems.empty());
        EXPECT_TRUE(log.Contains("NodeTree save")) << text;
    }
}

TEST(NodeTreeJsonTest, MalformedPartsAreSkippedAndTheRestKept) {
    struct Case {
        const char* text;
        const char* problem;
    };
    // Every text has exactly one bad part beside a readable node 1. Positions in messages count
    // from 0, so the "3" in [2,"3",4] is entry 1. The key unlockPermmission is part of the format
    // as spelled here: if Parse ignored it, no problem would be reported.
    const std::vector<Case> cases = {
        {R"({"nodes":{"1":{"nodeId":1,"layer":"one"}},"progressNode":1})", "\"layer\" is not a 32-bit integer"},
        {R"({"nodes":{"1":{"nodeId":1,"layer":1.5}},"progressNode":1})", "\"layer\" is not a 32-bit integer"},
        {R"({"nodes":{"1":{"nodeId":1,"layer":99999999999}},"progressNode":1})", "not a 32-bit integer"},
        {R"({"nodes":{"x":{"nodeId":9},"1":{"nodeId":1}},"progressNode":1})", "the key is not a number"},
        {R"({"nodes":{"2":[],"1":{"nodeId":1}},"progressNode":1})", "is not an object"},
        {R"({"nodes":{"1":{"nodeId":1,"childIds":[2,"3",4]}},"progressNode":1})", "entry 1 is not a 32-bit integer"},
        {R"({"nodes":{"1":{"nodeId":1,"nodePhase":9}},"progressNode":1})", "is no phase"},
        {R"({"nodes":{"1":{"nodeId":1,"dropDetailId":[5,{"price":2}]}},"progressNode":1})", "is not an object"},
        {R"({"nodes":{"1":{"nodeId":1,"unlockPermmission":[1]}},"progressNode":1})", "is not an object"},
        {R"({"nodes":{"1":{"nodeId":1}},"layerIndex":{"a":1,"1":1},"progressNode":1})", "is not a number"},
        {R"({"nodes":{"1":{"nodeId":1}},"progressNode":true})", "\"progressNode\" is not a 32-bit integer"},
    };
    for (const Case& c : cases) {
        engine::log::Capture log;
        std::vector<std::string> problems;
        const auto tree = NodeTreeJson::Parse(c.text, &problems);
        ASSERT_TRUE(tree) << c.text;
        ASSERT_EQ(problems.size(), 1u) << c.text;
        EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
        EXPECT_TRUE(log.Contains("NodeTree save")) << c.text;
        ASSERT_NE(tree->GetNode(1), nullptr) << c.text;
        EXPECT_EQ(tree->GetNode(1)->nodeId, 1);
    }
    // What could be read of a skipped list entry stays.
    const auto tree = NodeTreeJson::Parse(cases[5].text);
    // The indexes 5 and 7 point at the childIds and dropDetailId texts above, so adding or moving
    // cases must keep these two in place.
    EXPECT_EQ(tree->GetNode(1)->childIds, (Ids{2, 4}));
    const auto shop = NodeTreeJson::Parse(cases[7].text);
    ASSERT_EQ(shop->GetNode(1)->dropDetailId.size(), 1u);
    EXPECT_EQ(shop->GetNode(1)->dropDetailId[0].price, 2);
}

TEST(NodeTreeJsonTest, ManySkippedPartsAreCountedNotAllLogged) {
    std::string list;
    // Builds 100 strings where numbers belong, with a comma before all but the first.
    for (int i = 0; i < 100; ++i) list += (i ? ",\"x\"" : "\"x\"");
    engine::log::Capture log;
    std::vector<std::string> problems;
    const auto tree = NodeTreeJson::Parse(R"({"nodes":{"1":{"icons":[)" + list + "]}}}", &problems);
    ASSERT_TRUE(tree);
    // The absent nodeId and progressNode add nothing to the count: a missing field is no problem,
    // only an unreadable one is.
    EXPECT_EQ(problems.size(), 100u);
    // The first 20 problems get a line each and one more line sums up the other 80, while the
    // caller's list still receives all 100.
    EXPECT_EQ(log.Count("NodeTree save"), 21);
    EXPECT_TRUE(log.Contains("80 more parts skipped"));
}

class NodeTreeSaveTest : public testing_support::RunTest {};

TEST_F(NodeTreeSaveTest, SavedTreeReadsBackWithPhasesLinksRecordsAndSlots) {
    KV::RandomHelper::Seed(21);
    Tree() = KV::Singleton<KV::TreeGenerator>::Dock().GenerateTree(1, 4);
    // A node must be current before the lines below fill its rewards and shop slots.
    Tree().SelectFirstNode();
    Tree().GetCurNode()->rewardUnits = {11, 1030, 0};
    Tree().StoreShopItem({KV::ShopVo(KV::ShopType::ShopMagic, 301, 5, -1, 2)});
    Tree().GetCurNode()->rewardRefreshTags = {{1, 2}};
    Tree().Save();
    const std::string saved = KV::Model::SaveObject().NodeTree;
    const auto back = NodeTreeJson::Parse(saved);
    ASSERT_TRUE(back);
    // Equal text covers the fields that the loop below does not compare one by one.
    EXPECT_EQ(NodeTreeJson::Write(*back), saved);
    EXPECT_EQ(back->progressNode, Tree().progressNode);
    for (const auto& [id, node] : Tree().nodes) {
        const KV::Node& read = *back->GetNode(id);
        EXPECT_EQ(read.nodePhase, node.nodePhase);
        EXPECT_EQ(read.parentIds, node.parentIds);
        EXPECT_EQ(read.childIds, node.childIds);
        EXPECT_EQ(read.rewardUnits, node.rewardUnits);
        EXPECT_EQ(read.dropDetailId, node.dropDetailId);
    }
}

} // namespace
