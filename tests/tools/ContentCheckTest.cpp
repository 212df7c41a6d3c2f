/*
 * Runs content_check::Check over the packaged content and over deliberately broken copies, and
 * compares the problems it reports as text. The source content must give none. For single faults,
 * a table pairs a change to one JSON file with the message it must cause, and a parameterised test
 * applies one row to its own copy. The remaining tests break several things in a full copy and
 * look for particular messages, their absence or their exact number. Changes must be on disk
 * before Check runs, since it reads the files of the directory it is given.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "content_check/ContentCheck.h"
#include "core/define/Define.h"
#include "support/FrameworkTest.h"

namespace {

using Json = nlohmann::json;

class ContentCheckTest : public testing_support::FrameworkTest {};

// Puts a line break after each problem, so two problems a and b become two lines and an empty list
// gives an empty text. Tests also search the result: a search text without a line break can match
// inside one problem but never across two.
std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    return all;
}

// Reads the source tree in place, without a copy. The exact counts of 2 and 4 problems in the
// tests below build on this one: they hold only while the untouched content has none.
TEST_F(ContentCheckTest, ThePackagedContentPasses) {
    const content_check::Report report = content_check::Check(testing_support::SourceDir() / "content");
    EXPECT_TRUE(report.Ok()) << joined(report.problems);
    // An exact count, to be changed together with the number of tables the check reads. Records
    // just have to be above 0, so a table can grow without touching this test.
    EXPECT_EQ(report.tables, 32);
    EXPECT_GT(report.records, 0);
}

// A broken copy of the content: one file changed, and a problem the check must report.
struct BrokenCase {
    const char* file;
    std::function<void(Json&)> change;  // on the document, or null to write broken text
    // Looked for as a part of a single problem, so a row may leave out the file or the start of
    // the message. The unreadable Effect.json is expected by its path alone, which leaves the
    // wording of the parse error open.
    const char* expected;
};

// Returns the first entry whose ID matches, as a reference into the document, so an assignment
// through it changes what is later written to disk. The reference lasts until the array is added
// to or erased from. An entry without an ID reads as 0.
Json& record(Json& doc, int id) {
    for (Json& r : doc["Data"])
        if (r.value("ID", 0) == id) return r;
    // A case whose record is gone stops here and names the ID. Going on quietly would write the
    // content back unbroken, and the failure would look like a check that misses a problem.
    throw std::runtime_error("no record " + std::to_string(id));
}

// The counterpart of record for atlas files, whose entries lie under "sprites" and are found by
// name. A renamed sprite throws here and so fails its case.
Json& sprite(Json& table, const std::string& name) {
    for (Json& s : table["sprites"])
        if (s.value("name", std::string()) == name) return s;
    throw std::runtime_error("no sprite " + name);
}

// Builds the table on the first call and hands out the same one afterwards, so a new row is
// registered without any other change. Several values sit just past a limit: offer 3 can share at
// most 3 * 6 = 18 cards, so a total of 19 is refused, and world 2 spends its 30 stars on three
// calls of 10, which leaves 0 where the cheapest good costs 5.
const std::vector<BrokenCase>& BrokenCases() {
    // Changes find a record by ID through record, or by position as in d["Data"][9]. Positions
    // depend on the order of the table, and one past the end is filled up with nulls by the JSON
    // library instead of failing, so look at them again when records are inserted or moved. The
    // duplicate messages count from 0 too: Data[1] of Magic.json is record 1, and the first skill,
    // appended behind 20 others, is record 20, a number that moves as skills are added.
    static const std::vector<BrokenCase> cases = {
        {"Bullet.json", [](Json& d) { record(d, 101030)["Skill"].push_back(299999); },
         "Bullet.json: bullet 101030: skill 299999 does not resolve"},
        {"Bullet.json", [](Json& d) { record(d, 101030)["Appearance"] = 5; },
         "bullet 101030: appearance 5 has no bullet template \"Mortar_Bullet\""},
        {"Bullet.json", [](Json& d) { record(d, 101030)["Object"] = 0; },
         "Bullet.json: bullet 101030: object mask 0 lets it hit no unit"},
        {"Bullet.json", [](Json& d) { record(d, 101030)["Speed"] = 0; },
         "Bullet.json: bullet 101030: speed 0 for a bullet that flies to its target"},
        // The warrior's melee with a skill of a height no collection files a unit under.
        {"Skill.json", [](Json& d) { record(d, 201010)["TargetHeight"] = 3; },
         "Bullet.json: bullet 101010: skill 201010 of target height 3 never reaches a unit this bullet of range type 0 "
         "collects"},
        {"Unit.json", [](Json& d) { record(d, 1010)["Bullet"] = 7; }, "Unit.json: unit 1010: bullet 7 does not resolve"},
        {"Unit.json", [](Json& d) { record(d, 1010)["Appearance"] = "Unit_Nobody"; },
         "unit 1010: appearance \"Unit_Nobody\" has no template UnitPrefab/Monster/Unit_Nobody"},
        {"Buff.json", [](Json& d) { record(d, 300110)["Trigger"] = Json::array({5}); },
         "buff 300110: buff trigger 5 does not resolve"},
        {"Skill.json", [](Json& d) { d["Data"].push_back(d["Data"][0]); }, "/Skill.json: record 20: duplicate ID 201010"},
        {"Language.json", [](Json& d) { auto& rows = d["Data"];
             // Takes out the whole row, while the next case keeps it and empties one column. The
             // iterator goes straight into erase, which needs a real element, so ID 900095 has to
             // be in the table.
             rows.erase(std::find_if(rows.begin(), rows.end(), [](const Json& r) { return r.value("ID", 0) == 900095; })); },
         "text 900095 does not resolve"},
        {"Language.json", [](Json& d) { record(d, 900095)["JP"] = ""; }, "text 900095: a column is empty"},
        {"AbilityEdit.json", [](Json& d) { d["Data"][0]["Phrase"] = 4030; }, "edit 1: phrase 4030 names no field"},
        {"Effect.json", nullptr, "/Effect.json"},
        {"Unit.json", [](Json& d) { d["Data"].erase(d["Data"].begin()); }, "the game's constants: unit 1 does not resolve"},
        {"World.json", [](Json& d) { d["Data"][1]["ID"] = 7; }, "world ids must run from 1 without gaps; 2 is missing"},
        // The box and the craftsman roll their offers from their node's reward as a drop.
        {"Drop.json", [](Json& d) { auto& rows = d["Data"];
             // Matches on DropID, by which the node rule refers to the drop, whereas record
             // compares ID. The row must exist, as its iterator is erased unchecked. The problem
             // is expected under MapNode.json although Drop.json was edited, because the broken
             // reference lies there.
             rows.erase(std::find_if(rows.begin(), rows.end(), [](const Json& r) { return r.value("DropID", 0) == 103; })); },
         "MapNode.json: node rule 4: box drop 103 does not resolve"},
        {"Drop.json", [](Json& d) { auto& rows = d["Data"];
             rows.erase(std::find_if(rows.begin(), rows.end(), [](const Json& r) { return r.value("DropID", 0) == 104; })); },
         "craftsman drop 104 does not resolve"},
        {"MapNode.json", [](Json& d) { d["Data"][0]["MonsterGroupLevel"] = 9; },
         "monster group 101 of package 1 has no composition of level 9"},
        {"MapNode.json", [](Json& d) { d["Data"][0]["LayerMax"] = 40; }, "node rule 1: layers 1 to 40 are outside its tree"},
        {"MapPackage.json", [](Json& d) { d["Data"][0]["MapUnit"][2]["Point"] = 5; },
         "package 1: monster list 1011 spawns at birth point 1, which the package lacks"},
        {"MapPackage.json", [](Json& d) { d["Data"][0]["GroundGroup"] = 77; }, "ground group 77 has no ground"},
        {"MapGround.json", [](Json& d) { d["Data"][0]["GroundTile"].erase(0); }, "ground 1: needs 336 cells"},
        {"MonsterGroupData.json", [](Json& d) { d["Data"][0]["Value"][0]["Probability"] = 0; },
         "monster list 1011: monster 5001 needs a positive weight"},
        {"MonsterGroupData.json", [](Json& d) { d["Data"][0]["Value"][0]["Group"] = 0; },
         "monster list 1011: monster 5001 has group 0; groups are -1 or 1 and up"},
        {"MonsterGroupData.json", [](Json& d) { d["Data"][0]["Value"][4]["Group"] = -2; },
         "monster list 1011: monster 5001 has group -2; groups are -1 or 1 and up"},
        {"MonsterGroup.json", [](Json& d) { d["Data"][0]["Monster2"] = 999; }, "monster list 999 does not resolve"},
        {"DropDetail.json", [](Json& d) { d["Data"][6]["RewardValue"] = 4242; }, "unit 4242 does not resolve"},
        {"Drop.json", [](Json& d) { d["Data"][0]["Detail"][0]["GroupID"] = 99; }, "drop 3001: detail group 99 does not resolve"},
        // The reach rewards' unit cards go to a level entry the unit has, at least one at a time.
        {"DropDetail.json", [](Json& d) { record(d, 43)["RewardValue"] = 5001; },
         "DropDetail.json: outcome 43: cards of unit 5001 for level entry 0, which no level-up record gives it"},
        {"DropDetail.json", [](Json& d) { record(d, 43)["RewardValue2"] = 0; },
         "DropDetail.json: outcome 43: 0 cards; a card reward needs at least one"},
        // Every stage of a tree, the later worlds' as the first ones', gives its monsters their strength.
        {"MonsterAttributeConfig.json", [](Json& d) { auto& rows = d["Data"];
             // World, tree and stage together single out the record; world 4 with tree 2 is what
             // the message calls stage tree 402. The fallback 0 equals none of the three numbers,
             // so a record lacking one of these fields is not taken.
             rows.erase(std::find_if(rows.begin(), rows.end(), [](const Json& r) {
                 return r.value("World", 0) == 4 && r.value("StageTree", 0) == 2 && r.value("Stage", 0) == 6;
             })); },
         "Map.json: stage tree 402: stage 6 has no monster attribute config"},
        // A stage's strength gives a treasure unit the attack that names its bonus.
        {"MonsterAttribute.json", [](Json& d) { d["Data"][0]["MonsterAttribute"][4]["Attack"] = 3; },
         "MonsterAttribute.json: attribute set 11, unit 5900: treasure bonus 3 does not resolve"},
        {"MapPackage.json", [](Json& d) { d["Data"][0]["MapUnit"][3]["Point"] = 1; },
         "MapPackage.json: package 1: two born areas share point 1"},
        {"StageReward.json", [](Json& d) { d["Data"][0]["DropID"] = 1; }, "reward 1: drop 1 does not resolve"},
        {"StageReward.json", [](Json& d) { d["Data"][0]["Type"] = 7; }, "reward 1: reward type 7 is unknown"},
        {"Level.json", [](Json& d) { d["Data"].erase(d["Data"].end() - 3, d["Data"].end()); }, "level group 30003 does not resolve"},
        {"LevelUp.json", [](Json& d) { d["Data"].erase(d["Data"].begin()); }, "unit 2000: a player unit without a level-up"},
        {"LevelUp.json", [](Json& d) { record(d, 12)["UnLockType"] = 1; record(d, 12)["UnLockValue"] = 10; },
         "LevelUp.json: level-up 12: hero 110 unlocks with 10 cards that no reward pays"},
        {"Magic.json", [](Json& d) { d["Data"].push_back(d["Data"][0]); }, "duplicate ID 1"},
        {"Magic.json", [](Json& d) { d["Data"][1]["Level"] = 1; }, "record 1: duplicate magic 1 level 1"},
        {"Equip.json", [](Json& d) { d["Data"][0]["Quality"] = 5; }, "quality 5 is not one of 1 to 4"},
        {"Recharge.json", [](Json& d) { d["Data"][9]["Amount"][4] = 123; }, "offer 10: drop 123 does not resolve"},
        {"MonsterAttributeConfig.json", [](Json& d) { d["Data"][0]["MonsterAttributeIds"] = Json::array({77}); },
         "config 1: attribute set 77 does not resolve"},
        {"Skill.json", [](Json& d) { d["Data"][9]["Condition"] = Json::array({42}); }, "condition 42 does not resolve"},
        {"Effect.json", [](Json& d) { d["Data"][0]["EffectID"] = 217; }, "effect kind 217 is not one the game builds"},
        // Chests and the farm: kinds, total, start, cap, then (drop, rolls) pairs of kept outcomes.
        {"Recharge.json", [](Json& d) { record(d, 1)["Amount"] = Json::array({4002, 1}); },
         "offer 1: the card roll needs kinds, cards, start and cap, then (drop, rolls) pairs"},
        {"Recharge.json", [](Json& d) { record(d, 1)["Amount"][0] = 4; }, "offer 1: 4 unit kinds, but only 3 units"},
        {"Recharge.json", [](Json& d) { record(d, 3)["Amount"][1] = 19; }, "offer 3: 19 cards cannot be shared by 3 kinds of at most 6"},
        {"Recharge.json", [](Json& d) { record(d, 16)["Amount"][4] = 4001; },
         "offer 16: drop 4001 can yield outcome 1 of reward type 3, which the roll discards"},
        {"Recharge.json", [](Json& d) { record(d, 19)["Price"] = Json::array({120.0}); }, "offer 19: the farm needs coins and card steps"},
        {"Equip.json", [](Json& d) { record(d, 9)["EquipPoint"] = 3; }, "equipment 9: equip point 3 is none of a hero's slots"},
        {"Equip.json", [](Json& d) { record(d, 5)["EquipType"] = 8; },
         "Equip.json: equipment 5: kind 8 shares no bit with a hero's kinds"},
        {"Level.json", [](Json& d) { record(d, 52)["CardType"] = 3; },
         "level row 52: equipment level costs card type 3, not the fragments 14 of the slot of equipment 5"},
        {"Equip.json", [](Json& d) { for (int id : {5, 6, 7, 8}) record(d, id)["EquipPoint"] = 0; },
         "level row 52: equipment level costs card type 14, not the fragments 12 of the slot of equipment 5"},
        {"Magic.json", [](Json& d) { d["Data"].erase(d["Data"].begin() + 8); }, "the shop sells magic 1 at level 0, which it lacks"},
        // A level, an evolution or an item level that is paid for reaches the battle: a unit's
        // ladder raises what its reader applies, the other ladders grant their functions.
        {"Level.json", [](Json& d) { for (int id : {33, 34, 35, 36, 37}) record(d, id)["AttributeID"] = Json::array({1, 2}); },
         "Level.json: level row 34: attribute 2 of the level ladder of unit 1100 is applied by nothing"},
        {"Level.json", [](Json& d) { record(d, 34)["Value"] = Json::array({0, 0}); },
         "Level.json: level row 34: level 2 of unit 1100 is paid for and changes nothing the battle reads"},
        {"Level.json", [](Json& d) { record(d, 4)["Function"] = Json::parse(R"([{"Type": 1, "Values": [310002]}])"); },
         "Level.json: level row 4: the functions of a level of unit 1 are applied by nothing"},
        {"Level.json", [](Json& d) { record(d, 39)["Function"] = Json::array(); },
         "Level.json: level row 39: evolution level 2 of unit 1100 is paid for and changes nothing the battle reads"},
        {"Level.json", [](Json& d) { record(d, 39)["Function"][0]["Values"] = Json::array({3, 0, 1, 0}); },
         "Level.json: level row 39: evolution level 2 of unit 1100 is paid for and changes nothing the battle reads"},
        {"Level.json", [](Json& d) { record(d, 46)["Function"] = Json::parse(R"([{"Type": 2, "Values": [5]}])"); },
         "Level.json: level row 46: evolution level 1 of unit 110 is paid for and changes nothing the battle reads"},
        {"Level.json", [](Json& d) { for (int id : {38, 39, 40}) { record(d, id)["AttributeID"] = Json::array({2}); record(d, id)["Value"] = Json::array({5}); } },
         "Level.json: level row 39: attribute 2 of the evolution ladder of unit 1100 is applied by nothing"},
        {"Level.json", [](Json& d) { record(d, 55)["Function"] = Json::array(); },
         "Level.json: level row 55: level 1 of equipment 9 changes nothing the battle reads"},
        {"Level.json", [](Json& d) { for (int id : {52, 53, 54}) { record(d, id)["AttributeID"] = Json::array({2}); record(d, id)["Value"] = Json::array({6}); } },
         "Level.json: level row 53: attribute 2 of the level ladder of equipment 5 is applied by nothing"},
        {"Level.json", [](Json& d) { record(d, 55)["Function"][0]["Type"] = 7; },
         "Level.json: level row 55: function group of type 7 is none of 0 to 3"},
        {"Level.json", [](Json& d) { record(d, 55)["Function"][0]["Values"] = Json::array({1, 30, 3}); },
         "Level.json: level row 55: attribute pairs of an odd length"},
        {"Level.json", [](Json& d) { record(d, 55)["Function"][0]["Values"][2] = 9; },
         "Level.json: level row 55: attribute 9 is none a unit has"},

        {"LevelUp.json", [](Json& d) { record(d, 11)["Tab"] = 2; }, "level-up 11: hero 110 is filed in list 2"},
        {"Unit.json", [](Json& d) { record(d, 2000)["Icon"] = 77; },
         "unit 2000: its card picture \"tower_77_show\" is not in the UI atlas"},
        // Every sprite a template or a record names has a picture in its sprite table
        // (files outside Config/ are named from there).
        {"World.json", [](Json& d) { record(d, 1)["Icon"] = 77; },
         "World.json: world 1: its icon \"worldSprite_77\" has no picture in Atlas/UIAtlas.atlas.json"},
        {"../Resources/Atlas/UIAtlas.atlas.json", [](Json& d) { sprite(d, "equip_11")["picture"] = {{"set", "plain"}}; },
         "Equip.json: equipment 1: its icon \"equip_11\" is a plain fill, not a picture"},
        {"../Resources/Atlas/UIAtlas.atlas.json", [](Json& d) { sprite(d, "icon_Coin").erase("picture"); },
         "Atlas/UIAtlas.atlas.json: sprite \"icon_Coin\" has no picture"},
        {"../Resources/Atlas/UnitAtlas.atlas.json", [](Json& d) { sprite(d, "unit_5001")["picture"] = {{"set", "emoji"}}; },
         "Atlas/UnitAtlas.atlas.json: sprite \"unit_5001\": its picture names the set \"emoji\" without its glyph or icon"},
        {"../Resources/UnitPrefab/Monster/Unit_1010.prefab.json",
         [](Json& d) { d["children"][4]["children"][0]["components"][0]["sprite"] = "Atlas/UnitAtlas:unit_nobody"; },
         "UnitPrefab/Monster/Unit_1010.prefab.json: sprite \"Atlas/UnitAtlas:unit_nobody\" has no picture in "
         "Atlas/UnitAtlas.atlas.json"},
        {"../Resources/UnitPrefab/Tower/Unit_3010.prefab.json",
         [](Json& d) { d["children"].back()["components"][0]["sprite"] = "Atlas/FieldAtlas:side_Ring"; },
         "UnitPrefab/Tower/Unit_3010.prefab.json: sprite \"Atlas/FieldAtlas:side_Ring\": there is no sprite table "
         "Atlas/FieldAtlas.atlas.json"},
        // A page grants what it shows: the daily gifts, the reward options, the perks.
        {"Recharge.json", [](Json& d) { record(d, 23)["Amount"] = Json::array({4001}); },
         "Recharge.json: gift 23: 1 contents are not whole (kind, count, offer) triples"},
        {"Recharge.json", [](Json& d) { record(d, 24)["Amount"] = Json::array({9, 1, 0}); },
         "gift 24, item 1: kind 9 is none of 1 to 7 and grants nothing"},
        {"Recharge.json", [](Json& d) { record(d, 24)["Amount"] = Json::array({3, 7, 1101}); },
         "gift 24, item 1: shows 7 cards, but offer 1101 hands out 5"},
        {"Recharge.json", [](Json& d) { record(d, 24)["Amount"] = Json::array({6, 2, 1102}); },
         "gift 24, item 1: shows icon_EquipFrag, but drop 5002 can yield outcome 26 of reward type 15"},
        {"Recharge.json", [](Json& d) { record(d, 25)["Amount"] = Json::array({7, 2, 503}); },
         "gift 25, item 1: shows 2, but offer 503 can hand out 1"},
        {"Recharge.json", [](Json& d) { record(d, 23)["Amount"] = Json::array({1, 300, 0, 5, 2, 999}); },
         "gift 23, item 2: offer 999 does not resolve at world 1"},
        {"StageReward.json", [](Json& d) { record(d, 2)["Icon"] = 2; },
         "StageReward.json: reward slot 2: the package's icon 2 is none of the reward page's icons 11 to 15"},
        {"StageReward.json", [](Json& d) { record(d, 3)["Icon"] = 13; },
         "reward slot 3: icon 13 is also that of record 2 of group 101"},
        {"Language.json", [](Json& d) { record(d, 16000012)["EN"] = "Valour"; },
         "Magic.json: run perk 1: description 16000012 repeats the name 16000011"},
        {"Magic.json", [](Json& d) { record(d, 8)["Icon"] = 99; },
         "Magic.json: run perk 8: sprite \"magic_99\" is not in the UI atlas"},
        // Every kind of unit reaches a battle, on the tile kind or for the side it is meant for.
        {"MapTile.json", [](Json& d) { d["Data"][8]["Unit"] = 1010; },
         "MapTile.json: tile kind 20 names unit 1010 of function type 100, which is no environment piece (function type 200)"},
        {"MapTile.json", [](Json& d) { d["Data"][6]["Unit"] = 2000; d["Data"][6]["Foundation"] = 0; },
         "MapTile.json: tile kind 7: a base tile needs a negative foundation to stand for its camp, has 0"},
        {"MapTile.json", [](Json& d) { d["Data"][5]["Unit"] = 1010; d["Data"][5]["Foundation"] = -1; },
         "MapTile.json: tile kind 6 names unit 1010 of function type 100, which is no camp (function type 10)"},
        {"MapTile.json", [](Json& d) { d["Data"][6]["Unit"] = 0; },
         "MapTile.json: tile kind 7 names unit 0, which does not resolve; it needs a camp (function type 10)"},
        {"MapPackage.json", [](Json& d) { d["Data"][0]["MapUnit"][4]["Tile"] = 5; },
         "MapPackage.json: package 1 places tile kind 5 as a unit; the tile names unit 0, which does not resolve; it needs "
         "an environment piece"},
        {"Magic.json", [](Json& d) { record(d, 4)["Value"][0]["MagicTag"] = 64; },
         "Magic.json: magic record 4 (magic 2 level 1), entry 1: no unit of side 2 carries a bit of its tag 64"},
        {"DropDetail.json", [](Json& d) { auto& rows = d["Data"];
             // remove_if moves the kept rows to the front and erase cuts off the rest, so each
             // match goes, not just the first. One tower left among the rewards could still reach
             // a battle, and the expected problem would not arise.
             rows.erase(std::remove_if(rows.begin(), rows.end(), [](const Json& r) {
                 const int unit = r.value("RewardValue", 0);
                 // Both ends count: 3010 and 3040 are removed, 5001 stays, and so does a row
                 // without a RewardValue, which reads as 0. The reward type is not looked at.
                 return unit >= 3010 && unit <= 3040;
             }), rows.end()); },
         "Unit.json: no tower (function type 1) reaches a battle"},
        {"MapNode.json", [](Json& d) { auto& rows = d["Data"];
             // Here too each match has to go: with one rule of type 5 left, a run could still meet
             // that stop.
             rows.erase(std::remove_if(rows.begin(), rows.end(), [](const Json& r) { return r.value("Type", 0) == 5; }),
                        rows.end()); },
         "MapNode.json: no node rule has the node type 5; no run meets that stop"},
        {"StageReward.json", [](Json& d) { record(d, 18)["DropID"] = 4001; },
         "StageReward.json: reward 18: a terrain stop's price row names tile type 4001"},
        {"StageReward.json", [](Json& d) { record(d, 19)["Price"] = 0; },
         "StageReward.json: reward 19: a terrain piece's price must be above 0 battle stars"},
        // Start stars that troop calls take whole leave nothing for the run's shop.
        {"World.json", [](Json& d) { record(d, 2)["InitStar"] = Json::array({30, 10}); },
         "World.json: world 2: a run starts with 30 stars; troop calls of 10 leave 0, short of the cheapest shop good (5)"},
    };
    return cases;
}

// FrameworkTest is already a gtest fixture, so the parameter is added through WithParamInterface;
// TestWithParam would bring in a second testing::Test base. The parameter is an index into
// BrokenCases, not the case itself.
class BrokenContentTest : public testing_support::FrameworkTest, public testing::WithParamInterface<std::size_t> {};

// Applies one row in a fixed order: copy the content, change the parsed file, write it back, then
// run Check. A change still held in the document would go unnoticed.
TEST_P(BrokenContentTest, IsReported) {
    const BrokenCase& c = BrokenCases()[GetParam()];
    // The test's name carries just the row's index, so the expected message is attached to the
    // failed expectations below to tell which case broke.
    SCOPED_TRACE(c.expected);
    {
        testing_support::TempDir copy;
        // Without the recursive option, filesystem::copy takes the files directly inside Config
        // and skips subfolders, which is enough as long as the tables lie flat in it.
        std::filesystem::copy(testing_support::SourceDir() / "content" / "Config", copy.Path() / "Config");
        // Needed before the loop: copy creates the target folder itself but not a missing parent,
        // so copying Atlas into Resources would fail.
        std::filesystem::create_directories(copy.Path() / "Resources");
        // Besides Config, a row can edit files from these three folders. Effects, Massifs,
        // AssistObject and DeployPlatform are left out, and the tests that change those copy the
        // full content instead.
        for (const char* folder : {"Atlas", "BulletPrefab", "UnitPrefab"})
            std::filesystem::copy(testing_support::SourceDir() / "content" / "Resources" / folder,
                                  copy.Path() / "Resources" / folder, std::filesystem::copy_options::recursive);
        const auto path = copy.Path() / "Config" / c.file;
        // Used for a row without a change: the array and the object stay open, so parsing has to
        // fail at the end of the input. A row with a change replaces this text.
        std::string text = "{\"Data\": [";
        if (c.change) {
            Json doc = Json::parse(std::ifstream(path));
            c.change(doc);
            text = doc.dump(1);
        }
        // Both file streams are temporaries. The input is closed before this line opens the same
        // file for writing, and the output is flushed and closed when the statement ends, so Check
        // reads the complete text.
        std::ofstream(path, std::ios::trunc) << text;
        const content_check::Report report = content_check::Check(copy.Path());
        EXPECT_FALSE(report.Ok());
        // One problem containing the expected text is enough. Others may stand beside it, since a
        // single change can break several rules.
        EXPECT_TRUE(std::any_of(report.problems.begin(), report.problems.end(),
                                [&](const std::string& p) { return p.find(c.expected) != std::string::npos; }))
            << joined(report.problems);
    }
}

// The tables of a content set in which no tower, wall, deliver unit or camp ever reached
// a battle (its base tiles named no unit) and the player's perks named the enemy's side:
// each gap is reported. Deliver units count only while the tuning switch StageSkillTurn
// is on: with it off no battle lets them deliver, so none needs to reach one.
TEST_F(ContentCheckTest, TheTablesOfUnitKindsThatNeverReachedABattleAreReportedGapByGap) {
    testing_support::TempDir copy;
    std::filesystem::copy(testing_support::SourceDir() / "content", copy.Path(), std::filesystem::copy_options::recursive);
    // Lays the fixture's tables over the copied ones. Without overwrite_existing, copy fails on a
    // file that is already there. Tables the fixture does not have keep their packaged text.
    std::filesystem::copy(testing_support::SourceDir() / "tests" / "fixtures" / "content_gaps" / "Config",
                          copy.Path() / "Config",
                          std::filesystem::copy_options::overwrite_existing | std::filesystem::copy_options::recursive);
    const char* deliverGap = "Unit.json: no deliver unit (function type 1000) reaches a battle";
    // The loop variable is both the switch position and the expected answer: off must leave the
    // message out, on must bring it in.
    for (bool deliverers : {false, true}) {
        // The switch is global state, so it is set before the call and goes back to false right
        // after it. The check behind the loop therefore runs with it off.
        KV::Define::Setting::StageSkillTurn = deliverers;
        const content_check::Report report = content_check::Check(copy.Path());
        KV::Define::Setting::StageSkillTurn = false;
        EXPECT_EQ(joined(report.problems).find(deliverGap) != std::string::npos, deliverers) << deliverers;
    }
    const content_check::Report report = content_check::Check(copy.Path());
    const std::string all = joined(report.problems);
    // The tags are bit masks: 3 is 1 + 2 and 7 is 1 + 2 + 4, so the message for 7 means that no
    // unit of side 1 has any of those three bits. The comma after the tag ends the number; without
    // it, "tag 1" would also be found in a message about tag 16.
    for (const char* gap : {
             "Unit.json: no tower (function type 1) reaches a battle",
             "Unit.json: no wall (function type 2) reaches a battle",
             "Unit.json: no camp (function type 10) reaches a battle",
             "MapTile.json: tile kind 6 names unit 0, which does not resolve; it needs a camp (function type 10)",
             "MapTile.json: tile kind 7 names unit 0, which does not resolve; it needs a camp (function type 10)",
             "magic record 1 (magic 1 level 1), entry 1: no unit of side 1 carries a bit of its tag 1,",
             "magic record 2 (magic 1 level 2), entry 1: no unit of side 1 carries a bit of its tag 3,",
             "magic record 3 (magic 1 level 3), entry 1: no unit of side 1 carries a bit of its tag 7,",
             "magic record 9 (magic 1 level 0), entry 1: no unit of side 1 carries a bit of its tag 1,",
         })
        EXPECT_NE(all.find(gap), std::string::npos) << gap << "\n" << all;
    // Warriors and environment pieces reached their battles already.
    EXPECT_EQ(all.find("no warrior"), std::string::npos) << all;
    // The word "reaches" ties this search to the message about unit kinds. A message about a tile
    // can hold "no environment piece (function type 200)" as well, and the shorter text would
    // match it.
    EXPECT_EQ(all.find("no environment piece (function type 200) reaches"), std::string::npos) << all;
}

TEST_F(ContentCheckTest, EveryBuiltEffectKindNeedsItsTemplate) {
    testing_support::TempDir copy;
    std::filesystem::copy(testing_support::SourceDir() / "content", copy.Path(), std::filesystem::copy_options::recursive);
    const auto effects = copy.Path() / "Resources" / "Effects";
    std::filesystem::remove(effects / "NovaFrost.prefab.json");
    // The file exists and parses, but its root name differs from the file name in the case of one
    // letter, f against F, so the names have to be compared case-sensitively.
    std::ofstream(effects / "HealField.prefab.json", std::ios::trunc) << R"({"name": "Healfield"})";
    const content_check::Report report = content_check::Check(copy.Path());
    const std::string all = joined(report.problems);
    // Exactly two shows that each fault is reported once and that the rest of the content adds
    // nothing, which takes a complete copy.
    EXPECT_EQ(report.problems.size(), 2u) << all;
    EXPECT_NE(all.find("effect kind NovaFrost: no template"), std::string::npos) << all;
    EXPECT_NE(all.find("HealField.prefab.json is not named HealField"), std::string::npos) << all;
}

TEST_F(ContentCheckTest, TheBattleSetNeedsItsGroundHandlesAndBenchOnTheirLayers) {
    testing_support::TempDir copy;
    std::filesystem::copy(testing_support::SourceDir() / "content", copy.Path(), std::filesystem::copy_options::recursive);
    const auto resources = copy.Path() / "Resources";
    std::filesystem::remove(resources / "Massifs" / "Earth" / "2" / "Earth_0.prefab.json");
    // The replacement does have a child with a collider; what it lacks is the layer, as that child
    // lies on Earth instead of SelectHandle.
    std::ofstream(resources / "AssistObject" / "SelectUnitHandle.prefab.json", std::ios::trunc)
        << R"({"name": "SelectUnitHandle", "children": [{"name": "Hit", "layer": "Earth",
              "components": [{"type": "BoxCollider"}]}]})";
    const auto platformFile = resources / "DeployPlatform" / "DeployPlatform1.prefab.json";
    Json platform = Json::parse(std::ifstream(platformFile));
    // Moves one bench stage to another layer. The message then counts 14 on ControllerCache, one
    // fewer than the 15 of the untouched template.
    platform["children"][3]["layer"] = "Unit";
    std::ofstream(platformFile, std::ios::trunc) << platform.dump(1);
    // A water piece that no finger can pick up.
    const auto waterFile = resources / "Massifs" / "Titles" / "2" / "Title_2.prefab.json";
    Json water = Json::parse(std::ifstream(waterFile));
    // Each child is moved, because the expected problem says that nothing lies on EvaObjBox; a
    // single child kept there would contradict it.
    for (Json& child : water["children"]) child["layer"] = "Earth";
    std::ofstream(waterFile, std::ios::trunc) << water.dump(1);
    const content_check::Report report = content_check::Check(copy.Path());
    const std::string all = joined(report.problems);
    EXPECT_EQ(report.problems.size(), 4u) << all;
    EXPECT_NE(all.find("terrain piece 2/Title_2: nothing on the layer EvaObjBox"), std::string::npos) << all;
    // The message holds the full path, so the test builds it from the copy's own directory;
    // generic_string writes forward slashes on each platform.
    EXPECT_NE(all.find("no template " + (resources / "Massifs" / "Earth" / "2" / "Earth_0.prefab.json").generic_string()),
              std::string::npos) << all;
    EXPECT_NE(all.find("SelectUnitHandle: nothing on the layer SelectHandle"), std::string::npos) << all;
    EXPECT_NE(all.find("DeployPlatform1: 14 bench stages on the layer ControllerCache"), std::string::npos) << all;
}

// Range is half open and steps by 1, so the tests get 0 to size - 1 and the number in a test's
// name equals the row's index: IsReported/0 is the row with skill 299999.
INSTANTIATE_TEST_SUITE_P(ContentCheckTest, BrokenContentTest, testing::Range<std::size_t>(0, BrokenCases().size()));

} // namespace
